// The two multi-objective genetic optimisers beside pagmo's NSGA-II, each run through the
// optimisation process and a test host: for ZDT1, ZDT2 and ZDT3 of 30 variables, the
// hypervolume to (1.1, 1.1) of the non-dominated set each returns for a budget of 25,000
// evaluated designs, beside the true front's; and the time of 20 generations of a population of
// 100 on ZDT1, as a ratio to pagmo's.
#include <benchmark/benchmark.h>
#include <pagmo/algorithms/nsga2.hpp>
#include <pagmo/population.hpp>
#include <pagmo/problem.hpp>
#include <pagmo/problems/zdt.hpp>
#include <pagmo/utils/hypervolume.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchRatios.h"
#include "platform/Paths.h"
#include "tests/optimisers/SeekHybrid/ProcessoOtimizacao.h"
#include "tests/optimisers/support/EstudoOtimizador.h"
#include "tests/optimisers/support/ProblemasZdt.h"

namespace {

constexpr int kPopulacao = 100;
constexpr int kGeracoes = 20;
constexpr int kVariaveis = 30;
constexpr int kOrcamento = 25000;  // pagmo: 100 designs, then 249 generations of 100
constexpr int kExecucoes = 3;
const pagmo::vector_double kReferencia{1.1, 1.1};

using TValores = std::initializer_list<std::pair<const char*, const char*>>;

struct TOtimizador {
  const char* nome;
  const char* biblioteca;
};
const TOtimizador kOtimizadores[] = {{"SeekParetoGen", "Otimizador\\SeekParetoGen.dll"},
                                     {"SeekRankGen", "Otimizador\\SeekRankGen.dll"}};

// The optimum as the host sees it, the distinct designs evaluated and the generations run.
struct TExecucao {
  TVetorSolucaoItem otimo;
  int unicas = 0;
  int geracoes = 0;
};

TExecucao Executar(const char* pBiblioteca, const problemas::TFuncao& pFuncao, TValores pValores, std::uint64_t semente) {
  const TDisciplina d = hostteste::DisciplinaDoOtimizador(
      pBiblioteca, std::vector<problemas::TVariavel>(kVariaveis, {0, 1, 1e-6}), 2, pValores);
  hostteste::TAvaliador host(pFuncao);
  host.semente = semente;
  hostteste::TRunImprove().Executar(host, d, false);
  return {hostteste::UltimoGrafico(host, "SolucaoOtimaAtual"), host.Unicas(), static_cast<int>(host.iteracoes.size())};
}

// The settings of the hypervolume runs. The multi-objective optimiser evaluates one design per
// child, so 249 generations after the start population make the budget; the sorting optimiser
// re-sends the parents with the children, so it runs until the distinct designs pass the budget
// less about one generation of children (its default settings). The multi-objective
// optimiser's mutation probability is shared among the variables and applied per bit: 0.2 inverts
// about four of a child's 600 bits (the default 1 inverts about twenty).
TExecucao ExecutarComOrcamento(const TOtimizador& o, const problemas::TFuncao& pFuncao, std::uint64_t semente) {
  if (std::string(o.nome) == "SeekParetoGen")
    return Executar(o.biblioteca, pFuncao,
                    {{"TamanhoPopulacao", "100"}, {"Geracoes", "249"}, {"ProbMutacao", "0.2"},
                     {"UsarNTryingsRank1", "Não"}, {"UsarNTryingsEqualF", "Não"}},
                    semente);
  return Executar(o.biblioteca, pFuncao,
                  {{"TamanhoPopulacao", "100"}, {"Geracoes", "100000"}, {"UsarNAvaliacoesUnicas", "Sim"},
                   {"MaxNAvaliacoesUnicas", "24800"}, {"UsarNTryingsRank1", "Não"}, {"UsarNTryingsEqualF", "Não"}},
                  semente);
}

double Hipervolume(std::vector<pagmo::vector_double> pontos) {
  pontos.erase(std::remove_if(pontos.begin(), pontos.end(),
                              [](const pagmo::vector_double& f) { return f[0] >= kReferencia[0] || f[1] >= kReferencia[1]; }),
               pontos.end());
  return pontos.empty() ? 0 : pagmo::hypervolume(pontos, false).compute(kReferencia);
}

double Hipervolume(const TVetorSolucaoItem& pOtimo) {
  std::vector<pagmo::vector_double> pontos;
  for (const auto& [f1, f2] : hostteste::DoisObjetivos(pOtimo)) pontos.push_back({f1, f2});
  return Hipervolume(pontos);
}

void Linha(const std::string& nome, const std::vector<double>& v, const std::string& nota) {
  double media = 0;
  for (double x : v) media += x;
  std::printf("  %-16s mean %.4f  min %.4f  max %.4f  %s\n", nome.c_str(), media / v.size(),
              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), nota.c_str());
}

