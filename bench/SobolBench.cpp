// The low-discrepancy plan's Sobol sequence against boost::random::sobol: a million points of 10
// dimensions, every coordinate read as a whole number. boost::random::sobol gives 64-bit
// coordinates; its 32-bit engine, the width of ours, is the second peer.
#include <benchmark/benchmark.h>

#include <boost/random/sobol.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

#include "bench/BenchRatios.h"
#include "plans/sobol/clSobolJoeKuo.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace {

constexpr int kDimensoes = 10;
constexpr int kPontos = 1000000;

// The direction numbers are looked up and parsed before the timed loop, so an iteration pays only
// for building the sequence and drawing its points.
void Orvalis(benchmark::State& state) {
  std::optional<std::string_view> tabela = platform::FindResource(HInstance(), "data", "JoeKuoTable");
  if (!tabela) {
    state.SkipWithError("no direction-number table");
    return;
  }
  const std::vector<PlanLowDisc::TDirecoesSobol> direcoes = PlanLowDisc::LerDirecoesJoeKuo(*tabela, kDimensoes);
  for (auto _ : state) {
    PlanLowDisc::TSequenciaSobol sequencia(direcoes);
    // Ten million 32-bit coordinates add up to less than 4.3e16, so this sum can't overflow.
    std::uint64_t soma = 0;
    for (int p = 0; p < kPontos; ++p) {
      const std::uint32_t* x = sequencia.Proximo();
      for (int i = 0; i < kDimensoes; ++i) soma += x[i];
    }
    benchmark::DoNotOptimize(soma);
  }
}

// The engine returns one coordinate per call, so a point takes ten calls, where Proximo hands over
// a whole point. With 64-bit coordinates the sum wraps, which is well defined for unsigned numbers
// and harmless: it exists only to keep the reads from being optimised away.
template <class Engine>
void Boost(benchmark::State& state) {
  for (auto _ : state) {
    Engine sequencia(kDimensoes);
    std::uint64_t soma = 0;
    for (int p = 0; p < kPontos; ++p)
      for (int i = 0; i < kDimensoes; ++i) soma += sequencia();
    benchmark::DoNotOptimize(soma);
  }
}

using Boost32 = boost::random::sobol_engine<std::uint32_t, 32>;

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Sobol10x1M/TSequenciaSobol", Orvalis)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sobol10x1M/boost", Boost<boost::random::sobol>)->Unit(benchmark::kMillisecond);
  // The same function as in the first pair, registered again so that the 32-bit engine has a
  // counterpart under its own task name.
  benchmark::RegisterBenchmark("Sobol10x1M_32/TSequenciaSobol", Orvalis)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Sobol10x1M_32/boost", Boost<Boost32>)->Unit(benchmark::kMillisecond);
  return orvbench::RunWithRatios(argc, argv, "boost");
}
