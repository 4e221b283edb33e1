// The settings store's stored text form: a store of 10,000 items of 20 properties exported and
// read back, reported in items per second; and every item of a store of 500, 5,000 and 50,000 removed
// one by one, whose time should grow with the items, not their square.
#include <benchmark/benchmark.h>

#include "framework/clRegional.h"
#include "framework/tpSetup.h"

namespace {

constexpr int kItems = 10000;
constexpr int kProperties = 20;

const TSetupGlobal& Store() {
  static const TSetupGlobal store = [] {
    TSetupGlobal s;
    for (int i = 0; i < kItems; ++i) {
      TSetupItem item;
      item.ID = "Item" + IntToTexto(i);
      for (int p = 0; p < kProperties; ++p)
        item.AdicionarPropriedade("P" + IntToTexto(p), "Descrição " + IntToTexto(p),
                                  TVetorStr{FloatToTexto(i * 0.5 + p)}, itReal, TVetorStr{"Sim", "Não"});
      s.Item.Append(std::move(item));
    }
    return s;
  }();
  return store;
}

void Export(benchmark::State& state) {
  const TSetupGlobal& store = Store();
  for (auto _ : state) benchmark::DoNotOptimize(store.ExportToVetorStr());
  state.SetItemsProcessed(state.iterations() * kItems);
}

void Import(benchmark::State& state) {
  TVetorStr text = Store().ExportToVetorStr();
  for (auto _ : state) {
    TSetupGlobal store;
    store.ImportFromVetorStr(text, -1);
    benchmark::DoNotOptimize(store.Item.data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}

// Every item of a store of n removed one by one from the last, as deleting every node of a
// flowchart of n nodes removes their settings items (12 properties each here).
void RemoverItens(benchmark::State& state) {
  const int n = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TSetupGlobal s;
    for (int i = 0; i < n; ++i) {
      TSetupItem item;
      item.ID = "Item" + IntToTexto(i);
      for (int p = 0; p < 12; ++p)
        item.AdicionarPropriedade("P" + IntToTexto(p), "Descrição " + IntToTexto(p), TVetorStr{FloatToTexto(i + p)}, itReal, {});
      s.Item.Append(std::move(item));
    }
    state.ResumeTiming();
    for (int i = n - 1; i >= 0; --i) s.RemoverItem(i);
    if (s.Item.Length() != 0) state.SkipWithError("items left");
  }
}

}  // namespace

BENCHMARK(Export)->Unit(benchmark::kMillisecond);
BENCHMARK(Import)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoverItens)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