// Mean, smallest and largest hypervolume of a few runs of each, per problem.
void CompararHipervolumes() {
  int zdt = 1;
  for (const problemas::TProblemaZdt& p : problemas::ProblemasZdt()) {
    std::printf("%s (%d variables), hypervolume to (1.1, 1.1), budget %d evaluated designs, %d runs:\n", p.nome.c_str(),
                kVariaveis, kOrcamento, kExecucoes);
    for (const TOtimizador& o : kOtimizadores) {
      std::vector<double> hv;
      int unicas = 0, geracoes = 0;
      for (unsigned semente = 1; semente <= kExecucoes; ++semente) {
        const TExecucao e = ExecutarComOrcamento(o, p.funcao, semente);
        hv.push_back(Hipervolume(e.otimo));
        unicas = std::max(unicas, e.unicas);
        geracoes = std::max(geracoes, e.geracoes);
      }
      Linha(o.nome, hv, "(up to " + std::to_string(unicas) + " distinct designs, " + std::to_string(geracoes) +
                            " generations)");
    }
    std::vector<double> hv;
    for (unsigned semente = 1; semente <= kExecucoes; ++semente) {
      pagmo::population populacao{pagmo::problem{pagmo::zdt(zdt, kVariaveis)}, kPopulacao, semente};
      populacao = pagmo::nsga2((kOrcamento - kPopulacao) / kPopulacao, 0.95, 10., 0.01, 50., semente).evolve(populacao);
      hv.push_back(Hipervolume(populacao.get_f()));
    }
    Linha("pagmo NSGA-II", hv, "");
    std::printf("  %-16s %.4f\n\n", "true front", p.hipervolumeFrente);
    ++zdt;
  }
}

// The time of a run divided by its generations.
void RegistrarGeracoes(benchmark::State& state) {
  state.counters["s/generation"] =
      benchmark::Counter(kGeracoes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs of 20 generations with the default settings but the stop rules: a run that stops earlier
// would make the time per generation wrong.
void Geracoes(benchmark::State& state, const char* pBiblioteca) {
  std::uint64_t semente = 1;
  for (auto _ : state) {
    const TExecucao e = Executar(pBiblioteca, problemas::Zdt1,
                                 {{"TamanhoPopulacao", "100"}, {"Geracoes", "20"}, {"UsarNTryingsRank1", "Não"},
                                  {"UsarNTryingsEqualF", "Não"}},
                                 semente++);
    if (e.geracoes != kGeracoes) state.SkipWithError("the run stopped before its 20 generations");
  }
  RegistrarGeracoes(state);
}

void Zdt1_SeekParetoGen(benchmark::State& state) { Geracoes(state, kOtimizadores[0].biblioteca); }
void Zdt1_SeekRankGen(benchmark::State& state) { Geracoes(state, kOtimizadores[1].biblioteca); }

void Zdt1_Pagmo(benchmark::State& state) {
  unsigned semente = 1;
  for (auto _ : state) {
    pagmo::population populacao{pagmo::problem{pagmo::zdt(1, kVariaveis)}, kPopulacao, semente};
    benchmark::DoNotOptimize(pagmo::nsga2(kGeracoes, 0.95, 10., 0.01, 50., semente++).evolve(populacao));
  }
  RegistrarGeracoes(state);
}

}  // namespace

BENCHMARK(Zdt1_SeekParetoGen)->Name("Pop100x20Generations(ZDT1 30)/SeekParetoGen")->Unit(benchmark::kMillisecond);
BENCHMARK(Zdt1_SeekRankGen)->Name("Pop100x20Generations(ZDT1 30)/SeekRankGen")->Unit(benchmark::kMillisecond);
BENCHMARK(Zdt1_Pagmo)->Name("Pop100x20Generations(ZDT1 30)/pagmo")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  platform::SetProgramFolder(platform::IncludeTrailingSlash(ORV_DIST_DIR));  // the plug-ins' folder
  CompararHipervolumes();
  return orvbench::RunWithRatios(argc, argv, "pagmo");
}
