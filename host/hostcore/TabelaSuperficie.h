#pragma once
// The fit table of a run's response surfaces as CSV text (surface.csv): one row per design the
// surfaces learnt from, with its number and variables, then each output of each surface twice,
// as the solver gave it and as the surface predicts it ("<name> (surface)").

#include <string>
#include <vector>

#include "host/hostcore/SuperficieEstudo.h"
#include "host/hostcore/TabelaResultados.h"

namespace hostcore {

// pTabela: the run's results table, whose variable columns name the variables.
std::string CsvSuperficies(const TTabelaResultados& pTabela, const std::vector<TAjusteSuperficie>& pAjustes);

}  // namespace hostcore
