// PlotPlane (through the chart contract, loaded from a program folder as the monitors load it):
// PlotarGrafico of 1,000 new rows onto a series of 100,000, up to the painted picture, as a run
// monitor does at every iteration; aims at under 50 ms. The chart host is the recording stand-in
// of the tests (bench/ProgramaGrafico.h). The series is put back to its 100,000 rows outside the
// timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "bench/ProgramaGrafico.h"
#include "charts/contract/clDllGrafico.h"
#include "charts/engine/clAreaGrafica.h"
#include "framework/clPropriedades.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"

namespace {

const std::string kGrupo = "F";  // the series group the data go to

TCubo Linhas(int n, int inicio) {
  TMatriz linhas;
  linhas.SetLength(n);
  for (int i = 0; i < n; ++i) {
    const double x = 0.001 * (inicio + i);
    linhas[i] = TVetor{x, std::sin(x) * x};
  }
  return TCubo{linhas};
}

void BM_PlotarGrafico1000Sobre100k(benchmark::State& state) {
  {
    const orvbench::ProgramaGrafico programa("Grafico/PlotPlane.dll");
    platform::TForm form{nullptr};
    form.SetBounds(0, 0, 1020, 720);
    form.Show();
    TBaseDLL carregador("Grafico\\PlotPlane.dll");
    TDllGrafico& plugin = dynamic_cast<TDllGrafico&>(*carregador.DllBase);
    // One series of group "F" with its line and marks.
    TSetupItem item = plugin.Setup.GetItemTipo("PlotPlane", 1);
    TVetorSerie series;
    TSerie serie = GerarSerie("Serie1", kGrupo);
    serie.nSerie = kGrupo;
    serie.Linha = GerarLinha(true, 0xC00000, pw1, platform::psSolid);
    serie.Marca = GerarMarca(true, platform::bsSolid, 0xC00000, 0xC00000, msQuadrado, 3);
    series.Append(serie);
    item.SetPropriedadeValor("Series", TMegaValue("tpGrafico.TSerie").ExportarArray(series));
    plugin.Iniciar(&form, item);
    plugin.PrepararGrafico();
    plugin.Posiciona(0, 0, 1000, 700);
    plugin.Mostrar();
    auto* area = dynamic_cast<TAreaGrafica*>(plugin.ControleGeralAtual()->ControleAtual());
    // Every paint of the chart passes its background hook once: counted, to show the picture
    // is painted within the timing.
    int pinturas = 0;
    if (area) {
      const TAreaGrafica::EOnPlotar base = area->fOnPlotarBase;
      area->fOnPlotarBase = [&pinturas, base] {
        ++pinturas;
        if (base) base();
      };
    }
    const TCubo inicial = Linhas(100000, 0);
    const TCubo novas = Linhas(1000, 100000);
    for (auto _ : state) {
      state.PauseTiming();
      plugin.Acao(TVetorStr{kGrupo}, acSerieSubstituirDadosGrupo, const_cast<TCubo*>(&inicial));
      pinturas = 0;
      state.ResumeTiming();
      plugin.PlotarGrafico(kGrupo, novas);
    }
    state.counters["paints"] = pinturas;
    plugin.Finalizar();
  }
}
BENCHMARK(BM_PlotarGrafico1000Sobre100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
