/*
 * Runs the disciplines' optimisers in sequence and relays the host's events to them.
 * AdicionarDisciplinas must come before Executar, which otherwise has no runs to go through.
 */
#include "optimisers/RunImprove/clRunImprove.h"

#include "framework/clPropriedades.h"
#include "optimisers/process/intProcessoRegistro.h"
#include "platform/Alerts.h"

namespace RunImprove {

TClass TRunImprove::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TRunImprove, TObject> classe("TRunImprove");
    return PublicarEventosProcesso(classe).Montar();
  }();
  return &info;
}

void TRunImprove::AdicionarDisciplinas(const TVetorDisciplina& pDisciplinas) {
  // Destroys the earlier runs, and their optimisers with them, before the new ones load.
  OptMonoD.clear();
  for (const TDisciplina& disciplina : pDisciplinas) OptMonoD.push_back(std::make_unique<TOptMonoD>(disciplina));
}

void TRunImprove::Executar(bool pResume) {
  if (!fOnAnalisarPontos.Assigned()) {
    if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(kMsgSemAnalisarPontos);
    platform::ShowMessage(kMsgSemAnalisarPontos);
    return;
  }
  for (const std::unique_ptr<TOptMonoD>& run : OptMonoD) {
    if (fOnChecaPararByUser.Assigned() && fOnChecaPararByUser()) return;
    // Copying at each run's turn lets handlers assigned after AdicionarDisciplinas still reach it,
    // including the log that reports a missing optimiser.
    CopiarEventos(*this, *run);
    run->Otimizar(pResume);
  }
}

bool TRunImprove::OptimizationRequiresDOE() {
  for (const std::unique_ptr<TOptMonoD>& run : OptMonoD)
    if (run->OptimizationRequiresDOE()) return true;
  return false;
}

}  // namespace RunImprove
