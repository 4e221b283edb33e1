// The chart types that draw every row as a figure of its own, through the chart contract and
// loaded from a program folder (bench/ProgramaGrafico.h) as a run monitor loads them, painting
// into a 1000 x 700 chart off screen; each aims at one frame (16 ms):
// - PlotCube: one move of a rotation drag over a series of 100,000 rows (the tool's default
//   series: a line and square marks), the turned box painted within the move;
// - PlotRails: the paint of 10,000 rows over 8 axes, and one mouse move whose hit test runs over
//   all those rows without finding one (the worst case: no row stops the search).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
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
#include "platform/InputSimulation.h"

namespace {

// One chart library loaded and its chart prepared on a shown form, with the tool's default item
// whose axes are replaced by pEixos.
class Grafico {
 public:
  Grafico(const std::string& pBiblioteca, const std::string& pID, const TVetorEixo& pEixos)
      : programa(pBiblioteca), carregador(CaminhoDLL(pBiblioteca)) {
    form.SetBounds(0, 0, 1020, 720);
    form.Show();
    plugin = &dynamic_cast<TDllGrafico&>(*carregador.DllBase);
    TSetupItem item = plugin->Setup.GetItemTipo(pID, 1);
    item.SetPropriedadeValor("Eixos", TMegaValue("tpGrafico.TEixo").ExportarArray(pEixos));
    // The default series (black line and square marks), fed by the group "F".
    TSerie serie = GerarSerie("Serie1", "F");
    serie.nSerie = "F";
    item.SetPropriedadeValor("Series", TMegaValue("tpGrafico.TSerie").ExportarArray(TVetorSerie{serie}));
    plugin->Iniciar(&form, item);
    plugin->PrepararGrafico();
    plugin->Posiciona(0, 0, 1000, 700);
    plugin->Mostrar();
    area = dynamic_cast<TAreaGrafica*>(plugin->ControleGeralAtual()->ControleAtual());
    // Every paint passes the axes hook once: counted, to show the picture is painted in the timing.
    const TAreaGrafica::EOnPlotar eixos = area->fOnPlotarEixos;
    area->fOnPlotarEixos = [this, eixos] {
      ++pinturas;
      if (eixos) eixos();
    };
  }
  ~Grafico() { plugin->Finalizar(); }
  platform::TControl& Imagem() { return *area->Janela()->Controls(0); }

  const orvbench::ProgramaGrafico programa;
  platform::TForm form{nullptr};
  TBaseDLL carregador;
  TDllGrafico* plugin = nullptr;
  TAreaGrafica* area = nullptr;
  int pinturas = 0;

 private:
  static std::string CaminhoDLL(std::string caminho) {
    for (char& c : caminho)
      if (c == '/') c = '\\';
    return caminho;
  }
};

TEixo Eixo(int i) {
  const std::string id = "Eixo" + std::to_string(i + 1);
  return GerarEixo(id, id, "", 0, 10, false, false, false);
}

// A trajectory through the box that advances along axis 0, as a series keeps its rows.
TCubo Trajetoria(int n) {
  TMatriz linhas;
  linhas.SetLength(n);
  for (int i = 0; i < n; ++i) {
    const double x = 10.0 * i / (n - 1);
    linhas[i] = TVetor{x, 5 + 4 * std::sin(3 * x), 5 + 4 * std::cos(2 * x)};
  }
  return TCubo{linhas};
}

// Rows of values spread over the axes' ranges (a fixed linear congruential sequence).
TCubo Linhas(int n, int nEixos) {
  std::uint32_t semente = 12345;
  TMatriz linhas;
  linhas.SetLength(n);
  for (int i = 0; i < n; ++i) {
    linhas[i].SetLength(nEixos);
    for (int k = 0; k < nEixos; ++k) {
      semente = semente * 1664525u + 1013904223u;
      linhas[i][k] = 10.0 * (semente >> 8) / double(1u << 24);
    }
  }
  return TCubo{linhas};
}

void BM_PlotCubeRotacao100k(benchmark::State& state) {
  Grafico g("Grafico/PlotCube.dll", "PlotCube", TVetorEixo{Eixo(0), Eixo(1), Eixo(2)});
  g.plugin->PlotarGrafico("F", Trajetoria(100000));
  g.area->ConcluirDadosPlotados();
  state.counters["rows"] = g.area->Serie[0].DadosPlotados.Length();
  platform::SimulateMouseDown(g.Imagem(), 400, 300);
  int passo = 0;
  g.pinturas = 0;
  for (auto _ : state) {
    ++passo;
    platform::SimulateMouseMove(g.Imagem(), 400 + passo % 100, 300 + passo % 37, platform::ssLeft);
  }
  platform::SimulateMouseUp(g.Imagem(), 400, 300);
  state.counters["paints"] = benchmark::Counter(g.pinturas, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlotCubeRotacao100k)->Unit(benchmark::kMillisecond);

// PlotRails with 10,000 rows over 8 axes.
std::unique_ptr<Grafico> Paralelo10k(benchmark::State& state) {
  TVetorEixo eixos;
  for (int k = 0; k < 8; ++k) eixos.Append(Eixo(k));
  auto g = std::make_unique<Grafico>("Grafico/PlotRails.dll", "PlotRails", eixos);
  g->plugin->PlotarGrafico("F", Linhas(10000, 8));
  g->area->ConcluirDadosPlotados();
  state.counters["rows"] = g->area->Serie[0].DadosPlotados.Length();
  return g;
}

void BM_PlotRailsPintura10kSobre8Eixos(benchmark::State& state) {
  const std::unique_ptr<Grafico> g = Paralelo10k(state);
  g->pinturas = 0;
  for (auto _ : state) g->area->Refresh();
  state.counters["paints"] = benchmark::Counter(g->pinturas, benchmark::Counter::kAvgIterations);
}
// The frame is the wall time; the processor time is the whole process's, so the threads that
// draw the lines' bands are counted too.
BENCHMARK(BM_PlotRailsPintura10kSobre8Eixos)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_PlotRailsMouse10kSobre8Eixos(benchmark::State& state) {
  const std::unique_ptr<Grafico> g = Paralelo10k(state);
  g->area->Refresh();
  // Left of axis 0, where no polyline passes: every row is tested.
  int passo = 0;
  for (auto _ : state) platform::SimulateMouseMove(g->Imagem(), 20 + ++passo % 2, 300);
  state.counters["hint"] = g->Imagem().ShowHint();
}
BENCHMARK(BM_PlotRailsMouse10kSobre8Eixos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
