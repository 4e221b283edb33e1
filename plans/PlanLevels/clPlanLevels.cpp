#include "plans/PlanLevels/clPlanLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace PlanLevels {

namespace {

// The numbers of levels: each variable starts at the n-th root of the points asked for (within
// its grid); then, while the product is short of the points asked for, the variable whose extra
// level brings the product closest to them (on a log scale; the first on ties) gets one more.
std::vector<std::int64_t> EscolherNiveis(const std::vector<std::int64_t>& maxNiveis, int nPontos) {
  const int n = static_cast<int>(maxNiveis.size());
  const double raiz = std::exp(std::log(static_cast<double>(nPontos)) / n);
  std::vector<std::int64_t> niveis(n);
  std::uint64_t produto = 1;
  for (int i = 0; i < n; ++i) {
    niveis[i] = std::min<std::int64_t>(maxNiveis[i], std::max<std::int64_t>(1, static_cast<std::int64_t>(raiz)));
    produto *= static_cast<std::uint64_t>(niveis[i]);
  }
  const double alvo = nPontos;
  while (produto < static_cast<std::uint64_t>(nPontos)) {
    int vencedor = -1;
    std::uint64_t melhorProduto = 0;
    double melhorDistancia = 0;
    for (int i = 0; i < n; ++i) {
      if (niveis[i] >= maxNiveis[i]) continue;
      // The product is below the points asked for, so one more level keeps it below twice that.
      std::uint64_t g = (static_cast<std::uint64_t>(niveis[i]) + 1) * (produto / niveis[i]);
      double distancia = std::fabs(std::log(static_cast<double>(g) / alvo));
      if (vencedor < 0 || distancia < melhorDistancia) {
        vencedor = i;
        melhorProduto = g;
        melhorDistancia = distancia;
      }
    }
    if (vencedor < 0) break;  // every variable has all its grid points
    ++niveis[vencedor];
    produto = melhorProduto;
  }
  return niveis;
}

}  // namespace

TPlanLevels::TPlanLevels() { fOnExecutarDoe = [this] { GerarNiveis(); }; }

void TPlanLevels::GerarNiveis() {
  Pontos = TMatriz();
  const int n = NumVariaveis();
  // Without variables or points there is nothing to enumerate: no design with empty inputs.
  if (n == 0 || NumPontos <= 0) return;
  std::vector<std::int64_t> maxNiveis(n);
  for (int i = 0; i < n; ++i) maxNiveis[i] = NumeroNiveisGrade(Xmin[i], Xmax[i], Xres[i]);
  const std::vector<std::int64_t> niveis = EscolherNiveis(maxNiveis, NumPontos);

  std::vector<std::int64_t> idx(n, 0);
  Pontos.SetLength(NumPontos);
  for (int p = 0; p < NumPontos; ++p) {
    TVetor linha;
    linha.SetLength(n);
    for (int i = 0; i < n; ++i) {
      if (niveis[i] <= 1) {
        linha[i] = Xmin[i];
        continue;
      }
      double valor = Xmin[i] + (static_cast<double>(idx[i]) * (Xmax[i] - Xmin[i])) / static_cast<double>(niveis[i] - 1);
      linha[i] = std::min(valor, Xmax[i]);
    }
    Pontos[p] = linha;
    // The next combination, like an odometer with the first variable turning fastest; after the
    // last one it starts again from the first (a request beyond the grid repeats combinations).
    for (int i = 0; i < n && ++idx[i] == niveis[i]; ++i) idx[i] = 0;
  }
}

}  // namespace PlanLevels
