// The layout panels' costs that a user feels at once: the start of a bar drag on a large mosaic
// (the still picture of the whole mosaic taken for the cover), a step of the gallery (both
// arrows take a new picture of the item under them) and a wheel notch in the scroll panel (bar,
// content offset and the content's repaint). Both should stay within a frame of 60 Hz
// (16 ms). There is no peer: the times are what they are.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "framework/controls/clControleBase.h"
#include "panels/contracts/intGallery.h"
#include "panels/contracts/intMosaico.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"

using namespace platform;

namespace {

constexpr int kLargura = 1600;
constexpr int kAltura = 1000;

// A shown form of the benchmark's size holding controls of three colours.
struct Palco {
  TForm form{nullptr};
  TControleBase* paineis[3] = {};
  Palco() {
    form.SetBounds(0, 0, kLargura + 20, kAltura + 20);
    form.Show();
    const TColor cores[] = {clSkyBlue, clMoneyGreen, clCream};
    for (int i = 0; i < 3; ++i) {
      paineis[i] = new TControleBase(&form, 0, 0, 10, 10);
      paineis[i]->SetCorFundo(cores[i]);
    }
  }
  ~Palco() {
    for (TControleBase* p : paineis) delete p;
  }
};

// Three panes around two bars; each iteration presses on the vertical bar (the cover's picture
// is taken then) and, untimed, releases it where it was pressed.
void InicioDoArraste(benchmark::State& state) {
  Palco palco;
  TMosaicoDll mosaico(&palco.form, 10, 10, kLargura, kAltura);
  TintMosaico& m = *mosaico.DllMosaico;
  m.setEditando(true);
  m.AdicionarSplitV("V1", 0.5, sbMovel);
  m.AdicionarSplitH("H1", 0.5, sbMovel);
  m.LimitarSplit("H1", "V1", "");
  m.AdicionarCampo("A", &palco.paineis[0], caControle, "", "V1", "", "");
  m.AdicionarCampo("B", &palco.paineis[1], caControle, "V1", "", "", "H1");
  m.AdicionarCampo("C", &palco.paineis[2], caControle, "V1", "", "H1", "");
  m.setEditando(false);
  m.Mostrar();
  Application->ProcessMessages();
  // The bar's centre column in the form: 10 + Round(0.5 * 1598) - 1.
  const int x = 10 + 799 - 1 + 1, y = 10 + 200;
  for (auto _ : state) {
    SimulateMouseDown(palco.form, x, y);
    state.PauseTiming();
    SimulateMouseUp(palco.form, x, y);
    state.ResumeTiming();
  }
}

// Three charts-sized items; each iteration steps to the next.
void PassoDaGaleria(benchmark::State& state) {
  Palco palco;
  TGalleryDll galeria(&palco.form, 10, 10, kLargura, kAltura);
  TintGallery& g = *galeria.DllGallery;
  g.Mostrar();
  for (int i = 0; i < 3; ++i) g.AdicionarCampo(std::string(1, char('A' + i)), &palco.paineis[i], caControle);
  Application->ProcessMessages();
  for (auto _ : state) {
    g.MostrarProximo();
    Application->ProcessMessages();
  }
}

// A content 100,000 pixels high; each iteration turns the wheel one notch over it, down and, on
// the way back from the end, up.
void NotchDoScrollPanel(benchmark::State& state) {
  Palco palco;
  TScrollPanelDll painel(&palco.form, 10, 10, kLargura, kAltura);
  TintScrollPanel& p = *painel.DllScrollPanel;
  TControleBase* conteudo = palco.paineis[0];
  p.AdicionarCampo(&conteudo, caControle);
  p.Mostrar();
  conteudo->SetCapacidadeVertical(100000);
  conteudo->SetLargeVerticalChange(kAltura / 2);
  Application->ProcessMessages();
  int sentido = -120;
  for (auto _ : state) {
    SimulateMouseWheel(*conteudo->Janela(), 100, 100, sentido);
    Application->ProcessMessages();
    if (conteudo->DeslocamentoVertical() == conteudo->DeslocamentoVerticalMax()) sentido = 120;
    if (conteudo->DeslocamentoVertical() == 0) sentido = -120;
  }
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("Mosaic1600x1000/DragStart", InicioDoArraste)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Gallery1600x1000/Step", PassoDaGaleria)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ScrollPanel1600x1000/WheelNotch", NotchDoScrollPanel)->Unit(benchmark::kMillisecond);
  return orvbench::Run(argc, argv);
}
