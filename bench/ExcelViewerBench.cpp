// The workbook viewer of the workbook plan on a formatted sheet of 1,000 rows by 20 columns
// (fills, fonts, alignment), against the real LibreOffice: opening it and painting the first
// screen (aim: under 1 s), reading the column widths as that opening does, and scrolling one
// screen down (aim: under 100 ms), to rows never shown (at once, or after a pause in which the
// viewer reads ahead) and to rows already shown, whose cells' look was read once and kept.
// Plain timings, no peer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "plans/excelviewer/clExcelSelectDados.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "platform/TempFolder.h"
#include "tests/plans/support/PlanilhaTeste.h"
#include "tests/support/SharedServer.h"

using namespace platform;

namespace {

constexpr int kLinhas = 1000;
constexpr int kColunas = 20;

// The workbook, written once per run.
const std::string& Planilha() {
  static const std::string arquivo = [] {
    std::vector<std::vector<std::string>> linhas(kLinhas);
    for (int r = 0; r < kLinhas; ++r)
      for (int c = 0; c < kColunas; ++c)
        linhas[r].push_back(c % 7 == 3 ? "item " + std::to_string(r) : std::to_string(r * 0.25 + c));
    const std::string caminho = platform::PrivateTempFolder() + "excelviewer_bench.xlsx";
    planilhateste::GravarPlanilha(caminho, linhas,
                                  {{"A1:E1000", 0x00FFFF, "", 0, true, false, false, -1, -4108},
                                   {"F1:J1000", 0xF0E0D0, "Liberation Serif", 12, false, true, false, 0x0000C0, 0},
                                   {"K1:O1000", -1, "", 10, false, false, true, -1, -4152},
                                   {"P1:T1000", 0xE0FFE0, "DejaVu Sans", 9, true, true, false, 0x800000, -4131}});
    return caminho;
  }();
  return arquivo;
}

struct Visor {
  Visor() : form(nullptr) {
    form.SetBounds(0, 0, 1000, 700);
    Application->SetMainForm(&form);
    form.Show();
    Application->ProcessMessages();
    visor = std::make_unique<TExcelSelectDados>(&form, 0, 0, 1000, 700);
    visor->Mostrar();
    Application->ProcessMessages();
  }
  void Pintar() {
    visor->Grade().Refresh();
    Application->ProcessMessages();
  }
  // The table's window: the last child of the plug-in's scroll panel that is no scroll bar.
  TControl& Tabela() {
    TWinControl& painel = *visor->Grade().ControleGeralAtual()->getJanela();
    TControl* tabela = nullptr;
    for (int i = 0; i < painel.ControlCount(); ++i)
      if (!dynamic_cast<TScrollBar*>(painel.Controls(i))) tabela = painel.Controls(i);
    if (!tabela) throw std::runtime_error("the table has no window");
    return *tabela;
  }
  // One wheel notch over the table: the scroll panel moves it by one screen.
  void Rolar(bool pDesce) {
    TControl& t = Tabela();
    Mouse->SetCursorPos(t.ClientToScreen(Point(200, 200)));
    Application->ProcessMessages();
    SimulateMouseWheel(t, 200, 200, pDesce ? -120 : 120);
    Application->ProcessMessages();
  }
  // The event loop runs for pMs milliseconds, as while the user does nothing.
  static void Pausa(int pMs) {
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(pMs);
    while (std::chrono::steady_clock::now() < fim) {
      Application->ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  int PrimeiraLinhaNaTela() { return -visor->Grade().GetCellScreenRect(0, 1).Top; }
  ~Visor() {
    visor.reset();
    Application->SetMainForm(nullptr);
  }
  TForm form;
  std::unique_ptr<TExcelSelectDados> visor;
};

// Each iteration opens the sheet in a viewer started untimed and paints its first screen.
void AbrirEPintar(benchmark::State& state) {
  const std::string& arquivo = Planilha();
  for (auto _ : state) {
    state.PauseTiming();
    auto v = std::make_unique<Visor>();
    state.ResumeTiming();
    v->visor->ImportarXls(arquivo, false);
    v->Pintar();
    state.PauseTiming();
    if (v->visor->NumRowsExcel() != kLinhas) state.SkipWithError("the sheet was not opened");
    v.reset();
    state.ResumeTiming();
  }
}

// Each iteration reads the width of every column of the open sheet, as opening it does.
void LerLarguras(benchmark::State& state) {
  Visor v;
  v.visor->ImportarXls(Planilha(), false);
  for (auto _ : state)
    if (v.visor->Planilha->LargurasColunas().Length() != kColunas) state.SkipWithError("a width is missing");
}

// Each iteration scrolls one screen further down (a wheel notch), to rows never painted.
void RolarNovas(benchmark::State& state) {
  Visor v;
  v.visor->ImportarXls(Planilha(), false);
  v.Pintar();
  for (auto _ : state) v.Rolar(true);
  if (v.PrimeiraLinhaNaTela() <= 0) state.SkipWithError("the table did not scroll");
}

// Each iteration scrolls one screen further down after the user paused for half a second (untimed), in
// which the viewer reads the rows around the screen ahead: the wait a user who reads a screen
// before the next has.
void RolarNovasAposPausa(benchmark::State& state) {
  Visor v;
  v.visor->ImportarXls(Planilha(), false);
  v.Pintar();
  for (auto _ : state) {
    state.PauseTiming();
    v.Pausa(500);
    state.ResumeTiming();
    v.Rolar(true);
  }
  if (v.PrimeiraLinhaNaTela() <= 0) state.SkipWithError("the table did not scroll");
}

// Each iteration scrolls one screen down or back up between two screens already painted.
void RolarVistas(benchmark::State& state) {
  Visor v;
  v.visor->ImportarXls(Planilha(), false);
  v.Pintar();
  v.Rolar(true);
  if (v.PrimeiraLinhaNaTela() <= 0) state.SkipWithError("the table did not scroll");
  bool desce = false;
  for (auto _ : state) {
    v.Rolar(desce);
    desce = !desce;
  }
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("OpenAndPaintFirstScreen1000x20/Viewer", AbrirEPintar)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("ReadColumnWidths1000x20/Viewer", LerLarguras)->Unit(benchmark::kMillisecond)->Iterations(50);
  benchmark::RegisterBenchmark("ScrollOneScreenToNewRows/Viewer", RolarNovas)->Unit(benchmark::kMillisecond)->Iterations(20);
  benchmark::RegisterBenchmark("ScrollOneScreenToNewRowsAfterAPause/Viewer", RolarNovasAposPausa)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20);
  benchmark::RegisterBenchmark("ScrollOneScreenToSeenRows/Viewer", RolarVistas)->Unit(benchmark::kMillisecond);
  const int r = orvbench::Run(argc, argv);
  // The application that wrote the workbook quits now: released by the static destructors, after
  // the bridge it talks through, it took the program down at its exit. The office itself ends
  // with the program.
  testsupport::QuitSharedServer("Excel.Application");
  return r;
}
