/*
 * Supplies the client-side half of the run-history graph contract: its run-time class information
 * with the seven events, a fallback body for each operation it adds to TControleGeral, and the
 * wrapper that loads the real object. Calls through the wrapper's pointer are virtual, so they run
 * the plug-in's overrides. An operation the plug-in's class does not override ends in the body
 * here, which passes the object and the operation's name to Abstrata.
 */
#include "monitors/contracts/intEvolucaoMultiGrafico.h"

#include "framework/RttiRegistro.h"

TClass TintEvolucaoMultiGrafico::ClassInfo() {
  using C = TintEvolucaoMultiGrafico;
  // Built on the first call and kept, so each call returns the same address. The five list events
  // share one type, so the compiler cannot notice a name paired with the wrong member: swapping
  // the members of "OnGetListObjetivos" and "OnGetListRestricoes" would still build, yet exchange
  // the two lists.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintEvolucaoMultiGrafico")
                                     .Publicar("OnGetIndexParametro", &C::fOnGetIndexParametro)
                                     .Publicar("OnGetRestricaoLimite", &C::fOnGetRestricaoLimite)
                                     .Publicar("OnGetListVariaveisComuns", &C::fOnGetListVariaveisComuns)
                                     .Publicar("OnGetListVariaveisRelativas", &C::fOnGetListVariaveisRelativas)
                                     .Publicar("OnGetListObjetivos", &C::fOnGetListObjetivos)
                                     .Publicar("OnGetListRestricoes", &C::fOnGetListRestricoes)
                                     .Publicar("OnGetListMonitorados", &C::fOnGetListMonitorados)
                                     .Montar();
  return &info;
}

// The quoted name is typed by hand and must follow any renaming of its operation. Slot numbers
// come from the declaration order in the header, so moving these definitions around changes
// nothing in the contract.
void TintEvolucaoMultiGrafico::ImportarProjeto(const TVetorStr&) { Abstrata(*this, "ImportarProjeto"); }
// There is no return statement although a value is promised, so this body relies on Abstrata never
// coming back to it.
TVetorStr TintEvolucaoMultiGrafico::ExportarProjeto() { Abstrata(*this, "ExportarProjeto"); }
void TintEvolucaoMultiGrafico::Resetar() { Abstrata(*this, "Resetar"); }
void TintEvolucaoMultiGrafico::AdicionarGraficoEvolution() { Abstrata(*this, "AdicionarGraficoEvolution"); }
void TintEvolucaoMultiGrafico::AdicionarGraficoPareto() { Abstrata(*this, "AdicionarGraficoPareto"); }
void TintEvolucaoMultiGrafico::AdicionarGraficoNivelInviabilidade() { Abstrata(*this, "AdicionarGraficoNivelInviabilidade"); }
void TintEvolucaoMultiGrafico::AdicionarGraficoCorrelation() { Abstrata(*this, "AdicionarGraficoCorrelation"); }
void TintEvolucaoMultiGrafico::PlotarGraficos(const std::string&, const TCubo&) { Abstrata(*this, "PlotarGraficos"); }
void TintEvolucaoMultiGrafico::SubstituirGraficosDados(const std::string&, const TCubo&) { Abstrata(*this, "SubstituirGraficosDados"); }
void TintEvolucaoMultiGrafico::ExibirAba(const std::string&, bool) { Abstrata(*this, "ExibirAba"); }
void TintEvolucaoMultiGrafico::setEstiloAbas(TEstiloAbas) { Abstrata(*this, "setEstiloAbas"); }
void TintEvolucaoMultiGrafico::setCorBarra(platform::TColor) { Abstrata(*this, "setCorBarra"); }
void TintEvolucaoMultiGrafico::setCorAbaSelecionada(platform::TColor) { Abstrata(*this, "setCorAbaSelecionada"); }
void TintEvolucaoMultiGrafico::setCorAbaDesselecionada(platform::TColor) { Abstrata(*this, "setCorAbaDesselecionada"); }
void TintEvolucaoMultiGrafico::setCorFonteAbaSelecionada(platform::TColor) { Abstrata(*this, "setCorFonteAbaSelecionada"); }
void TintEvolucaoMultiGrafico::setCorFonteAbaDesselecionada(platform::TColor) { Abstrata(*this, "setCorFonteAbaDesselecionada"); }
void TintEvolucaoMultiGrafico::setCorFonteAbaInativa(platform::TColor) { Abstrata(*this, "setCorFonteAbaInativa"); }
void TintEvolucaoMultiGrafico::setAlturaBarra(int) { Abstrata(*this, "setAlturaBarra"); }
void TintEvolucaoMultiGrafico::setOcultarBordaSuperiorInterna(bool) { Abstrata(*this, "setOcultarBordaSuperiorInterna"); }
void TintEvolucaoMultiGrafico::setOcultarBordaInferiorInterna(bool) { Abstrata(*this, "setOcultarBordaInferiorInterna"); }
void TintEvolucaoMultiGrafico::setOcultarBordaDireitaInterna(bool) { Abstrata(*this, "setOcultarBordaDireitaInterna"); }
void TintEvolucaoMultiGrafico::setOcultarBordaEsquerdaInterna(bool) { Abstrata(*this, "setOcultarBordaEsquerdaInterna"); }

TClass TEvolucaoMultiGraficoDll::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TEvolucaoMultiGraficoDll, TControleDll>("TEvolucaoMultiGraficoDll").Montar();
  return &info;
}

TEvolucaoMultiGraficoDll::TEvolucaoMultiGraficoDll(platform::TWinControl* pParente, int pLeft, int pTop,
                                                   int pLargura, int pAltura) {
  // The static_cast makes no run-time check. The class information passed to the loader and the
  // type in the cast name the same contract and have to be changed together.
  DllEvolucaoMultiGrafico = static_cast<TintEvolucaoMultiGrafico*>(CarregarControleGeral(
      kArquivoTrendWall, TintEvolucaoMultiGrafico::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
