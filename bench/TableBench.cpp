// The table's stable sort beside std::stable_sort of the same keys and identifiers (a million
// numbers, a million texts), and a table of 100,000 rows by 10 columns filled by one call, sorted
// by a number column and by a text column, filtered, written to record text and read back, and
// exported to a workbook.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchRatios.h"
#include "bench/DadosTabela.h"
#include "bench/OffscreenApplication.h"
#include "framework/Random.h"
#include "framework/clRegional.h"
#include "platform/Forms.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "spreadsheet/clExcelOle.h"
#include "table/GridSheet/control/JanelaMensagem.h"
#include "table/GridSheet/control/clGridSheetWithExport.h"
#include "table/GridSheet/control/clSetupFiltro.h"
#include "platform/TempFolder.h"
#include "table/types/clObjSortTim.h"

namespace {

constexpr int kChaves = 1000000;
constexpr int kLinhas = 100000;

const std::vector<double>& Numeros() {
  static const std::vector<double> v = [] {
    RandSeed(11);
    std::vector<double> x(kChaves);
    for (double& d : x) d = Random(100000);  // repeated keys, so stability matters
    return x;
  }();
  return v;
}

// Upper-cased keys of 4 to 20 characters, as ranking builds them.
const std::vector<std::string>& Textos() {
  static const std::vector<std::string> v = [] {
    RandSeed(12);
    std::vector<std::string> x(kChaves);
    for (std::string& s : x) {
      s = "ITEM " + std::to_string(Random(200000));
      s.append(static_cast<std::size_t>(Random(10)), 'X');
    }
    return x;
  }();
  return v;
}

template <class Vetor, class Valor>
void SortTim(benchmark::State& state, const std::vector<Valor>& origem, TrkOption opcao) {
  TVetorInt id;
  id.SetLength(static_cast<int>(origem.size()));
  for (auto _ : state) {
    // Fresh keys each run, as the peer's: texts sorted earlier would keep their storage in the
    // order of the last sort, and scattered storage slows every comparison.
    state.PauseTiming();
    Vetor chaves;
    chaves.SetLength(id.Length());
    std::copy(origem.begin(), origem.end(), chaves.begin());
    for (int k = 0; k < id.Length(); ++k) id[k] = k;
    state.ResumeTiming();
    TObjSortTim().Rankear(id, chaves, opcao);
    benchmark::DoNotOptimize(id.data());
  }
}

// The peer: the same keys with their identifiers, stably sorted by key.
template <class Valor, class Menor>
void SortStd(benchmark::State& state, const std::vector<Valor>& origem, Menor menor) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::pair<Valor, int>> pares;
    pares.reserve(origem.size());
    for (std::size_t k = 0; k < origem.size(); ++k) pares.emplace_back(origem[k], static_cast<int>(k));
    state.ResumeTiming();
    std::stable_sort(pares.begin(), pares.end(),
                     [&](const auto& a, const auto& b) { return menor(a.first, b.first); });
    benchmark::DoNotOptimize(pares.data());
  }
}

void NumerosTim(benchmark::State& s) { SortTim<TVetor>(s, Numeros(), rkCrescente); }
void NumerosStd(benchmark::State& s) { SortStd(s, Numeros(), [](double a, double b) { return a < b; }); }
void NumerosTimDesc(benchmark::State& s) { SortTim<TVetor>(s, Numeros(), rkDecrescente); }
void NumerosStdDesc(benchmark::State& s) { SortStd(s, Numeros(), [](double a, double b) { return a > b; }); }
void TextosTim(benchmark::State& s) { SortTim<TVetorStr>(s, Textos(), rkCrescente); }
void TextosStd(benchmark::State& s) {
  SortStd(s, Textos(), [](const std::string& a, const std::string& b) { return MenorPorCodigoUtf16(a, b); });
}

// ---- The table: 10 columns of numbers, integers and texts.
TMatrizStr LinhasDaTabela() { return orvbench::LinhasDaTabela(kLinhas); }

struct Mesa {
  platform::TForm form{nullptr};
  std::unique_ptr<TGridSheetWithExport> tabela;
  Mesa() {
    form.SetBounds(0, 0, 1000, 700);
    tabela = std::make_unique<TGridSheetWithExport>(&form, 0, 0, 1000, 700);
    orvbench::ColunasDaTabela([this](const std::string& id, const std::string& texto, tpGridSheet::TGridSheetTipo tipo) {
      tabela->AdicionarColuna(id, texto, tpGridSheet::alCentro, true, true, tipo, 3);
    });
  }
};

