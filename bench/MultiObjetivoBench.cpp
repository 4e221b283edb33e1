// The three multi-objective genetic optimisers beside pagmo's NSGA-II, each run through the
// optimisation process and the tests' host: for ZDT1, ZDT2 and ZDT3 of 30 variables, the
// hypervolume to (1.1, 1.1) of the non-dominated set each returns for a budget of 25,000
// evaluated designs (median of five seeds, and its share of pagmo's median); and the time per
// generation on ZDT1 at populations of 100 and 1,000, as a ratio to pagmo's.
#include <benchmark/benchmark.h>
#include <pagmo/algorithms/nsga2.hpp>
#include <pagmo/population.hpp>
#include <pagmo/problem.hpp>
#include <pagmo/problems/zdt.hpp>
#include <pagmo/utils/hypervolume.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchRatios.h"
#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"
#include "tests/optimisers/support/ProcessoOtimizacao.h"
#include "tests/optimisers/support/EstudoOtimizador.h"
#include "tests/optimisers/support/ProblemasZdt.h"

namespace {

constexpr int kVariaveis = 30;
constexpr int kOrcamento = 25000;  // pagmo: 100 designs, then 249 generations of 100
constexpr int kSementes = 5;
const pagmo::vector_double kReferencia{1.1, 1.1};

using TValores = std::initializer_list<std::pair<const char*, const char*>>;

struct TOtimizador {
  const char* nome;
  const char* biblioteca;
};
const TOtimizador kOtimizadores[] = {{"SeekParetoGen", "Otimizador\\SeekParetoGen.dll"},
                                     {"SeekRankGen", "Otimizador\\SeekRankGen.dll"},
                                     {"SeekHybrid", "Otimizador\\SeekHybrid.dll"}};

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
  host.registrarLotes = false;
  host.semente = semente;
  hostteste::TRunImprove().Executar(host, d, false);
  return {hostteste::UltimoGrafico(host, "SolucaoOtimaAtual"), host.Unicas(), static_cast<int>(host.iteracoes.size())};
}

