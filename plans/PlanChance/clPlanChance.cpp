#include "plans/PlanChance/clPlanChance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/Random.h"

namespace PlanChance {

TPlanChance::TPlanChance() { fOnExecutarDoe = [this] { GerarAleatorio(); }; }

void TPlanChance::GerarAleatorio() {
  Pontos = TMatriz();
  const int n = NumVariaveis();
  // Without variables every design would have empty inputs: none is made.
  if (n == 0 || NumPontos <= 0) return;
  Pontos.SetLength(NumPontos);
  for (int p = 0; p < NumPontos; ++p) {
    TVetor linha;
    linha.SetLength(n);
    for (int i = 0; i < n; ++i) {
      // One draw per coordinate, in this order, among the variable's grid points.
      const std::int64_t niveis = std::min<std::int64_t>(NumeroNiveisGrade(Xmin[i], Xmax[i], Xres[i]),
                                                         std::numeric_limits<int>::max());
      const int k = Random(static_cast<int>(niveis));
      // When the range is not a whole number of steps the last grid point lies beyond the
      // maximum: it stands for the maximum, as the grid adjustment of a design reads it.
      const double valor = Xmin[i] + k * Xres[i];
      linha[i] = k > 0 && valor > Xmax[i] ? Xmax[i] : valor;
    }
    Pontos[p] = linha;
  }
}

}  // namespace PlanChance