void PreencherTabela(benchmark::State& state) {
  const TMatrizStr linhas = LinhasDaTabela();
  for (auto _ : state) {
    state.PauseTiming();
    auto mesa = std::make_unique<Mesa>();
    state.ResumeTiming();
    mesa->tabela->AdicionarItens(linhas);
    state.PauseTiming();
    mesa.reset();
    state.ResumeTiming();
  }
}

// The same with painting suspended by the client, as a batch load does: measuring the cells
// waits, so this is the data's own cost.
void PreencherTabelaSuspensa(benchmark::State& state) {
  const TMatrizStr linhas = LinhasDaTabela();
  for (auto _ : state) {
    state.PauseTiming();
    auto mesa = std::make_unique<Mesa>();
    mesa->tabela->SetEditando(true);
    state.ResumeTiming();
    mesa->tabela->AdicionarItens(linhas);
    state.PauseTiming();
    mesa.reset();
    state.ResumeTiming();
  }
}

void OrdenarTabela(benchmark::State& state, int coluna) {
  Mesa mesa;
  mesa.tabela->AdicionarItens(LinhasDaTabela());
  bool crescente = true;
  for (auto _ : state) {
    mesa.tabela->Indexar(coluna, crescente);
    crescente = !crescente;
  }
}
// One row added per call, as a run's history grows: the call costs the same at 100 rows as at
// 100,000.
void AdicionarUmaLinha(benchmark::State& state, int linhasAntes) {
  Mesa mesa;
  const TMatrizStr todas = LinhasDaTabela();
  TMatrizStr antes;
  for (int k = 0; k < linhasAntes; ++k) antes.Append(todas[k]);
  mesa.tabela->AdicionarItens(antes);
  int k = 0;
  for (auto _ : state) {
    TMatrizStr uma;
    uma.Append(todas[k++ % kLinhas]);
    mesa.tabela->AdicionarItens(uma);
  }
}
void UmaLinhaEm100(benchmark::State& s) { AdicionarUmaLinha(s, 100); }
void UmaLinhaEm100k(benchmark::State& s) { AdicionarUmaLinha(s, kLinhas); }

// The screen of 1000 x 700 repainted, the table shown and scrolled to its middle: painting
// visits only the rows on screen, so 100,000 rows cost as 1,000.
struct MesaNaTela : Mesa {
  explicit MesaNaTela(int linhas) {
    form.Show();
    tabela->Mostrar();
    const TMatrizStr todas = LinhasDaTabela();
    TMatrizStr parte;
    for (int k = 0; k < linhas; ++k) parte.Append(todas[k]);
    tabela->AdicionarItens(parte);
    tabela->DesselecionarAllItens();
    tabela->SetDeslocamentoVertical(tabela->DeslocamentoVerticalMax() / 2);
  }
};

void Repintar(benchmark::State& state, int linhas) {
  MesaNaTela mesa(linhas);
  for (auto _ : state) mesa.tabela->Refresh();
}
void Repintar1k(benchmark::State& s) { Repintar(s, 1000); }
void Repintar100k(benchmark::State& s) { Repintar(s, kLinhas); }

// Page Down (then Page Up, to stay in the middle) with its repaint, as the key does it.
void PaginaAbaixo(benchmark::State& state) {
  MesaNaTela mesa(kLinhas);
  int k = 0;
  for (auto _ : state) mesa.tabela->TeclaPressionada(k++ % 2 ? platform::VK_PRIOR : platform::VK_NEXT, false);
}

// One row appended to a shown table, with the one repaint the call ends with.
void AdicionarNaTela(benchmark::State& state, int linhasAntes) {
  MesaNaTela mesa(linhasAntes);
  const TMatrizStr todas = LinhasDaTabela();
  int k = 0;
  for (auto _ : state) {
    TMatrizStr uma;
    uma.Append(todas[k++ % kLinhas]);
    mesa.tabela->AdicionarItens(uma);
  }
}
void NaTelaEm100(benchmark::State& s) { AdicionarNaTela(s, 100); }
void NaTelaEm100k(benchmark::State& s) { AdicionarNaTela(s, kLinhas); }

// The filter window confirmed with its check box on a number column: every row shown again, then
// about half hidden by "greater than 500".
void Filtrar(benchmark::State& state) {
  Mesa mesa;
  mesa.tabela->AdicionarItens(LinhasDaTabela());
  for (auto _ : state) {
    state.PauseTiming();
    mesa.tabela->AbrirFiltro(1);
    TSetupFiltro& painel = *mesa.tabela->SetupFiltro();
    painel.BarraOptions().SelecionarFerramenta("ftMaior");
    painel.EditValor().setValor(TVetorStr{"500"});
    painel.CheckResetarFiltros().SetChecked(true);
    state.ResumeTiming();
    mesa.tabela->JanelaOK()->ConfirmarOpcao();
  }
  state.counters["shown"] = mesa.tabela->TotalItensNaoOcultos();
}