// The settings of the hypervolume runs. SeekParetoGen evaluates one design per child, so 249
// generations after the start population make the budget; its mutation probability is shared
// among the variables and applied per bit: 0.1 inverts about two of a child's 600 bits (the
// default 1 inverts about twenty; 0.05, 0.2 and 0.3 measured worse). The other two send the parents again with the children and
// run with their defaults until the distinct designs pass the budget less about one
// generation of children.
TExecucao ExecutarComOrcamento(const TOtimizador& o, const problemas::TFuncao& pFuncao, std::uint64_t semente) {
  if (std::string(o.nome) == "SeekParetoGen")
    return Executar(o.biblioteca, pFuncao,
                    {{"TamanhoPopulacao", "100"}, {"Geracoes", "249"}, {"ProbMutacao", "0.1"},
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

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Per problem, the median, smallest and largest hypervolume of five seeds of each optimiser,
// and each median as a share of pagmo's.
void CompararHipervolumes() {
  int zdt = 1;
  for (const problemas::TProblemaZdt& p : problemas::ProblemasZdt()) {
    std::printf("%s (%d variables), hypervolume to (1.1, 1.1), budget %d evaluated designs, %d seeds:\n", p.nome.c_str(),
                kVariaveis, kOrcamento, kSementes);
    std::vector<double> pagmo;
    for (unsigned semente = 1; semente <= kSementes; ++semente) {
      pagmo::population populacao{pagmo::problem{pagmo::zdt(zdt, kVariaveis)}, 100, semente};
      populacao = pagmo::nsga2((kOrcamento - 100) / 100, 0.95, 10., 0.01, 50., semente).evolve(populacao);
      pagmo.push_back(Hipervolume(populacao.get_f()));
    }
    const double referencia = Mediana(pagmo);
    auto linha = [referencia](const std::string& nome, const std::vector<double>& v, const std::string& nota) {
      std::printf("  %-14s median %.4f  min %.4f  max %.4f  %6.1f %% of pagmo  %s\n", nome.c_str(), Mediana(v),
                  *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()),
                  100 * Mediana(v) / referencia, nota.c_str());
    };
    for (const TOtimizador& o : kOtimizadores) {
      std::vector<double> hv;
      int unicas = 0, geracoes = 0;
      for (unsigned semente = 1; semente <= kSementes; ++semente) {
        const TExecucao e = ExecutarComOrcamento(o, p.funcao, semente);
        hv.push_back(Hipervolume(e.otimo));
        unicas = std::max(unicas, e.unicas);
        geracoes = std::max(geracoes, e.geracoes);
      }
      linha(o.nome, hv, "(up to " + std::to_string(unicas) + " distinct designs, " + std::to_string(geracoes) +
                            " generations)");
    }
    linha("pagmo NSGA-II", pagmo, "");
    std::printf("  %-14s %.4f\n\n", "true front", p.hipervolumeFrente);
    std::fflush(stdout);
    ++zdt;
  }
}

// Runs of a few generations with the default settings but the stop rules (a run that stops
// earlier would make the time per generation wrong); the arguments are the population and the
// generations. The study, the process and the optimiser's library are made and loaded before
// the timing, as a host holds them: loading and unloading libraries is no part of a generation.
void Geracoes(benchmark::State& state, const char* pBiblioteca) {
  const std::string populacao = std::to_string(state.range(0)), geracoes = std::to_string(state.range(1));
  const TDisciplina d = hostteste::DisciplinaDoOtimizador(
      pBiblioteca, std::vector<problemas::TVariavel>(kVariaveis, {0, 1, 1e-6}), 2,
      {{"TamanhoPopulacao", populacao.c_str()}, {"Geracoes", geracoes.c_str()}, {"UsarNTryingsRank1", "Não"},
       {"UsarNTryingsEqualF", "Não"}});
  const auto carregado = hostcore::CriarPlugin(pBiblioteca, {});  // the process's load then finds it loaded
  hostteste::TRunImprove processo;
  std::uint64_t semente = 1;
  for (auto _ : state) {
    hostteste::TAvaliador host(problemas::Zdt1);
    host.registrarLotes = false;
    host.semente = semente++;
    processo.Executar(host, d, false);
    if (static_cast<int>(host.iteracoes.size()) != state.range(1))
      state.SkipWithError("the run stopped before its last generation");
  }
  state.counters["s/generation"] = benchmark::Counter(
      static_cast<double>(state.range(1)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Pagmo(benchmark::State& state) {
  unsigned semente = 1;
  for (auto _ : state) {
    pagmo::population populacao{pagmo::problem{pagmo::zdt(1, kVariaveis)}, static_cast<pagmo::population::size_type>(state.range(0)), semente};
    benchmark::DoNotOptimize(
        pagmo::nsga2(static_cast<unsigned>(state.range(1)), 0.95, 10., 0.01, 50., semente++).evolve(populacao));
  }
  state.counters["s/generation"] = benchmark::Counter(
      static_cast<double>(state.range(1)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Each optimiser and pagmo at a population of 100 (20 generations) and 1,000 (5 generations).
void Registrar() {
  const std::pair<int, int> tamanhos[] = {{100, 20}, {1000, 5}};
  for (const auto& [populacao, geracoes] : tamanhos) {
    const std::string tarefa = "Pop" + std::to_string(populacao) + "(ZDT1 30)/";
    for (const TOtimizador& o : kOtimizadores)
      benchmark::RegisterBenchmark((tarefa + o.nome).c_str(), Geracoes, o.biblioteca)
          ->Args({populacao, geracoes})
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((tarefa + "pagmo").c_str(), Pagmo)->Args({populacao, geracoes})->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

// --timing_only skips the hypervolume table (a minute of runs), for profiling the timed runs.
int main(int argc, char** argv) {
  platform::SetProgramFolder(platform::IncludeTrailingSlash(ORV_DIST_DIR));  // the plug-ins' folder
  const auto fim = std::remove(argv + 1, argv + argc, std::string_view("--timing_only"));
  const bool tabela = fim == argv + argc;
  argc = static_cast<int>(fim - argv);
  if (tabela) CompararHipervolumes();
  Registrar();
  return orvbench::RunWithRatios(argc, argv, "pagmo");
}
