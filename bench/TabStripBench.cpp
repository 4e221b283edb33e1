// The tab bar switching among 20 tabs whose pages fill the area and paint: the time of one
// switch (the selection, the bar's and the new page's paint, and the window system's handling of
// the events it caused), off screen. The bar aims at well under a frame (16 ms) a switch.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "bars/contracts/intBarraAbas.h"
#include "framework/controls/clControleBase.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

using namespace platform;

namespace {

constexpr int kAbas = 20;

struct Bancada {
  std::unique_ptr<TForm> form;
  std::unique_ptr<TBarraAbasDll> barra;
  std::vector<TControleBase*> paginas;
  long pinturas = 0;

  Bancada() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1024, 700);
    form->Show();
    barra = std::make_unique<TBarraAbasDll>(form.get(), 0, 0, 1024, 700);
    for (int i = 0; i < kAbas; ++i) {
      auto* pagina = new TControleBase(form.get(), 0, 0, 10, 10);
      // A page that paints something of its size: a grid and a caption.
      pagina->fOnDesenharComplemento = [this, pagina, i] {
        ++pinturas;
        TCanvas& t = *pagina->Tela();
        t.Pen.SetColor(0xC0C0C0);
        for (int x = 0; x < pagina->Largura(); x += 16) {
          t.MoveTo(x, 0);
          t.LineTo(x, pagina->Altura());
        }
        for (int y = 0; y < pagina->Altura(); y += 16) {
          t.MoveTo(0, y);
          t.LineTo(pagina->Largura(), y);
        }
        t.TextOut(20, 20, "Página " + std::to_string(i));
      };
      paginas.push_back(pagina);
    }
    for (int i = 0; i < kAbas; ++i)
      barra->DllBarraAbas->AdicionarAba("aba" + std::to_string(i), "Página " + std::to_string(i), &paginas[std::size_t(i)],
                                        caControle);
    Application->ProcessMessages();
  }
  ~Bancada() {
    barra.reset();
    for (TControleBase* p : paginas) delete p;
  }
};

void TrocarAba(benchmark::State& state) {
  Bancada bancada;
  int n = 0;
  bancada.pinturas = 0;
  for (auto _ : state) {
    n = (n + 7) % kAbas;  // never the tab already selected
    bancada.barra->DllBarraAbas->SelecionarAba("aba" + std::to_string(n));
    Application->ProcessMessages();
  }
  state.counters["pinturas_por_troca"] = double(bancada.pinturas) / double(state.iterations());
}

}  // namespace

BENCHMARK(TrocarAba)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
