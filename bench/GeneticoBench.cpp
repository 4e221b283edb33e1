// The hybrid genetic optimiser beside pagmo's genetic algorithms: the time of a run of 20
// generations of a population of 100 on a function that costs nothing (one objective against
// pagmo's sga, ZDT1 against pagmo's NSGA-II), and, for ZDT1, the hypervolume of the designs
// each returns for the same budget of distinct evaluated designs.
#include <benchmark/benchmark.h>
#include <pagmo/algorithms/nsga2.hpp>
#include <pagmo/algorithms/sga.hpp>
#include <pagmo/population.hpp>
#include <pagmo/problem.hpp>
#include <pagmo/problems/zdt.hpp>
#include <pagmo/utils/hypervolume.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/BenchRatios.h"
#include "platform/Paths.h"
#include "tests/optimisers/support/HostOtimizador.h"

namespace {

constexpr int kPopulacao = 100;
constexpr int kGeracoes = 20;
constexpr int kVariaveisUm = 10;    // the one-objective problem
constexpr int kVariaveisZdt = 30;   // ZDT1 as usually posed
constexpr int kOrcamento = 25100;   // NSGA-II: 100 designs, then 250 generations of 100
const std::vector<double> kReferencia{1.1, 1.1};

// The sphere on [-5, 5]^10 as pagmo takes a problem.
struct TEsferaPagmo {
  pagmo::vector_double fitness(const pagmo::vector_double& x) const {
    double soma = 0;
    for (double v : x) soma += v * v;
    return {soma};
  }
  std::pair<pagmo::vector_double, pagmo::vector_double> get_bounds() const {
    return {pagmo::vector_double(kVariaveisUm, -5), pagmo::vector_double(kVariaveisUm, 5)};
  }
};

// A run of SeekHybrid on a study of n variables in [a, b], the plug-in loaded once.
// The optimum, the number of distinct designs evaluated and the number of generations run.
struct TExecucao {
  TVetorSolucaoItem otimo;
  int unicas = 0;
  int geracoes = 0;
};

TExecucao ExecutarSeekHybrid(int nVariaveis, double a, double b, int nObjetivos, problemas::TFuncao funcao,
                             std::initializer_list<std::pair<const char*, const char*>> pValores,
                             std::uint64_t semente) {
  static hostteste::TSeekHybrid otimizador;
  TDisciplina d = hostteste::Disciplina(otimizador, std::vector<problemas::TVariavel>(nVariaveis, {a, b, 1e-6}),
                                        nObjetivos, pValores);
  hostteste::TAvaliador host(std::move(funcao));
  host.semente = semente;
  TExecucao execucao;
  execucao.otimo = otimizador.Executar(host, d, false);
  execucao.unicas = host.Unicas();
  execucao.geracoes = static_cast<int>(host.iteracoes.size());
  return execucao;
}

// The time of a run divided by its generations.
void RegistrarGeracoes(benchmark::State& state) {
  state.counters["s/generation"] =
      benchmark::Counter(kGeracoes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs of 20 generations with the default settings (stop rules on): a run that stops earlier
// would make the time per generation wrong.
void GeracoesSeekHybrid(benchmark::State& state, int nVariaveis, double a, double b, int nObjetivos,
                        problemas::TFuncao funcao) {
  std::uint64_t semente = 1;
  for (auto _ : state) {
    TExecucao e = ExecutarSeekHybrid(nVariaveis, a, b, nObjetivos, funcao,
                                     {{"TamanhoPopulacao", "100"}, {"Geracoes", "20"}}, semente++);
    if (e.geracoes != kGeracoes) state.SkipWithError("the run stopped before its 20 generations");
  }
  RegistrarGeracoes(state);
}

void UmObjetivo_SeekHybrid(benchmark::State& state) {
  GeracoesSeekHybrid(state, kVariaveisUm, -5, 5, 1, problemas::Esfera);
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

void Zdt1_SeekHybrid(benchmark::State& state) { GeracoesSeekHybrid(state, kVariaveisZdt, 0, 1, 2, problemas::Zdt1); }

void Zdt1_Pagmo(benchmark::State& state) {
  unsigned semente = 1;
  for (auto _ : state) {
    pagmo::population populacao{pagmo::problem{pagmo::zdt(1, kVariaveisZdt)}, kPopulacao, semente};
    benchmark::DoNotOptimize(pagmo::nsga2(kGeracoes, 0.95, 10., 0.01, 50., semente++).evolve(populacao));
  }
  RegistrarGeracoes(state);
}

// The hypervolume of the points inside the reference box.
double Hipervolume(std::vector<pagmo::vector_double> pontos) {
  pontos.erase(std::remove_if(pontos.begin(), pontos.end(),
                              [](const pagmo::vector_double& f) { return f[0] >= kReferencia[0] || f[1] >= kReferencia[1]; }),
               pontos.end());
  return pontos.empty() ? 0 : pagmo::hypervolume(pontos, false).compute(kReferencia);
}

// Mean, smallest and largest of the hypervolumes of five runs of each, for the same budget of
// distinct evaluated designs.
void CompararHipervolumes() {
  std::vector<double> nossos, deles;
  int unicas = 0;
  for (unsigned semente = 1; semente <= 5; ++semente) {
    std::vector<pagmo::vector_double> pontos;
    TExecucao e = ExecutarSeekHybrid(kVariaveisZdt, 0, 1, 2, problemas::Zdt1,
                                     {{"TamanhoPopulacao", "100"}, {"Geracoes", "100000"},
                                      {"UsarNAvaliacoesUnicas", "Sim"}, {"MaxNAvaliacoesUnicas", "25100"},
                                      {"UsarNTryingsRank1", "Não"}, {"UsarNTryingsEqualF", "Não"}},
                                     semente);
    unicas = e.unicas;
    for (const TSolucaoItem& s : e.otimo) pontos.push_back({s.Modelo().G[0], s.Modelo().G[1]});
    nossos.push_back(Hipervolume(pontos));
    pagmo::population populacao{pagmo::problem{pagmo::zdt(1, kVariaveisZdt)}, kPopulacao, semente};
    populacao = pagmo::nsga2((kOrcamento - kPopulacao) / kPopulacao, 0.95, 10., 0.01, 50., semente).evolve(populacao);
    deles.push_back(Hipervolume(populacao.get_f()));
  }
  std::vector<pagmo::vector_double> frente;
  for (int i = 0; i <= 1000; ++i) frente.push_back({i / 1000.0, 1 - std::sqrt(i / 1000.0)});
  auto linha = [](const char* nome, const std::vector<double>& v) {
    double media = 0;
    for (double x : v) media += x;
    std::printf("  %-28s mean %.4f  min %.4f  max %.4f\n", nome, media / v.size(), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
  };
  std::printf("ZDT1 (30 variables), hypervolume to (1.1, 1.1), %d distinct designs evaluated, 5 runs:\n", kOrcamento);
  linha("SeekHybrid", nossos);
  linha("pagmo NSGA-II", deles);
  std::printf("  %-28s %.4f\n", "true front (1001 points)", Hipervolume(frente));
  std::printf("  SeekHybrid/pagmo mean ratio: %.3f (last SeekHybrid run stopped at %d distinct designs)\n\n",
              [&] {
                double a = 0, b = 0;
                for (double x : nossos) a += x;
                for (double x : deles) b += x;
                return a / b;
              }(),
              unicas);
}

}  // namespace

BENCHMARK(UmObjetivo_SeekHybrid)->Name("Pop100x20Generations(sphere 10)/SeekHybrid")->Unit(benchmark::kMillisecond);
BENCHMARK(UmObjetivo_Pagmo)->Name("Pop100x20Generations(sphere 10)/pagmo")->Unit(benchmark::kMillisecond);
BENCHMARK(Zdt1_SeekHybrid)->Name("Pop100x20Generations(ZDT1 30)/SeekHybrid")->Unit(benchmark::kMillisecond);
BENCHMARK(Zdt1_Pagmo)->Name("Pop100x20Generations(ZDT1 30)/pagmo")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  platform::SetProgramFolder(platform::IncludeTrailingSlash(ORV_DIST_DIR));  // the plug-in's folder
  CompararHipervolumes();
  return orvbench::RunWithRatios(argc, argv, "pagmo");
}
