// Number text: nanoseconds per conversion of the values a run's history carries (results of
// analyses with every digit used, design variables with few decimals, whole counters), in the
// general form and with a fixed count of decimals. The peer is snprintf with "%.15G" into a
// string, what one would write instead.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <random>
#include <vector>

#include "bench/BenchRatios.h"
#include "framework/clRegional.h"

namespace {

std::vector<double> HistoryValues() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> result(-1E4, 1E4);
  std::uniform_int_distribution<int> step(0, 2000);
  std::vector<double> values;
  for (int i = 0; i < 4096; ++i) {
    switch (i % 4) {
      case 0: values.push_back(result(random)); break;                 // an analysis's result
      case 1: values.push_back(result(random) * 1E-7); break;          // a small residual
      case 2: values.push_back(step(random) * 0.05); break;           // a design variable
      default: values.push_back(static_cast<double>(step(random)));  // a counter
    }
  }
  return values;
}

template <class Convert>
void Run(benchmark::State& state, Convert convert) {
  const std::vector<double> values = HistoryValues();
  std::size_t total = 0;
  for (auto _ : state) {
    for (double x : values) total += convert(x).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(values.size()));
}

void GeneralForm(benchmark::State& state) {
  Run(state, [](double x) { return FloatToTexto(x); });
}

void Printf(benchmark::State& state) {
  Run(state, [](double x) {
    char buffer[32];
    int size = std::snprintf(buffer, sizeof buffer, "%.15G", x);
    return std::string(buffer, static_cast<std::size_t>(size));
  });
}

void FourDecimals(benchmark::State& state) {
  Run(state, [](double x) { return FloatToTextoDigitos(x, 4); });
}

void PrintfFourDecimals(benchmark::State& state) {
  Run(state, [](double x) {
    char buffer[400];
    int size = std::snprintf(buffer, sizeof buffer, "%.4f", x);
    return std::string(buffer, static_cast<std::size_t>(size));
  });
}

void AutomaticDecimals(benchmark::State& state) {
  Run(state, [](double x) { return FloatToTextoAuto(x, 4, true); });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("General/FloatToTexto", GeneralForm);
  benchmark::RegisterBenchmark("General/snprintf", Printf);
  benchmark::RegisterBenchmark("FourDecimals/FloatToTextoDigitos", FourDecimals);
  benchmark::RegisterBenchmark("FourDecimals/snprintf", PrintfFourDecimals);
  benchmark::RegisterBenchmark("AutoFourDecimals/FloatToTextoAuto", AutomaticDecimals);
  benchmark::RegisterBenchmark("AutoFourDecimals/snprintf", PrintfFourDecimals);
  return orvbench::RunWithRatios(argc, argv, "snprintf");
}
