// The GridSheet plug-in's own cost over the table it hosts: 100,000 rows of ten columns added
// through the contract beside the same call on the table itself (the peer, "Direct"), and a wheel
// notch over such a table in the plug-in (the scroll panel's bar, the table's offset and its
// repaint), which should stay within a frame of 60 Hz (16 ms); and the history columns of studies
// of 1,000 and 10,000 variables added one at a time, with the growth of their time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/DadosTabela.h"
#include "bench/OffscreenApplication.h"
#include "bench/RazaoTamanhos.h"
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

// A large study's history columns as the workbench sets them up before a run: one column per
// variable, constraint and objective added through the contract one at a time, every other one
// made secondary by its ID, on a table out of sight (the workbench builds its results area hidden,
// so nothing is painted per column). Processor time at 1,000 and 10,000 columns, with the ratio
// ("razao", near 10 when the time grows with the columns): 3.7 to 5.9 ms and 38 to 62 ms, a ratio
// of 10.5 to 11 (a machine loaded 13 to 14 on 8 cores).
// A change of one column places only that column and those after it, and a column is found by its
// ID in a map; when every column was laid out again for each one added or made secondary, and
// found by a walk of the columns, it took about 8.5 ms and 0.7 to 0.9 s, a ratio of 80 to 100.
void ColunasDeEstudo(benchmark::State& state) {
  const int colunas = int(state.range(0));
  TForm form(nullptr);
  form.SetBounds(0, 0, 1020, 720);
  for (auto _ : state) {
    state.PauseTiming();
    auto tabela = std::make_unique<TGridSheetDll>(&form, 10, 10, 1000, 700);
    TintGridSheet& g = *tabela->DllGridSheet;
    state.ResumeTiming();
    const double inicio = orvbench::ProcessadorAgora();
    for (int c = 0; c < colunas; ++c) {
      const std::string id = "X" + std::to_string(c + 1);
      g.AdicionarColuna(id, "Variável " + std::to_string(c + 1), tpGridSheet::alCentro, true, true,
                        tpGridSheet::tpTab_Numero, 4);
      if (c % 2 == 1) g.SetColunaSecundaria(id, true);
    }
    orvbench::AnotarRazao(state, "ColunasDeEstudo", colunas, orvbench::ProcessadorAgora() - inicio);
    state.PauseTiming();
    tabela.reset();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("AddItems100kx10/Direct", Adicionar<MesaDireta>)->Unit(benchmark::kMillisecond)->Iterations(10);
  benchmark::RegisterBenchmark("AddItems100kx10/Contract", Adicionar<MesaContrato>)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  benchmark::RegisterBenchmark("WheelNotch100kx10/Plugin", NotchNoPlugin)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StudyColumns", ColunasDeEstudo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
  return orvbench::RunWithRatios(argc, argv, "Direct");
}
