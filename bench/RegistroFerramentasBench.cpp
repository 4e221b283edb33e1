// Tool registration of the flowchart plug-in as the main interface starts it: ConstruirFluxograma
// over the main interface's seven add-in folders of the program folder (every tool library loaded,
// registered into the tab "Entrada" and released) with its two link rows. It runs once while the
// program starts; it aims at under 1 s. Each run gets a fresh plug-in object, since a tab set keeps
// the link rows it collected.
#include <benchmark/benchmark.h>

#include <memory>

#include "flowchart/contract/intFluxograma.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

void BM_ConstruirFluxograma(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 1200, 800);
  form.Show();
  const TVetorStr pastas{"Basico", "Processo", "Solver", "DOE", "Otimizador", "Surface", "Grafico"};
  const TMatrizStr ligacoes{{"AdicionarLigacao", "Acelerador", "Solver", "ligVertical"},
                            {"AdicionarLigacao", "DOE", "Otimizador", "ligHorizontal"}};
  int bibliotecas = 0, ferramentas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fluxograma = std::make_unique<TFluxogramaDll>(&form, 0, 0, 1200, 800);
    TintFluxograma& f = *fluxograma->DllFluxograma;
    f.fOnLendoAdmin = [&](int, int pTotal) { bibliotecas = pTotal; };
    f.Preparar();
    state.ResumeTiming();
    f.ConstruirFluxograma(pastas, ligacoes);
    state.PauseTiming();
    ferramentas = f.GetTiposControle("Entrada").GetTotalItens();
    fluxograma.reset();
    state.ResumeTiming();
  }
  state.counters["bibliotecas"] = bibliotecas;
  state.counters["ferramentas"] = ferramentas;
}

BENCHMARK(BM_ConstruirFluxograma)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
