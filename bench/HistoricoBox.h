#pragma once
// The designs of Box's study that the workbench benchmarks put in a history: values made from the
// design's number, the same in every program, a third of them infeasible.

#include "optimisers/core/tpOtimizacao.h"

namespace orvbench {

// Design number pId (from 1) of Box's study, with its two variables, three outputs, two
// constraints and one objective.
TSolucaoItem ProjetoDeBox(int pId);

}  // namespace orvbench
