// The upper bar with its main menu, off screen: a drop-down opening (from the press on its bar
// item to the drop-down painted, the window system's events included), the project's part of the
// menu built for ten disciplines, and a recent path recorded with its atomic write. The aims: a
// drop-down within a frame (16 ms), the project's menu under 200 ms, a recent path under 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bars/contracts/intUpperBand.h"
#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "framework/controls/clMegaTPanel.h"
#include "optimisers/core/tpOtimizacao.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

using namespace platform;

namespace {

TProblema Problema(int nDisciplinas) {
  TProblema p;
  p.D.SetLength(nDisciplinas);
  return p;
}

struct Bancada {
  std::unique_ptr<TForm> form;
  std::unique_ptr<TUpperBandDll> barra;

  Bancada() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(40, 40, 720, 560);
    Application->SetMainForm(form.get());
    form->Show();
    // The window system's first events (exposure, activation) before any input.
    for (int i = 0; i < 1000 && !form->Active(); ++i) {
      Application->ProcessMessages();
      ::usleep(2000);
    }
    Application->ProcessMessages();
    barra = std::make_unique<TUpperBandDll>(form.get(), 0, 0, 720, 30);
    barra->DllUpperBand->Preparar();
    barra->DllUpperBand->Mostrar();
    form->SetFocus();
    Application->ProcessMessages();
  }
  ~Bancada() {
    barra.reset();
    Application->SetMainForm(nullptr);
  }
  // The main menu's bar: the window inside the menu's window.
  TWinControl& BarraMenu() {
    for (int i = 0; i < form->ControlCount(); ++i)
      if (auto* janela = dynamic_cast<TWinControl*>(form->Controls(i)); janela && janela->Top() == 0 && janela->Height() == 30)
        for (int j = 0; j < janela->ControlCount(); ++j)
          if (auto* b = dynamic_cast<TMegaTPanel*>(janela->Controls(j))) return *b;
    std::abort();
  }
  void Pressionar(int x) {
    SimulateMouseDown(BarraMenu(), x, 15);
    SimulateMouseUp(BarraMenu(), x, 15);
    Application->ProcessMessages();
  }
};

// The "Problema" list, the first bar item: each iteration opens it; closing it again is not timed.
void AbrirDropDown(benchmark::State& state) {
  Bancada bancada;
  bancada.barra->DllUpperBand->CriarInterfaceProblema(Problema(1));
  // The window system drops a move to where the pointer already is: come from elsewhere.
  SimulateMouseMove(bancada.BarraMenu(), 300, 15);
  SimulateMouseMove(bancada.BarraMenu(), 12, 15);
  Application->ProcessMessages();
  TComponent* lista = nullptr;
  for (int i = 0; i < bancada.form->ControlCount(); ++i)
    if (bancada.form->Controls(i)->Name() == "paProblema") lista = bancada.form->Controls(i);
  bancada.Pressionar(12);
  if (!lista) state.SkipWithError("no drop-down");
  else if (!static_cast<TControl*>(lista)->Visible()) state.SkipWithError("the drop-down did not open");
  bancada.Pressionar(12);
  for (auto _ : state) {
    bancada.Pressionar(12);
    state.PauseTiming();
    bancada.Pressionar(12);
    state.ResumeTiming();
  }
}

void CriarInterfaceDezDisciplinas(benchmark::State& state) {
  Bancada bancada;
  const TProblema problema = Problema(10);
  for (auto _ : state) {
    bancada.barra->DllUpperBand->CriarInterfaceProblema(problema);
    Application->ProcessMessages();
  }
}

void GravarArquivoRecente(benchmark::State& state) {
  Bancada bancada;
  int n = 0;
  for (auto _ : state) bancada.barra->DllUpperBand->AdicionarArquivoNaListaRecentes("/estudos/projeto " + std::to_string(n++ % 15) + ".orv");
}

}  // namespace

BENCHMARK(AbrirDropDown)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(CriarInterfaceDezDisciplinas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(GravarArquivoRecente)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
  // The recent files go to a private settings folder, never to the user's.
  std::string pasta = IncludeTrailingSlash(PrivateTempFolder()) + "menu-bench-XXXXXX";
  if (!::mkdtemp(pasta.data())) return 1;
  ::setenv("XDG_CONFIG_HOME", pasta.c_str(), 1);
  orvbench::StartOffscreenApplication();
  const int resultado = orvbench::Run(argc, argv);
  RemoveTree(pasta);
  return resultado;
}
