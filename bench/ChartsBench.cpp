// The chart engine on 100,000 points:
// - a fifth-degree curve fit, as a series' fitted curve is refitted on every data update: the fit
//   itself (normal equations in one pass, the elimination, the coefficient of determination) and
//   the equation text; aims at under 10 ms;
// - the plot area's data update of a series of 100,000 rows in random order on two automatic
//   axes (rows without infinities chosen, sorted by the first axis, automatic ranges), reached
//   through ModificarSetup with no settings, which changes nothing else; aims at under 20 ms;
// - the content text of the same written and read back into the series; aims at under 200 ms;
// - the paint of one series with its line and marks on a 1000 x 700 off-screen plot area, for
//   1,000 to 1,000,000 points (100,000 within a frame, 16 ms), and with 100,000 points a zoom
//   step with its repaint, a rotation move with its repaint and the highlight search of one
//   mouse move, each within a frame. The plot area is on screen and every paint is counted: a
//   paint benchmark whose chart did not paint at every step fails, and so does the highlight
//   benchmark when a move over a point, after its timing, highlights nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "charts/engine/clAreaGrafica.h"
#include "charts/engine/clCurveFit.h"
#include "framework/Rounding.h"
#include "platform/Forms.h"
#include "tests/charts/support/PixelNoEixo.h"

