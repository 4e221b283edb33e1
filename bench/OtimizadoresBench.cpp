// The modified complex (SeekTheta) and vertices (SeekCorners) optimisers on Box's constrained
// problem and on a quadratic of 5 variables, with a function that costs nothing: the
// evaluations a run needs, how far its optimum is from the true one, and the time of the
// optimiser's own work per evaluation. Each run seeds the generator with its own number, so
// the figures repeat.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "bench/BenchRatios.h"
#include "framework/Random.h"
#include "host/hostcore/PluginHost.h"
#include "optimisers/core/clDllOpt.h"
#include "platform/Paths.h"
#include "tests/optimisers/support/ProblemasAnaliticos.h"

namespace {

struct TCaso {
  const char* biblioteca;
  problemas::TProblemaAnalitico problema;
  double fOtimo;
  std::initializer_list<std::pair<const char*, const char*>> valores;
};

// One run of the optimiser: the evaluations it made and its optimum's objective value.
std::pair<int, double> Executar(TDllOpt& o, const TSetupItem& item, const problemas::TProblemaAnalitico& p,
                                std::uint64_t semente) {
  problemas::TAvaliador host(p);
  o.fOnChecaPararExterno = [] { return false; };
  o.fOnGetNumAvaliacoesTotais = [&] { return host.Totais; };
  o.fOnGetNumAvaliacoesUnicas = [&] { return host.Unicas(); };
  // Asked once as the run starts, after the engine seeded the generator from the clock.
  o.fOnGetDoe = [semente] {
    RandSeed(semente);
    return TVetorSolucaoItem();
  };
  o.fOnAnalisarPontos = [&](const TVetorSolucaoItem& s) { return host.Avaliar(s); };
  o.fOnA_Domina_B = [&](const TSolucaoItem& a, const TSolucaoItem& b) { return host.Domina(a, b); };
  o.fOnChecaRegiaoViavel = [&](const TSolucaoItem& s) { return host.Disciplina.ChecaRegiaoViavel(s); };
  TSetupGlobal estudo = p.Estudo;
  estudo.AdicionarItem(item);
  TDisciplina d;
  d.AdicionarDisciplina(estudo);
  o.Iniciar(item);
  o.Otimizar(d, false);
  return {host.Totais, o.Otimo.Length() ? o.Otimo[0].Modelo().G[0] : NAN};
}

void Otimizar(benchmark::State& state, const TCaso& caso) {
  auto plugin = hostcore::CriarPlugin(caso.biblioteca, hostcore::TRespostasHost());
  TSetupItem item = plugin->Setup().GetItem(0);
  for (const auto& [id, valor] : caso.valores) item.SetPropriedadeValor(id, TVetorStr{valor});
  auto& otimizador = dynamic_cast<TDllOpt&>(plugin->Objeto());
  std::uint64_t semente = 1;
  double avaliacoes = 0, erro = 0;
  for (auto _ : state) {
    auto [n, f] = Executar(otimizador, item, caso.problema, semente++);
    avaliacoes += n;
    erro += std::fabs(f - caso.fOtimo);
  }
  double execucoes = static_cast<double>(state.iterations());
  state.counters["evaluations"] = avaliacoes / execucoes;
  state.counters["|f-f*|"] = erro / execucoes;
  state.counters["s/evaluation"] = benchmark::Counter(avaliacoes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const TCaso kCasos[] = {
    {"Otimizador\\SeekTheta.dll", problemas::Box(), 1.0,
     {{"NPontosComplexoPadrao", "Não"}, {"NPontosComplexo", "6"}, {"NComplexosIniciais", "5"},
      {"CiclosConvergencia", "1000"}}},
    {"Otimizador\\SeekTheta.dll", problemas::Quadratica(5), 0.0,
     {{"NPontosComplexoPadrao", "Não"}, {"NPontosComplexo", "12"}, {"NComplexosIniciais", "5"},
      {"CiclosConvergencia", "1000"}}},
    {"Otimizador\\SeekCorners.dll", problemas::Box(), 1.0, {}},
    {"Otimizador\\SeekCorners.dll", problemas::Quadratica(5), 0.0, {}},
};

}  // namespace

int main(int argc, char** argv) {
  platform::SetProgramFolder(platform::IncludeTrailingSlash(ORV_DIST_DIR));  // the plug-ins' folder
  const char* nomes[] = {"SeekTheta/Box", "SeekTheta/Quadratic5", "SeekCorners/Box", "SeekCorners/Quadratic5"};
  for (int i = 0; i < 4; ++i)
    benchmark::RegisterBenchmark(nomes[i], Otimizar, kCasos[i])->Unit(benchmark::kMillisecond)->Iterations(20);
  return orvbench::Run(argc, argv);
}
