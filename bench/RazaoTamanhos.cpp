/*
 * Reads the process's CPU clock and keeps the best times in a table that outlives each call, so
 * the smaller size must run first.
 */
#include "bench/RazaoTamanhos.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>
#include <utility>

namespace orvbench {

double ProcessadorAgora() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

void AnotarRazao(benchmark::State& state, const char* pTarefa, int pTamanho, double pSegundos) {
  static std::map<std::pair<std::string, int>, double> menores;
  double& menor = menores[{pTarefa, pTamanho}];
  // A new entry starts at 0, which here means not yet measured.
  if (menor == 0 || pSegundos < menor) menor = pSegundos;
  state.counters["ms_processador"] = menor * 1e3;
  // Size 1000 looks up exactly 100 under the same task name.
  const auto menos = menores.find({pTarefa, pTamanho / 10});
  if (menos != menores.end() && menos->second > 0) state.counters["razao"] = menor / menos->second;
}

}  // namespace orvbench