namespace {

constexpr int kPontos = 100000;

void Dados(TVetor& x, TVetor& y) {
  x.SetLength(kPontos);
  y.SetLength(kPontos);
  for (int i = 0; i < kPontos; ++i) {
    const double t = -1 + 2.0 * i / (kPontos - 1);
    x[i] = t;
    y[i] = 0.5 - t + 2 * t * t * t - 0.25 * std::pow(t, 5) + 0.01 * std::sin(37.0 * i);
  }
}

void BM_AjusteGrau5(benchmark::State& state) {
  TVetor x, y;
  Dados(x, y);
  TCurveFit fit;
  fit.SetTipo(rtGrau5);
  for (auto _ : state) {
    fit.Interpolar(x, y);
    benchmark::DoNotOptimize(fit.Correlacao());
  }
  state.counters["R2"] = fit.Correlacao();
  state.SetLabel(fit.Polinomio());
}
BENCHMARK(BM_AjusteGrau5)->Unit(benchmark::kMillisecond);

// 100,000 rows (x, y) with x in a scrambled order (a linear congruential sequence) or rising (as
// runs send their iterations), y a function of x, and a few rows with an infinite coordinate
// that the plot leaves out.
TCubo Serie100k(bool pEmOrdem) {
  TMatriz linhas;
  linhas.SetLength(kPontos);
  std::uint32_t estado = 12345;
  for (int i = 0; i < kPontos; ++i) {
    estado = estado * 1664525u + 1013904223u;
    const double x = pEmOrdem ? i * 0.001 : estado / 4294967296.0 * 100;
    linhas[i] = TVetor{x, std::sin(x) * x};
  }
  for (int i = 0; i < kPontos; i += 10000) linhas[i][1] = HUGE_VAL;
  return TCubo{linhas};
}

struct AreaDeBench {
  platform::TForm form{nullptr};
  TAreaGrafica area{&form, 0, 0, 800, 600};
  explicit AreaDeBench(bool pEmOrdem) {
    area.AdicionarEixo(GerarEixo("X", "X", "", 0, 1, false, true, true));
    area.AdicionarEixo(GerarEixo("Y", "Y", "", 0, 1, false, true, true));
    area.AddSerie("S", Serie100k(pEmOrdem), "S");
  }
};

// range(0): 0 rows in scrambled order, 1 rising.
void BM_AtualizarDados100k(benchmark::State& state) {
  AreaDeBench b(state.range(0) == 1);
  for (auto _ : state) {
    b.area.ModificarSetup(TSetupData{});
    benchmark::DoNotOptimize(b.area.Serie[0].DadosPlotados.Length());
  }
  state.counters["plotados"] = b.area.Serie[0].DadosPlotados.Length();
}
BENCHMARK(BM_AtualizarDados100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ConteudoExportarImportar100k(benchmark::State& state) {
  AreaDeBench b(false);
  for (auto _ : state) {
    const TVetorStr texto = b.area.ExportarConteudo();
    b.area.ImportarConteudo(texto);
    benchmark::DoNotOptimize(texto.Length());
  }
  state.counters["linhas"] = b.area.ExportarConteudo().Length();
}
BENCHMARK(BM_ConteudoExportarImportar100k)->Unit(benchmark::kMillisecond);

// A plain chart type for the paint: margins of 40 pixels, axes 0 and 1 mapped linearly onto the
// inner rectangle (axis 1 upwards), drawing confined to it.
TAreaGrafica::TGanchos GanchosDePintura(TAreaGrafica* a) {
  TAreaGrafica::TGanchos g;
  g.fOnRePosicionarItens = [a] {
    TAreaGrafica::TMargens& m = a->Config.Margens;
    m.Esquerda = m.Topo = m.Direita = m.Fundo = 40;
    m.AreaUtilX = a->Largura() - 80;
    m.AreaUtilY = a->Altura() - 80;
  };
  g.fOnX = [a](TVetor p) {
    return a->Eixo.Empty() || p.Empty() ? 0 : PixelNoEixo(a->Eixo[0], p[0], 40, a->Config.Margens.AreaUtilX);
  };
  g.fOnY = [a](TVetor p) {
    const TAreaGrafica::TMargens& m = a->Config.Margens;
    return a->Eixo.Length() < 2 || p.Length() < 2 ? 0 : PixelNoEixo(a->Eixo[1], p[1], m.Topo + m.AreaUtilY, -m.AreaUtilY);
  };
  g.fOnGetAllowableArea = [a] {
    const TAreaGrafica::TMargens& m = a->Config.Margens;
    return platform::Rect(m.Esquerda, m.Topo, m.Esquerda + m.AreaUtilX, m.Topo + m.AreaUtilY);
  };
  return g;
}

class AreaDePintura : public TAreaGrafica {
 public:
  AreaDePintura(platform::TForm* pForm, int nPontos)
      : TAreaGrafica(pForm, 0, 0, 1000, 700, GanchosDePintura(this)) {
    fOnRePosicionarItens();  // a chart type lays itself out once whole
    AdicionarEixo(GerarEixo("X", "X", "", 0, 1, false, true, true));
    AdicionarEixo(GerarEixo("Y", "Y", "", 0, 1, false, true, true));
    TMatriz linhas;
    linhas.SetLength(nPontos);
    for (int i = 0; i < nPontos; ++i) {
      const double x = 100.0 * i / nPontos;
      linhas[i] = TVetor{x, std::sin(x) * x};
    }
    TSerie serie = GerarSerie("S", "S");
    serie.Valores = TCubo{linhas};
    AddSerie(serie);
    SetBotaoEsquerdoInteracao(beiZoom);
    // Every paint of the chart is counted, so that a benchmark can tell its paints happened.
    auto desenhar = fOnDesenharComplemento;
    fOnDesenharComplemento = [this, desenhar] {
      ++Pinturas;
      desenhar();
    };
    // On screen, and unthrottled: a control out of sight only owes its paint, and a throttled
    // one skips the paints that follow too closely.
    pForm->SetBounds(0, 0, 1000, 700);
    pForm->Show();
    SetDelayUpdateTela(0);
  }
  void Pintar() { Refresh(); }
  bool Destacado() const { return PontoDestacado.Destacado; }
  std::int64_t Pinturas = 0;
};

// Fails the benchmark unless the chart painted at least once every iteration.
void ConferirPinturas(benchmark::State& state, const AreaDePintura& pArea, std::int64_t pAntes) {
  const double porPasso = double(pArea.Pinturas - pAntes) / double(state.iterations());
  state.counters["pinturas/passo"] = porPasso;
  if (porPasso < 1) state.SkipWithError("the chart did not paint at every step");
}

void BM_Pintar(benchmark::State& state) {
  platform::TForm form{nullptr};
  AreaDePintura area(&form, static_cast<int>(state.range(0)));
  const std::int64_t antes = area.Pinturas;
  for (auto _ : state) area.Pintar();
  ConferirPinturas(state, area, antes);
}
BENCHMARK(BM_Pintar)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A zoom to the middle half of the range shown, then the repaint; the zoom is taken back outside
// the timing.
void BM_ZoomPasso100k(benchmark::State& state) {
  platform::TForm form{nullptr};
  AreaDePintura area(&form, kPontos);
  const std::int64_t antes = area.Pinturas;
  for (auto _ : state) {
    area.ZoomSelecionado(290, 200, 710, 500);
    area.Pintar();
    state.PauseTiming();
    for (TEixo& eixo : area.Eixo) eixo.ZoomAtivado = false;
    state.ResumeTiming();
  }
  ConferirPinturas(state, area, antes);
}
BENCHMARK(BM_ZoomPasso100k)->Unit(benchmark::kMillisecond);

// One mouse move with the left button held in a rotation drag: the new angles and the repaint.
void BM_RotacaoMovimento100k(benchmark::State& state) {
  platform::TForm form{nullptr};
  AreaDePintura area(&form, kPontos);
  area.SetBotaoEsquerdoInteracao(beiRotation);
  area.fOnMouseDown(nullptr, platform::mbLeft, platform::ssLeft, 500, 350);
  int x = 500;
  const std::int64_t antes = area.Pinturas;
  for (auto _ : state) area.fOnMouseMove(nullptr, platform::ssLeft, x = (x == 500 ? 510 : 500), 350);
  ConferirPinturas(state, area, antes);
}
BENCHMARK(BM_RotacaoMovimento100k)->Unit(benchmark::kMillisecond);

// One mouse move without a button over a place no point is near: every row is tested. The moves
// must reach the search: one over a point, after the timing, must highlight it.
void BM_DestaqueMovimento100k(benchmark::State& state) {
  platform::TForm form{nullptr};
  AreaDePintura area(&form, kPontos);
  int y = 45;
  for (auto _ : state) area.fOnMouseMove(nullptr, 0, 990, y = (y == 45 ? 46 : 45));
  const bool nenhumPerto = !area.Destacado();
  const double x = 50, altura = area.Config.Margens.AreaUtilY;
  const int px = static_cast<int>(std::lround(PixelNoEixo(area.Eixo[0], x, 40, area.Config.Margens.AreaUtilX)));
  const int py = static_cast<int>(std::lround(PixelNoEixo(area.Eixo[1], std::sin(x) * x, 40 + altura, -altura)));
  area.fOnMouseMove(nullptr, 0, px, py);
  if (!nenhumPerto || !area.Destacado()) state.SkipWithError("the mouse moves did not search the rows for a highlight");
}
BENCHMARK(BM_DestaqueMovimento100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
