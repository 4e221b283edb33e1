// The property editor under a chart with many series: 100 series opened in the editor (800 index
// entries: each series and its seven nested records) record by record and in one bulk change
// (Editando, the index laid out once at its end), and one edit of a series' field (every row
// written back into the copy, every record validated and its entry marked). Opening should stay
// under 1 s, the edit under 30 ms. There is no peer: the times are what they are.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "framework/tpGrafico.h"
#include "platform/Forms.h"
#include "propertyeditor/TraitBench/clEditOpcao.h"
#include "propertyeditor/TraitBench/clEditorPropriedade.h"
#include "propertyeditor/TraitBench/clIndicePropriedade.h"

using namespace platform;

namespace {

constexpr int kSeries = 100;

struct Palco {
  TForm form{nullptr};
  std::unique_ptr<TraitBench::TEditorPropriedade> editor;
  std::vector<TSerie> series;
  Palco() {
    form.SetBounds(0, 0, 720, 620);
    form.Show();
    editor = std::make_unique<TraitBench::TEditorPropriedade>(&form, 10, 10, 700, 600);
    editor->Mostrar();
    editor->ConfiguraIndice("Series", "Séries", "Serie", "Série");
    for (int n = 0; n < kSeries; ++n) {
      series.push_back(GerarSeriePadrao(n));
      series.back().nSerie = "y" + std::to_string(n);
    }
  }
  // The series handed over one by one; in one bulk change (Editando) when pLote.
  void Abrir(bool pLote) {
    if (pLote) editor->SetEditando(true);
    for (const TSerie& s : series) editor->AdicionarPropriedade(&s, "tpGrafico.TSerie");
    if (pLote) editor->SetEditando(false);
    Application->ProcessMessages();
  }
};

// Each iteration opens the 100 series; emptying the editor is untimed. Argument 1: the client
// adds them in one bulk change, 0: record by record.
void CemSeries(benchmark::State& state) {
  const bool lote = state.range(0) != 0;
  Palco palco;
  for (auto _ : state) {
    palco.Abrir(lote);
    state.PauseTiming();
    if (palco.editor->Indice().AdicoesPendentes()) state.SkipWithError("the index was laid out after the timing");
    palco.editor->LimparConteudo();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
  palco.Abrir(lote);
  if (palco.editor->Indice().getTotalItens() != kSeries) state.SkipWithError("the series did not reach the index");
}

// The middle series open in the record editor; each iteration changes its legend text.
void UmaEdicao(benchmark::State& state) {
  Palco palco;
  palco.Abrir(true);
  palco.editor->SelecionarItemByID("Series#Serie50");
  Application->ProcessMessages();
  TArrayGlobalEdit& linhas = *palco.editor->EditOpcao().Controles;
  if (linhas.TotalItens() == 0) state.SkipWithError("the series did not open");
  int n = 0;
  for (auto _ : state) {
    linhas.setValorTexto("Descricao", "Série " + std::to_string(++n));
    Application->ProcessMessages();
  }
  TSerie lida;
  palco.editor->Valor(50).CopiarPara(&lida);
  if (lida.Descricao != "Série " + std::to_string(n)) state.SkipWithError("the edit did not reach the record");
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("TraitBench/Open100Series800Entries", CemSeries)
      ->ArgName("bulk")
      ->Arg(0)
      ->Arg(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TraitBench/OneEditOf100Series", UmaEdicao)->Unit(benchmark::kMillisecond);
  return orvbench::Run(argc, argv);
}
