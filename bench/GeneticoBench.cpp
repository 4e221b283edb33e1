// The hybrid genetic optimiser beside pagmo's simple genetic algorithm: the time of a run of 20
// generations of a population of 100 on the 10-variable sphere, a function that costs nothing.
// The multi-objective comparison with pagmo's NSGA-II (hypervolumes and time per generation) is
// in MultiObjetivoBench.cpp.
#include <benchmark/benchmark.h>
#include <pagmo/algorithms/sga.hpp>
#include <pagmo/population.hpp>
#include <pagmo/problem.hpp>

#include <utility>
#include <vector>

#include "bench/BenchRatios.h"
#include "platform/Paths.h"
#include "tests/optimisers/support/HostOtimizador.h"

namespace {

constexpr int kPopulacao = 100;
constexpr int kGeracoes = 20;
constexpr int kVariaveis = 10;

// The sphere on [-5, 5]^10 as pagmo takes a problem.
struct TEsferaPagmo {
  pagmo::vector_double fitness(const pagmo::vector_double& x) const {
    double soma = 0;
    for (double v : x) soma += v * v;
    return {soma};
  }
  std::pair<pagmo::vector_double, pagmo::vector_double> get_bounds() const {
    return {pagmo::vector_double(kVariaveis, -5), pagmo::vector_double(kVariaveis, 5)};
  }
};

// The time of a run divided by its generations.
void RegistrarGeracoes(benchmark::State& state) {
  state.counters["s/generation"] =
      benchmark::Counter(kGeracoes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs of 20 generations with the default settings (stop rules on): a run that stops earlier
// would make the time per generation wrong. The plug-in is loaded and the study made before the
// timing.
void UmObjetivo_SeekHybrid(benchmark::State& state) {
  static hostteste::TSeekHybrid otimizador;
  const TDisciplina d =
      hostteste::Disciplina(otimizador, std::vector<problemas::TVariavel>(kVariaveis, {-5, 5, 1e-6}), 1,
                            {{"TamanhoPopulacao", "100"}, {"Geracoes", "20"}});
  std::uint64_t semente = 1;
  for (auto _ : state) {
    hostteste::TAvaliador host(problemas::Esfera);
    host.registrarLotes = false;
    host.semente = semente++;
    otimizador.Executar(host, d, false);
    if (static_cast<int>(host.iteracoes.size()) != kGeracoes)
      state.SkipWithError("the run stopped before its 20 generations");
  }
  RegistrarGeracoes(state);
}

void UmObjetivo_Pagmo(benchmark::State& state) {
  unsigned semente = 1;
  for (auto _ : state) {
    pagmo::population populacao{pagmo::problem{TEsferaPagmo{}}, kPopulacao, semente};
    benchmark::DoNotOptimize(pagmo::sga(kGeracoes, .9, 1., .02, 1., 2u, "exponential", "polynomial", "tournament",
                                        semente++)
                                 .evolve(populacao));
  }
  RegistrarGeracoes(state);
}

}  // namespace

BENCHMARK(UmObjetivo_SeekHybrid)->Name("Pop100x20Generations(sphere 10)/SeekHybrid")->Unit(benchmark::kMillisecond);
BENCHMARK(UmObjetivo_Pagmo)->Name("Pop100x20Generations(sphere 10)/pagmo")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  platform::SetProgramFolder(platform::IncludeTrailingSlash(ORV_DIST_DIR));  // the plug-in's folder
  return orvbench::RunWithRatios(argc, argv, "pagmo");
}
