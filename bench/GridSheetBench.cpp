// The GridSheet plug-in's own cost over the table it hosts: 100,000 rows of ten columns added
// through the contract beside the same call on the table itself (the peer, "Direct"), and a wheel
// notch over such a table in the plug-in (the scroll panel's bar, the table's offset and its
// repaint), which should stay within a frame of 60 Hz (16 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/DadosTabela.h"
#include "bench/OffscreenApplication.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "table/GridSheet/control/clGridSheetWithExport.h"
#include "table/types/intGridSheet.h"

using namespace platform;

namespace {

constexpr int kLinhas = 100000;

TMatrizStr Linhas() { return orvbench::LinhasDaTabela(kLinhas); }

// Ten columns of the three kinds, on either side of the contract.
template <class Tabela>
void Colunas(Tabela& t) {
  orvbench::ColunasDaTabela([&](const std::string& id, const std::string& texto, tpGridSheet::TGridSheetTipo tipo) {
    t.AdicionarColuna(id, texto, tpGridSheet::alCentro, true, true, tipo, 3);
  });
}

// Each iteration adds the rows to a new table with its columns, made and freed untimed.
template <class Mesa>
void Adicionar(benchmark::State& state) {
  const TMatrizStr linhas = Linhas();
  TForm form(nullptr);
  form.SetBounds(0, 0, 1000, 700);
  for (auto _ : state) {
    state.PauseTiming();
    auto mesa = std::make_unique<Mesa>(form);
    state.ResumeTiming();
    mesa->Tabela().AdicionarItens(linhas);
    state.PauseTiming();
    mesa.reset();
    state.ResumeTiming();
  }
}

// The table shown, as the plug-in's scroll panel shows the table it hosts.
struct MesaDireta {
  explicit MesaDireta(TForm& form) : tabela(&form, 0, 0, 1000, 700) {
    Colunas(tabela);
    tabela.Mostrar();
  }
  TGridSheetWithExport& Tabela() { return tabela; }
  TGridSheetWithExport tabela;
};
struct MesaContrato {
  explicit MesaContrato(TForm& form) : dll(&form, 0, 0, 1000, 700) { Colunas(*dll.DllGridSheet); }
  TintGridSheet& Tabela() { return *dll.DllGridSheet; }
  TGridSheetDll dll;
};

// Each iteration turns the wheel one notch with the pointer over the table, down and, from the
// end, back up.
void NotchNoPlugin(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 1020, 720);
  form.Show();
  TGridSheetDll tabela(&form, 10, 10, 1000, 700);
  TintGridSheet& g = *tabela.DllGridSheet;
  Colunas(g);
  g.AdicionarItens(Linhas());
  g.Mostrar();
  g.setSelecionado(0);
  TWinControl& painel = *g.ControleGeralAtual()->getJanela();
  TControl* janela = nullptr;
  TScrollBar* barra = nullptr;
  for (int i = 0; i < painel.ControlCount(); ++i) {
    if (auto* b = dynamic_cast<TScrollBar*>(painel.Controls(i))) {
      if (b->Kind() == sbVertical) barra = b;
    } else {
      janela = painel.Controls(i);
    }
  }
  Mouse->SetCursorPos(janela->ClientToScreen(Point(100, 100)));
  Application->ProcessMessages();
  int sentido = -120;
  for (auto _ : state) {
    SimulateMouseWheel(*janela, 100, 100, sentido);
    Application->ProcessMessages();
    if (barra->Position() >= barra->Max()) sentido = 120;
    if (barra->Position() == 0) sentido = -120;
  }
  if (barra->Position() == 0 && sentido == -120 && state.iterations() > 1) state.SkipWithError("the wheel did not scroll");
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("AddItems100kx10/Direct", Adicionar<MesaDireta>)->Unit(benchmark::kMillisecond)->Iterations(10);
  benchmark::RegisterBenchmark("AddItems100kx10/Contract", Adicionar<MesaContrato>)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  benchmark::RegisterBenchmark("WheelNotch100kx10/Plugin", NotchNoPlugin)->Unit(benchmark::kMillisecond);
  return orvbench::RunWithRatios(argc, argv, "Direct");
}
