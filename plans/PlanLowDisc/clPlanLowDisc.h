#pragma once
// The low-discrepancy plan: points of the Sobol sequence (Joe and Kuo's direction numbers,
// carried by this library as the data resource "JoeKuoTable"), held to four decimal places,
// snapped to the variables' grids, and kept only when they fall on a grid point not taken yet,
// until the plan has the points asked for. Every generation with the same limits gives the same
// points.

#include <vector>

#include "plans/sobol/clSobolJoeKuo.h"
#include "plans/base/clDoeBase.h"

namespace PlanLowDisc {

class TPlanLowDisc : public TDoeBase {
 public:
  TPlanLowDisc();

  // Per variable, its 32 direction numbers; rebuilt at every generation.
  std::vector<TDirecoesSobol> JoeKuoTable;

 private:
  // The direction numbers of as many dimensions as there are variables, read from the resource.
  void CarregarJoeKuo();
  void GerarSobol();
};

// Whether the search for distinct grid points gives up: after nTentados sequence values, the last
// new grid point came at value nUltimoNovo. The search goes on while it keeps finding new grid
// points and ends once it has tried eight times as many values as it took to find the last one,
// and at least 2^20. The sequence finds the free points of a grid at a steady pace, every new
// point within twice the values of the one before; only grids of a few thousand points in many
// dimensions have shown longer waits (up to about twenty times), and those lie below 2^20.
bool BuscaEsgotada(std::uint64_t nTentados, std::uint64_t nUltimoNovo);

}  // namespace PlanLowDisc
