#include "monitors/core/clEstatistica.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "framework/Somas.h"

void TEstatistica::Analisar(const TVetor& pDados) { Analisar(pDados, false, false, TVetorBool()); }

void TEstatistica::Analisar(const TVetor& pDados, bool pFiltrarInf, bool pFiltrarInviaveis,
                            const TVetorBool& pViabilidade) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Minimo = inf;
  Maximo = -inf;
  Media = 0;
  Desvio = 0;

  std::vector<double> retidos;
  retidos.reserve(pDados.Length());
  for (int i = 0; i < pDados.Length(); ++i) {
    const double x = pDados[i];
    if (pFiltrarInf && std::isinf(x)) continue;
    if (pFiltrarInviaveis && i < pViabilidade.Length() && !pViabilidade[i]) continue;
    retidos.push_back(x);
  }
  if (retidos.empty()) return;

  for (double x : retidos) {
    Minimo = std::min(Minimo, x);
    Maximo = std::max(Maximo, x);
  }
  if (Maximo == inf) {
    Media = Desvio = inf;
    return;
  }
  if (Minimo == -inf) {
    Media = Desvio = -inf;
    return;
  }
  // Values near the ends of the double range (1e308, 1e-300) have a finite mean and deviation:
  // the sums and squares are scaled so that they stay inside it.
  Media = MediaValores(retidos);
  Desvio = DesvioPadraoPopulacao(retidos);
}
