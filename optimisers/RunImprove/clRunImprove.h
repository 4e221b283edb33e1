#pragma once
// The optimisation process engine: one optimiser run per discipline, one after another, with a
// stop test between disciplines.

#include <memory>
#include <vector>

#include "optimisers/RunImprove/clOptMonoD.h"

namespace RunImprove {

class TRunImprove : public TObject, public TProcessoEventos {
  ORV_CLASSE(TRunImprove)
  // One run per discipline, in order; each loads its optimiser at once.
  void AdicionarDisciplinas(const TVetorDisciplina& pDisciplinas);
  // Runs the disciplines in order until the host asks to stop. Without a handler for
  // OnAnalisarPontos nothing can be evaluated: that is reported and nothing runs.
  void Executar(bool pResume);
  // True as soon as one discipline's optimiser needs a plan.
  bool OptimizationRequiresDOE();

  std::vector<std::unique_ptr<TOptMonoD>> OptMonoD;
};

// The report when the host gives no handler for OnAnalisarPontos.
inline constexpr const char* kMsgSemAnalisarPontos =
    "O processo de otimização não pode avaliar pontos: o evento OnAnalisarPontos não foi atribuído";

}  // namespace RunImprove
