/*
 * Supplies the base bodies of the main interface's contract and the host's loader for it. A call
 * to an operation that the plug-in's class overrides goes straight to the plug-in; otherwise it
 * lands here and is handed to Abstrata with the operation's name. The loader asks for an object of
 * this contract's class and keeps it as a TintInterface, which is the host's way to the operations
 * and events.
 */
#include "maininterface/intInterface.h"

#include "framework/RttiRegistro.h"

TClass TintInterface::ClassInfo() {
  // The lambda runs once, on the first call. It gives the event macro a named builder to add to,
  // statement by statement, before Montar produces the finished record.
  static const TClassInfo info = [] {
    using C = TintInterface;
    rtti::Classe<C, TControleGeral> classe("TintInterface");
    // The event list is expanded with the publishing macro as its argument. The expansion happens
    // inside this scope, so check both macros before renaming C or classe.
    ORV_EVENTOS_INTERFACE(ORV_PUBLICAR_EVENTO)
    return classe.Montar();
  }();
  return &info;
}

using S = const std::string&;
TSetupGlobal TintInterface::GetDadosControles() { Abstrata(*this, "GetDadosControles"); }
void TintInterface::NovoArquivoProblema() { Abstrata(*this, "NovoArquivoProblema"); }
void TintInterface::AbrirProjeto(S) { Abstrata(*this, "AbrirProjeto"); }
void TintInterface::SalvarProjeto(S) { Abstrata(*this, "SalvarProjeto"); }
void TintInterface::ExecutarProjeto() { Abstrata(*this, "ExecutarProjeto"); }
void TintInterface::ProjetoInterrompido() { Abstrata(*this, "ProjetoInterrompido"); }
void TintInterface::ConstruirFluxograma() { Abstrata(*this, "ConstruirFluxograma"); }
// The text is taken by value so that an override can move from it, as the MainDesk plug-in does
// when passing it to the desk. An override must keep this exact parameter type.
void TintInterface::ImportarProjeto(TVetorStr) { Abstrata(*this, "ImportarProjeto"); }
TVetorStr TintInterface::ExportarProjeto() { Abstrata(*this, "ExportarProjeto"); }
TVetorStr TintInterface::ProcessaComando(const TMatrizStr&) { Abstrata(*this, "ProcessaComando"); }
bool TintInterface::CanEncerrarPrograma() { Abstrata(*this, "CanEncerrarPrograma"); }
// MainDesk's TCustomDLLInterface overrides neither this operation nor AtivarOpcaoExecutar, so
// calling either on that plug-in ends here even while a study desk exists.
void TintInterface::AtivarOpcaoProblema(S) { Abstrata(*this, "AtivarOpcaoProblema"); }
void TintInterface::AtivarOpcaoExecutar(S) { Abstrata(*this, "AtivarOpcaoExecutar"); }
void TintInterface::LoteAnalisesFinalizado(S, const TVetorSolucaoItem&) { Abstrata(*this, "LoteAnalisesFinalizado"); }
void TintInterface::AnaliseNovaRealizada(S, const TSolucaoItem&) { Abstrata(*this, "AnaliseNovaRealizada"); }
std::string TintInterface::inTraducao(int) { Abstrata(*this, "inTraducao"); }
void TintInterface::ExibirAviso(S) { Abstrata(*this, "ExibirAviso"); }
void TintInterface::AtualizaStatus(S, bool) { Abstrata(*this, "AtualizaStatus"); }
void TintInterface::AtualizaStatusTexto(S) { Abstrata(*this, "AtualizaStatusTexto"); }
void TintInterface::AtualizaStatusInternet(bool) { Abstrata(*this, "AtualizaStatusInternet"); }
void TintInterface::AtualizaProgresso(double, platform::TColor, int) { Abstrata(*this, "AtualizaProgresso"); }
void TintInterface::AtualizaConsumoMemoria() { Abstrata(*this, "AtualizaConsumoMemoria"); }
void TintInterface::DoeDone(S, const TVetorSolucaoItem&) { Abstrata(*this, "DoeDone"); }
void TintInterface::Loggar(S, S) { Abstrata(*this, "Loggar"); }
void TintInterface::LogAdicionarIteracao(S, const TDadosIteracao&) { Abstrata(*this, "LogAdicionarIteracao"); }
void TintInterface::LogAdicionarGraficoAvaliacoes(S, const TVetorStr&, const TVetorStr&, const TVetor&,
                                                  const TVetorInt&) {
  Abstrata(*this, "LogAdicionarGraficoAvaliacoes");
}
void TintInterface::LogAdicionarGraficoViabilidade(S, const TVetorStr&, const TVetorStr&, const TVetor&,
                                                   const TVetorInt&) {
  Abstrata(*this, "LogAdicionarGraficoViabilidade");
}
void TintInterface::PlotarGrafico(S, S, const TVetorSolucaoItem&) { Abstrata(*this, "PlotarGrafico"); }
void TintInterface::AdicionarItemHistorico(S, const TVetorSolucaoItem&) { Abstrata(*this, "AdicionarItemHistorico"); }
void TintInterface::AtualizarItemHistorico(S, const TVetorInt&, const TVetorInt&) {
  Abstrata(*this, "AtualizarItemHistorico");
}
// Unlike the plug-in's override, which answers -1 without a desk, this body yields no number and
// depends on Abstrata not returning.
int TintInterface::GetTotalItensHistorico(S) { Abstrata(*this, "GetTotalItensHistorico"); }
void TintInterface::setRecoverySaveFilename(S) { Abstrata(*this, "setRecoverySaveFilename"); }

// The host's loader.

TClass TInterfaceDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TInterfaceDll, TControleDll>("TInterfaceDll").Montar();
  return &info;
}

TInterfaceDll::TInterfaceDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // Handlers are assigned on DllInterface, but the plug-in copies them to its desk only when
  // Preparar runs; one assigned later does not reach the desk until Preparar runs again.
  DllInterface = static_cast<TintInterface*>(CarregarControleGeral(
      kArquivoMainDesk, TintInterface::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
