// TStudyDesk: run and resume. A run is announce, the areas in their running state, the host's
// OnExecutar (or OnResume), in which the whole study runs, then the model marked modified, the
// areas back at rest, the recovery copy when allowed, and release.
#include <utility>

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "framework/unitJanelas.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "maininterface/MainDesk/clStudyDesk.h"
#include "platform/Forms.h"

namespace MainDesk {

namespace {
enum : int { kSalvarEContinuar = 6, kContinuarSemSalvar = 7 };
}

bool TStudyDesk::CanIniciarProcesso() {
  if (ExistemErrosProblema()) {
    Alertar(Texto(32), Texto(31));
    return false;
  }
  if (!GetProblema().Modificado) return true;
  const int resposta =
      PerguntarTresOpcoes("É altamente recomendável salvar o projeto antes de executar o processo.",
                          "Projeto modificado", "Salvar e continuar", "Continuar sem salvar", "Cancelar execução");
  if (resposta == kSalvarEContinuar) {
    SalvarProjetoAtual();
    // A cancelled save dialog leaves the project modified, and so cancels the run.
    return !GetProblema().Modificado;
  }
  return resposta == kContinuarSemSalvar;
}

void TStudyDesk::ExecutarProjeto() {
  if (CanIniciarProcesso()) ForcedExecutarProjeto();
}

// With no stopped run to go on with, a resume does what the menu's disabled "Resume" does: nothing.
// The host would otherwise run the study afresh into the history kept for a resume, every design
// a second time under the same ID.
void TStudyDesk::ResumeProjeto() {
  if (PodeRetomar() && CanIniciarProcesso()) ForcedResumeProjeto();
}

void TStudyDesk::ForcedExecutarProjeto() { Rodar(false, fOnExecutar); }

void TStudyDesk::ForcedResumeProjeto() {
  if (PodeRetomar()) Rodar(true, fOnResume);
}

// A run that fails, at its start or in the host's run, reaches the caller, but only after the
// areas are back at rest and the bracket is released: neither the lock, nor a running progress
// bar, nor the upper bar's running menu outlives the run. The steps after a finished run (model
// modified, "Otimização concluída", the recovery copy) are left out, since nothing was finished.
// From the run's start to its end the model is not the user's to edit: the messages handled as
// the run starts (after the results area is built for it) and as it ends (before the areas return
// to rest) would let a flowchart edit empty the results area that the run writes to, while the
// host, whose own run has not begun or has returned, answers that editing is allowed.
void TStudyDesk::Rodar(bool pResume, const TEvento<void()>& pEvento) {
  struct TEmExecucao {
    bool& emExecucao;
    const bool antes;
    ~TEmExecucao() { emExecucao = antes; }
  } emExecucao{fEmExecucao, std::exchange(fEmExecucao, true)};
  RotinaPreExecucao(pResume);
  try {
    if (pEvento) pEvento();
  } catch (...) {
    AbandonarExecucao();
    throw;
  }
  RotinaPosExecucao();
}

void TStudyDesk::RotinaPreExecucao(bool pResume) {
  Anunciar();
  try {
    ProcessoIniciado(pResume);
    AtualizaConsumoMemoria();
    // The bars show the running state before the host's run takes the thread.
    platform::Application->ProcessMessages();
  } catch (...) {
    // An area may already be in its running state when a later one fails.
    AbandonarExecucao();
    throw;
  }
}

void TStudyDesk::AbandonarExecucao() {
  try {
    ProcessoFinalizado(false);
  } catch (...) {
    // The first failure is the one the caller hears of.
  }
  Liberar();
}

void TStudyDesk::RotinaPosExecucao() {
  ComLiberacao([this] {
    platform::Application->ProcessMessages();
    ModeloModificado();
    AtualizaStatusTexto(Texto(22));
    const bool paradoPeloUsuario = ChecaPararByUser();
    ProcessoFinalizado(paradoPeloUsuario);
    if (CanSaveOverProjeto()) SalvarProjetoAtualFromRecoveryFile();
    AtualizaConsumoMemoria();
  });
}

bool TStudyDesk::InterromperProjeto() {
  return LowerBand->DllLowerBand->InterromperOtimizacao();
}

// The host tells of a run the user stopped. The end of that run has already offered the resume
// (ProcessoFinalizado with the user's stop), so the bars are only told when nothing offers it any
// more: after a model change, or when no run of this desk ended with the stop.
void TStudyDesk::ProjetoInterrompido() {
  if (fRetomadaOferecida) return;
  fRetomadaOferecida = true;
  UpperBand->DllUpperBand->ModificarItemSubMenuStatus("Executar", "", "Resume", PodeRetomar());
  LowerBand->DllLowerBand->ProjetoInterrompido();
}

}  // namespace MainDesk