void ExportarRegistro(benchmark::State& state) {
  Mesa mesa;
  mesa.tabela->AdicionarItens(LinhasDaTabela());
  for (auto _ : state) benchmark::DoNotOptimize(mesa.tabela->ExportarDados());
}

void ImportarRegistro(benchmark::State& state) {
  Mesa mesa;
  mesa.tabela->AdicionarItens(LinhasDaTabela());
  const TVetorStr texto = mesa.tabela->ExportarDados();
  for (auto _ : state) mesa.tabela->ImportarDados(texto);
}

// A workbook of 100,000 x 10 written by the spreadsheet application (started by the export).
void ExportarPlanilha(benchmark::State& state) {
  if (!ExcelInstalado()) {
    state.SkipWithError("LibreOffice is not installed");
    return;
  }
  Mesa mesa;
  mesa.tabela->AdicionarItens(LinhasDaTabela());
  const std::string arquivo = platform::IncludeTrailingSlash(platform::PrivateTempFolder()) + "table_bench.xlsx";
  for (auto _ : state) {
    if (!mesa.tabela->ExportarDadosExcel(arquivo, false)) state.SkipWithError("the export failed");
  }
  platform::DeleteFile(arquivo);
}

void OrdenarPorNumero(benchmark::State& s) { OrdenarTabela(s, 1); }
void OrdenarPorTexto(benchmark::State& s) { OrdenarTabela(s, 3); }

// Five runs each: a text sort of a million keys takes about a second, and one run on a busy
// machine says little.
void Registrar(const char* nome, void (*f)(benchmark::State&)) {
  benchmark::RegisterBenchmark(nome, f)->Unit(benchmark::kMillisecond)->Iterations(5);
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  Registrar("Numbers1M/TObjSortTim", NumerosTim);
  Registrar("Numbers1M/std::stable_sort", NumerosStd);
  Registrar("Numbers1MDescending/TObjSortTim", NumerosTimDesc);
  Registrar("Numbers1MDescending/std::stable_sort", NumerosStdDesc);
  Registrar("Texts1M/TObjSortTim", TextosTim);
  Registrar("Texts1M/std::stable_sort", TextosStd);
  benchmark::RegisterBenchmark("Table100kx10/Fill", PreencherTabela)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("Table100kx10/FillPaintingSuspended", PreencherTabelaSuspensa)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("AppendOneRow/At100", UmaLinhaEm100)->Unit(benchmark::kMicrosecond)->Iterations(200);
  benchmark::RegisterBenchmark("AppendOneRow/At100k", UmaLinhaEm100k)->Unit(benchmark::kMicrosecond)->Iterations(200);
  benchmark::RegisterBenchmark("Repaint1000x700/Rows1k", Repintar1k)->Unit(benchmark::kMillisecond)->Iterations(50);
  benchmark::RegisterBenchmark("Repaint1000x700/Rows100kMiddle", Repintar100k)->Unit(benchmark::kMillisecond)->Iterations(50);
  benchmark::RegisterBenchmark("Repaint1000x700/PageDownAt100k", PaginaAbaixo)->Unit(benchmark::kMillisecond)->Iterations(50);
  benchmark::RegisterBenchmark("AppendOneRowShown/At100", NaTelaEm100)->Unit(benchmark::kMicrosecond)->Iterations(200);
  benchmark::RegisterBenchmark("AppendOneRowShown/At100k", NaTelaEm100k)->Unit(benchmark::kMicrosecond)->Iterations(200);
  benchmark::RegisterBenchmark("Table100kx10/AplicarFiltro", Filtrar)->Unit(benchmark::kMillisecond)->Iterations(10);
  benchmark::RegisterBenchmark("Table100kx10/ExportarDados", ExportarRegistro)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("Table100kx10/ImportarDados", ImportarRegistro)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("Table100kx10/WorkbookExport", ExportarPlanilha)->Unit(benchmark::kMillisecond)->Iterations(1);
  Registrar("Table100kx10/SortNumberColumn", OrdenarPorNumero);
  Registrar("Table100kx10/SortTextColumn", OrdenarPorTexto);
  return orvbench::RunWithRatios(argc, argv, "std::stable_sort");
}
