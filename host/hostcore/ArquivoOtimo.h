#pragma once
// The best designs of a run, kept as designs arrive: the feasible designs that no other design
// dominates or, while no design is feasible, the least infeasible one. Each new design is compared
// with the archive only, which stays small, so the run can show its optimum at any moment.

#include <vector>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

class TArquivoOtimo {
 public:
  explicit TArquivoOtimo(const TDisciplina& pDisciplina) : disciplina_(pDisciplina) {}
  // Takes a design into account; true when the archive changed.
  bool Considerar(const TSolucaoItem& pSolucao);
  // The archive, in the order its designs were first seen.
  const std::vector<TSolucaoItem>& Otimo() const { return membros_; }

 private:
  const TDisciplina& disciplina_;
  std::vector<TSolucaoItem> membros_;
};

}  // namespace hostcore
