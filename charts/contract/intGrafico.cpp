/*
 * Describes the chart host's contract and builds the client side that reaches it in another
 * library. The operations of TintGrafico only report their names to Abstrata, while TGraficoDll
 * loads the library and keeps the host object in DllGrafico, through which a plug-in reaches the
 * overrides.
 */
#include "charts/contract/intGrafico.h"

#include "framework/RttiRegistro.h"

TClass TintGrafico::ClassInfo() {
  using C = TintGrafico;
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintGrafico")
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Montar();
  return &info;
}

void TintGrafico::AdicionarGrafico(const TSetupItem&) { Abstrata(*this, "AdicionarGrafico"); }
void TintGrafico::Acao(const TVetorStr&, TGraficoAcao, void*) { Abstrata(*this, "Acao"); }
TVetorStr TintGrafico::ExportarSetup() { Abstrata(*this, "ExportarSetup"); }
TVetorStr TintGrafico::ExportarConteudo() { Abstrata(*this, "ExportarConteudo"); }
void TintGrafico::ImportarSetup(const TVetorStr&) { Abstrata(*this, "ImportarSetup"); }
void TintGrafico::ImportarConteudo(const TVetorStr&) { Abstrata(*this, "ImportarConteudo"); }
std::string TintGrafico::GetTitulo() { Abstrata(*this, "GetTitulo"); }
std::string TintGrafico::GetEixoTitulo(const TEixo&) { Abstrata(*this, "GetEixoTitulo"); }
std::string TintGrafico::GetEixoTitulo(int) { Abstrata(*this, "GetEixoTitulo"); }

// The client wrapper.

TClass TGraficoDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoDll, TControleDll>("TGraficoDll").Montar();
  return &info;
}

TGraficoDll::TGraficoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The static_cast makes no run-time check, so the object that comes back must really be of the
  // TintGrafico class whose reference is passed to the loader.
  DllGrafico = static_cast<TintGrafico*>(
      CarregarControleGeral(kArquivoChartHost, TintGrafico::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
