// A fifth-degree curve fit of 100,000 points, as a series' fitted curve is refitted on every
// data update: the fit itself (normal equations in one pass, the elimination, the coefficient of
// determination) and the equation text. The fit aims at under 10 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "charts/engine/clCurveFit.h"

namespace {

constexpr int kPontos = 100000;

void Dados(TVetor& x, TVetor& y) {
  x.SetLength(kPontos);
  y.SetLength(kPontos);
  for (int i = 0; i < kPontos; ++i) {
    const double t = -1 + 2.0 * i / (kPontos - 1);
    x[i] = t;
    y[i] = 0.5 - t + 2 * t * t * t - 0.25 * std::pow(t, 5) + 0.01 * std::sin(37.0 * i);
  }
}

void BM_AjusteGrau5(benchmark::State& state) {
  TVetor x, y;
  Dados(x, y);
  TCurveFit fit;
  fit.SetTipo(rtGrau5);
  for (auto _ : state) {
    fit.Interpolar(x, y);
    benchmark::DoNotOptimize(fit.Correlacao());
  }
  state.counters["R2"] = fit.Correlacao();
  state.SetLabel(fit.Polinomio());
}
BENCHMARK(BM_AjusteGrau5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
