/*
 * Describes the run monitor's contract at run time, supplies the bodies that run when a plug-in
 * object does not override an operation, and connects a client to the library. The class
 * description publishes the four events, which the client fills in on the object. That object
 * reaches the client through the wrapper, whose constructor loads the library and stores the typed
 * pointer.
 */
#include "monitors/contracts/intProgressStation.h"

#include "framework/RttiRegistro.h"

TClass TintProgressStation::ClassInfo() {
  using C = TintProgressStation;
  // Each event is tied to its field under the name without the "f". The order of these calls is
  // the published order given in the header, so keep the two in step.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintProgressStation")
                                     .Publicar("OnGetFirstItemInColuna", &C::fOnGetFirstItemInColuna)
                                     .Publicar("OnGetColunas", &C::fOnGetColunas)
                                     .Publicar("OnGetColunasByTipo", &C::fOnGetColunasByTipo)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Montar();
  return &info;
}

// There is no return statement although a vector is promised: the body relies on Abstrata not
// coming back to it. ExportarTaskJournal depends on the same rule.
TVetorStr TintProgressStation::ProcessaComando(const TMatrizStr&) { Abstrata(*this, "ProcessaComando"); }
void TintProgressStation::AdicionarMensagemLog(const std::string&) { Abstrata(*this, "AdicionarMensagemLog"); }
void TintProgressStation::AdicionarIteracao(const TDadosIteracao&) { Abstrata(*this, "AdicionarIteracao"); }
void TintProgressStation::RemoverCamposGraficos() { Abstrata(*this, "RemoverCamposGraficos"); }
void TintProgressStation::AdicionarGraficoAvaliacoes(const TVetorStr&, const TVetorStr&, const TVetor&,
                                                     const TVetorInt&) {
  Abstrata(*this, "AdicionarGraficoAvaliacoes");
}
void TintProgressStation::AdicionarGraficoViabilidade(const TVetorStr&, const TVetorStr&, const TVetor&,
                                                      const TVetorInt&) {
  Abstrata(*this, "AdicionarGraficoViabilidade");
}
TVetorStr TintProgressStation::ExportarTaskJournal() { Abstrata(*this, "ExportarTaskJournal"); }
void TintProgressStation::ImportarTaskJournal(TVetorStr) { Abstrata(*this, "ImportarTaskJournal"); }
void TintProgressStation::SelecionarItem(const std::string&) { Abstrata(*this, "SelecionarItem"); }
void TintProgressStation::setDelayUpdateTela(int) { Abstrata(*this, "setDelayUpdateTela"); }

TClass TProgressStationDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TProgressStationDll, TControleDll>("TProgressStationDll").Montar();
  return &info;
}

TProgressStationDll::TProgressStationDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                         int pAltura) {
  // The cast is not checked at run time; it holds only if the loader returns an object of the
  // class whose ClassInfo is passed here. The client can assign the events only after this, once
  // the object has started.
  DllProgressStation = static_cast<TintProgressStation*>(CarregarControleGeral(
      kArquivoRunMonitor, TintProgressStation::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
