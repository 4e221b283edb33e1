/*
 * Gives the chart plug-in contract its run-time description and a body for each operation. The
 * operations do no work here: each passes the object and its own name to Abstrata, so a chart
 * class has to override the ones its clients call. AdicionarComandosFerramenta is the exception,
 * filling Setup with the rows that describe a chart tool.
 */
#include "charts/contract/clDllGrafico.h"

#include "framework/RttiRegistro.h"

TClass TDllGrafico::ClassInfo() {
  using C = TDllGrafico;
  // Built on the first call and reused after it, so each call hands out the same pointer.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TDllGrafico")
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Publicar("OnGetIndexParametro", &C::fOnGetIndexParametro)
                                     .Publicar("OnGetDescricaoParametro", &C::fOnGetDescricaoParametro)
                                     .Publicar("OnGetSerieFiltrada", &C::fOnGetSerieFiltrada)
                                     .Montar();
  return &info;
}

void TDllGrafico::Iniciar(platform::TWinControl*, const TSetupItem&) { Abstrata(*this, "Iniciar"); }
void TDllGrafico::Acao(const TVetorStr&, TGraficoAcao, void*) { Abstrata(*this, "Acao"); }
void TDllGrafico::PrepararGrafico() { Abstrata(*this, "PrepararGrafico"); }
void TDllGrafico::FormatarGrafico(const TSetupData&) { Abstrata(*this, "FormatarGrafico"); }
void TDllGrafico::FormatarGrafico(const TSetupItem&) { Abstrata(*this, "FormatarGrafico"); }
void TDllGrafico::PlotarGrafico(const std::string&, const TCubo&) { Abstrata(*this, "PlotarGrafico"); }
// No return statement follows the call here or in the other operations with a result, so these
// bodies rely on Abstrata not coming back.
std::string TDllGrafico::GetTitulo() { Abstrata(*this, "GetTitulo"); }
std::string TDllGrafico::GetEixoTitulo(const TEixo&) { Abstrata(*this, "GetEixoTitulo"); }
std::string TDllGrafico::GetEixoTitulo(int) { Abstrata(*this, "GetEixoTitulo"); }
TVetorStr TDllGrafico::ExportarSetup() { Abstrata(*this, "ExportarSetup"); }
TVetorStr TDllGrafico::ExportarConteudo() { Abstrata(*this, "ExportarConteudo"); }
void TDllGrafico::ImportarSetup(const TVetorStr&) { Abstrata(*this, "ImportarSetup"); }
void TDllGrafico::ImportarConteudo(const TVetorStr&) { Abstrata(*this, "ImportarConteudo"); }

void TDllGrafico::AdicionarComandosFerramenta(std::string_view pID, std::string_view pIcone,
                                              std::string_view pDescricao, std::string_view pTexto) {
  // One copy serves both the first and the last row, which carry the same description.
  const std::string descricao(pDescricao);
  Setup.AdicionarRegra(pID, TVetorStr{"AdicionarFerramenta", descricao, std::string(pTexto), "25", "25"});
  Setup.AdicionarRegra(pID, TVetorStr{"AdicionarIcone", std::string(pIcone)});
  Setup.AdicionarRegra(pID, TVetorStr{"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntInativo", "ntInativo"});
  Setup.AdicionarRegra(pID, TVetorStr{"ConfigurarTipoLabel", descricao, "5"});
}
