// The grid of edit boxes under a user's hand: one keystroke in a box that the rules read (the
// rules run, the rows are laid out again, the columns repaint) in a grid of 300 rows and 60
// rules, and 300 rows added while the grid is being edited and laid out once at the end. The
// keystroke should stay within a frame of 60 Hz (16 ms), the filling under 300 ms. There is no
// peer: the times are what they are.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "propertyeditor/grid/clGridCaixas.h"

using namespace platform;

namespace {

constexpr int kLinhas = 300;

struct Palco {
  TForm form{nullptr};
  std::unique_ptr<TGridCaixas> grid;
  Palco() {
    form.SetBounds(0, 0, 620, 820);
    form.Show();
    grid = std::make_unique<TGridCaixas>(&form, 10, 10, 600, 800);
    grid->Mostrar();
  }
  void Preencher() {
    grid->SetEditando(true);
    for (int n = 0; n < kLinhas; ++n)
      grid->AdicionarControle("R" + std::to_string(n), "Linha " + std::to_string(n), "1.5",
                              n % 3 ? tpeDouble : tpeString);
    grid->SetEditando(false);
    Application->ProcessMessages();
  }
};

// 60 rules: 30 rows shown while row 0 holds "True", 20 captions, 10 rows hidden. Each iteration
// types "e" into row 0 (which then holds "True") or erases it again (back to "Tru").
void TeclaNaCaixaControladora(benchmark::State& state) {
  Palco palco;
  palco.Preencher();
  TGridCaixas& g = *palco.grid;
  TCuboStr regras;
  for (int n = 1; n <= 30; ++n)
    regras.Append(TMatrizStr{{"ExibirCondicionada"}, {"R" + std::to_string(n * 5)}, {"R0"}, {"True"}});
  for (int n = 0; n < 20; ++n)
    regras.Append(TMatrizStr{{"Descricao"}, {"R" + std::to_string(n * 7 + 1)}, {"Campo " + std::to_string(n)}});
  for (int n = 0; n < 10; ++n) regras.Append(TMatrizStr{{"Ocultar"}, {"R" + std::to_string(n * 11 + 2)}});
  g.Controles->setValorTexto(0, "Tru");
  g.SubstituirRegrasEdicao(regras);
  g.Controles->Caixa(0)->Focus();
  TintGlobalEdit& caixa = *g.Controles->Caixa(0);
  caixa.GoToTextEnd();
  Application->ProcessMessages();
  bool completa = false;
  for (auto _ : state) {
    SimulateKeyPress(completa ? std::uint16_t(VK_BACK) : std::uint16_t('E'));
    Application->ProcessMessages();
    completa = !completa;
  }
  if (g.Controles->getValorTexto(0).rfind("Tru", 0) != 0) state.SkipWithError("the keys did not reach row 0");
}

// Each iteration adds the 300 rows under Editando and lays them out once; clearing is untimed.
void TrezentasLinhas(benchmark::State& state) {
  Palco palco;
  for (auto _ : state) {
    palco.Preencher();
    state.PauseTiming();
    palco.grid->LimparConteudo();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("Grid300Rows60Rules/KeyInControllingBox", TeclaNaCaixaControladora)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Grid300Rows/FillUnderEditando", TrezentasLinhas)->Unit(benchmark::kMillisecond);
  return orvbench::Run(argc, argv);
}
