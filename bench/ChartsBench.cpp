// The chart engine on 100,000 points:
// - a fifth-degree curve fit, as a series' fitted curve is refitted on every data update: the fit
//   itself (normal equations in one pass, the elimination, the coefficient of determination) and
//   the equation text; aims at under 10 ms;
// - the plot area's data update of a series of 100,000 rows in random order on two automatic
//   axes (rows without infinities chosen, sorted by the first axis, automatic ranges), reached
//   through ModificarSetup with no settings, which changes nothing else; aims at under 20 ms;
// - the content text of the same written and read back into the series; aims at under 200 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "charts/engine/clAreaGrafica.h"
#include "charts/engine/clCurveFit.h"
#include "platform/Forms.h"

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

// 100,000 rows (x, y) with x in a scrambled order (a linear congruential sequence) or rising (as
// runs send their iterations), y a function of x, and a few rows with an infinite coordinate
// that the plot leaves out.
TCubo Serie100k(bool pEmOrdem) {
  TMatriz linhas;
  linhas.SetLength(kPontos);
  std::uint32_t estado = 12345;
  for (int i = 0; i < kPontos; ++i) {
    estado = estado * 1664525u + 1013904223u;
    const double x = pEmOrdem ? i * 0.001 : estado / 4294967296.0 * 100;
    linhas[i] = TVetor{x, std::sin(x) * x};
  }
  for (int i = 0; i < kPontos; i += 10000) linhas[i][1] = HUGE_VAL;
  return TCubo{linhas};
}

struct AreaDeBench {
  platform::TForm form{nullptr};
  TAreaGrafica area{&form, 0, 0, 800, 600};
  explicit AreaDeBench(bool pEmOrdem) {
    area.AdicionarEixo(GerarEixo("X", "X", "", 0, 1, false, true, true));
    area.AdicionarEixo(GerarEixo("Y", "Y", "", 0, 1, false, true, true));
    area.AddSerie("S", Serie100k(pEmOrdem), "S");
  }
};

// range(0): 0 rows in scrambled order, 1 rising.
void BM_AtualizarDados100k(benchmark::State& state) {
  AreaDeBench b(state.range(0) == 1);
  for (auto _ : state) {
    b.area.ModificarSetup(TSetupData{});
    benchmark::DoNotOptimize(b.area.Serie[0].DadosPlotados.Length());
  }
  state.counters["plotados"] = b.area.Serie[0].DadosPlotados.Length();
}
BENCHMARK(BM_AtualizarDados100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ConteudoExportarImportar100k(benchmark::State& state) {
  AreaDeBench b(false);
  for (auto _ : state) {
    const TVetorStr texto = b.area.ExportarConteudo();
    b.area.ImportarConteudo(texto);
    benchmark::DoNotOptimize(texto.Length());
  }
  state.counters["linhas"] = b.area.ExportarConteudo().Length();
}
BENCHMARK(BM_ConteudoExportarImportar100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
