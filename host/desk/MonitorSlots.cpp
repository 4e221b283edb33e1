/*
 * Shows a run's simultaneous analyses in a window that stays on top and hosts the batch monitor. A
 * batch is announced through Lote, then each design is reported as begun and as ended. Those two
 * reports name the design by the text of its ID, so both must carry the same one.
 */
#include "host/desk/MonitorSlots.h"

#include "framework/clRegional.h"
#include "framework/TextoIdiomas.h"
#include "monitors/contracts/intProgressMultiSolver.h"
#include "platform/Forms.h"
#include "platform/Language.h"

namespace hostdesk {

namespace {

constexpr int kLargura = 480, kAltura = 320;

std::string Numero(const TSolucaoItem& s) { return IntToTexto(s.ID); }

}  // namespace

TMonitorSlots::TMonitorSlots(int pNumSlots, int pIdioma)
    : janela_(std::make_unique<platform::TForm>(nullptr)), projetosPorSlot_(static_cast<std::size_t>(pNumSlots), 0) {
  // Captures by value, because the language handler keeps its copy after the constructor has
  // returned.
  auto legendar = [this, pNumSlots](int pIdiomaLegenda) {
    janela_->SetCaption(Traduzir({"Análises simultâneas (%1)", "Analyses simultanées (%1)", "Simultaneous analyses (%1)"},
                                 pIdiomaLegenda, {IntToTexto(pNumSlots)}));
  };
  legendar(pIdioma);
  // The window stays after the run, while the language may change.
  avisoIdioma_ = platform::AddLanguageChangeHandler([legendar] { legendar(platform::InterfaceLanguage()); });
  janela_->SetBounds(0, 0, kLargura, kAltura);
  janela_->SetFormStyle(platform::fsStayOnTop);
  monitor_ = std::make_unique<TProgressMultiSolverDll>(janela_.get(), 0, 0, janela_->ClientWidth(), janela_->ClientHeight());
  // Set only once monitor_ exists, since the handler uses it; the SetBounds above therefore cannot
  // reach a null monitor.
  janela_->OnResize = [this](platform::TObject*) {
    monitor_->DllProgressMultiSolver->Posiciona(0, 0, janela_->ClientWidth(), janela_->ClientHeight());
  };
  monitor_->DllProgressMultiSolver->Mostrar();
  janela_->Show();
}

TMonitorSlots::~TMonitorSlots() {
  // The handler captures this object, so it goes first: a later language change would otherwise
  // caption a freed window.
  platform::RemoveLanguageChangeHandler(avisoIdioma_);
  // The monitor was built inside the window, so it is freed while the window still exists.
  monitor_.reset();
  janela_->Hide();
}

void TMonitorSlots::Lote(const TVetorSolucaoItem& pProjetos) { monitor_->DllProgressMultiSolver->LoteAnalisesIniciado(pProjetos); }

void TMonitorSlots::Iniciado(int pSlot, const TSolucaoItem& pProjeto) {
  // pSlot counts from 0 and must be below the constructor's pNumSlots, which sized the vector.
  ++projetosPorSlot_[static_cast<std::size_t>(pSlot)];
  TintProgressMultiSolver& m = *monitor_->DllProgressMultiSolver;
  m.AnaliseSolverIniciada(Numero(pProjeto));
  // Slots are shown from 1: pSlot 0 appears as "1".
  m.setValor(Numero(pProjeto), IntToTexto(pSlot + 1), 1);
}

void TMonitorSlots::Concluido(int, const TSolucaoItem& pProjeto, bool pAvaliado) {
  TintProgressMultiSolver& m = *monitor_->DllProgressMultiSolver;
  if (pAvaliado) m.AnaliseSolverFinalizada(Numero(pProjeto));
  else m.AnaliseSolverHasError(Numero(pProjeto));
}

}  // namespace hostdesk
