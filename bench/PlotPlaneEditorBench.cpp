// PlotPlane's special editing through the chart contract, with the real property editor
// TraitBench from the program folder: "Series" of 100 series (800 index entries) and "Eixos" of
// 100 axes opened, up to the laid-out editor, as a user opening the chart's tab waits for it.
// Each opening replaces the previous editor, as a second request does. The property editor's own
// bench holds it under 1 s for 100 series.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "charts/contract/clDllGrafico.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/clPropriedades.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"

namespace {

constexpr int kRegistros = 100;

// Argument 0: the series, 1: the axes.
void AbrirCem(benchmark::State& state) {
  const bool eixos = state.range(0) != 0;
  const std::string propriedade = eixos ? "Eixos" : "Series";
  platform::TForm form{nullptr};
  form.SetBounds(0, 0, 720, 620);
  form.Show();
  TBaseDLL carregador("Grafico\\PlotPlane.dll");
  TDllGrafico& plugin = dynamic_cast<TDllGrafico&>(*carregador.DllBase);
  TSetupItem item = plugin.Setup.GetItemTipo("PlotPlane", 1);
  item.SetPropriedadeValor(propriedade, eixos ? TCustomDLLGraficoGenerico::GerarEixosPadroes(kRegistros)
                                              : TCustomDLLGraficoGenerico::GerarSeriesPadroes(kRegistros, true));
  TSetupGlobal estudo;
  estudo.AdicionarItem(item);
  const int n = estudo.GetPropriedadeIndex("PlotPlane", propriedade);
  for (auto _ : state) {
    plugin.EditarPropriedadeEspecial(0, n, estudo, &form);
    plugin.Posiciona(10, 10, 700, 600);
    plugin.Mostrar();
    platform::Application->ProcessMessages();
  }
  if (plugin.GetResultadoAbaEspecial(propriedade).Length() == 0) state.SkipWithError("nothing reached the editor");
  plugin.Finalizar();
}

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  benchmark::RegisterBenchmark("PlotPlane/OpenSpecialEditor100Records", AbrirCem)
      ->ArgName("axes")
      ->Arg(0)
      ->Arg(1)
      ->Unit(benchmark::kMillisecond);
  return orvbench::Run(argc, argv);
}
