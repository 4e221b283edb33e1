#pragma once
// The designs of a study's experiment plan: the plan plug-in its plan item names is loaded,
// configured with the item and asked for its points, which it hands over as inputs only.

#include <functional>
#include <string>

#include "optimisers/core/tpOtimizacao.h"
#include "plans/base/PontosPlano.h"

namespace hostcore {

// The index in the study of its first plan item (an item of the group "DOE"); -1 when none.
int IndicePlano(const TSetupGlobal& pEstudo);

// Generates the points of the study's plan item nItem; the plan's log lines go to pLog. Given the
// designs a stopped run of the plan evaluated (pFeitos, in order), a plan that can gives only its
// designs from the first that differs from its recorded one (TintDoe::SetProjetosFeitos). Raises
// EDllLoadError when the plan library cannot be loaded or holds no plan.
TPontosPlano GerarPlano(const TSetupGlobal& pEstudo, int nItem, const std::function<void(const std::string&)>& pLog,
                        TPontosPlano pFeitos = TPontosPlano());

}  // namespace hostcore
