// The nested box list (PickStack, through its contract), off screen: 1,000 boxes in three levels
// (10 top boxes, 9 lists in each, 10 boxes in each of those) added while the list is in its
// editing state, all opened, laid out once and painted; and the re-layout and repaint after one
// click on a top box's square in that tree. Aims: under 100 ms to build, under a frame (16 ms)
// a click.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "editcontrols/boxlist/intMixBoxList.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"

using namespace platform;

namespace {

struct Bancada {
  std::unique_ptr<TForm> form;
  std::unique_ptr<TMixBoxListDll> lista;

  Bancada() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 500, 900);
    form->Show();
    lista = std::make_unique<TMixBoxListDll>(form.get(), 0, 0, 500, 900);
    Objeto().setEstilo(gsPropriedade);
    Objeto().Posiciona(0, 0, 500, 900);
    Objeto().Mostrar();
    Application->ProcessMessages();
  }
  TintMixBoxList& Objeto() { return *lista->DllMixBoxList; }

  void Limpar() { Objeto().LimparItens(); }
  // Milliseconds of the last Montar spent adding, laying out and painting.
  double tempos[3] = {0, 0, 0};
  void Montar() {
    using Relogio = std::chrono::steady_clock;
    auto ms = [](Relogio::time_point a, Relogio::time_point b) {
      return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const auto t0 = Relogio::now();
    TintMixBoxList& l = Objeto();
    l.setEditando(true);
    for (int a = 0; a < 10; ++a) {
      const std::string ia = "A" + std::to_string(a);
      l.AcaoMixBoxList(TVetorStr{ia, "Group " + std::to_string(a)}, acAdicionarList, nullptr);
      for (int b = 0; b < 9; ++b) {
        const std::string ib = "B" + std::to_string(b);
        l.AcaoMixBoxList(TVetorStr{ia, ib, "List " + std::to_string(b)}, acAdicionarList, nullptr);
        for (int c = 0; c < 10; ++c)
          l.AcaoMixBoxList(TVetorStr{ia, ib, "C" + std::to_string(c), "Entry " + std::to_string(c)}, acAdicionarList,
                           nullptr);
      }
    }
    l.AtivarBoxs(true);
    const auto t1 = Relogio::now();
    l.setEditando(false);
    const auto t2 = Relogio::now();
    l.Refresh();
    Application->ProcessMessages();
    const auto t3 = Relogio::now();
    tempos[0] += ms(t0, t1);
    tempos[1] += ms(t1, t2);
    tempos[2] += ms(t2, t3);
  }
};

void Construir(benchmark::State& state) {
  Bancada bancada;
  for (auto _ : state) {
    state.PauseTiming();
    bancada.Limpar();
    state.ResumeTiming();
    bancada.Montar();
  }
  state.counters["caixas"] = bancada.Objeto().getTotalItens() * 100.0;
  const double n = double(state.iterations());
  state.counters["adicionar_ms"] = bancada.tempos[0] / n;
  state.counters["layout_ms"] = bancada.tempos[1] / n;
  state.counters["pintura_ms"] = bancada.tempos[2] / n;
}

void CliqueNoQuadrado(benchmark::State& state) {
  Bancada bancada;
  bancada.Montar();
  const int x = bancada.Objeto().getEsquerda() + bancada.Objeto().getXUtil() + 10;
  const int y = bancada.Objeto().getSuperior() + bancada.Objeto().getYUtil() + 12;
  for (auto _ : state) {
    SimulateClick(*bancada.form, x, y);  // box 0's square: opens or closes it
    Application->ProcessMessages();
  }
}

}  // namespace

BENCHMARK(Construir)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(CliqueNoQuadrado)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
