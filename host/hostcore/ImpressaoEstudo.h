#pragma once
// The fingerprint of a study, kept in its run record so that a resume never mixes the designs of
// two studies. It covers what gives the recorded values their meaning: the variables, parameters,
// solvers, attributes, constraints and objectives with all their settings, and which procedure,
// optimiser and plan run. Settings of the optimiser and the plan themselves (stop criteria, plan
// size) are left out, so that a stopped run can be resumed with, say, a larger budget.

#include <string>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

// Sixteen hexadecimal digits.
std::string ImpressaoEstudo(const TDisciplina& pDisciplina);

}  // namespace hostcore
