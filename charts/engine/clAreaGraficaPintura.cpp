// TAreaGrafica: painting in its stages, and what painting keeps beside the data: the bar heights
// and rectangles, the fitted curves of the series and the highlighted point. The stages are the
// chart type's hooks; the bars, curves and highlight are kept minimal here and grow with the
// drawing of bars, fitted curves and mouse highlighting.
#include "charts/engine/clAreaGrafica.h"

#include "charts/engine/clCurveFit.h"

void TAreaGrafica::DesenharGrafico() {
  for (EOnPlotar* estagio : {&fOnPlotarBase, &fOnPlotarGrids, &fOnPlotarEixos, &fOnPlotarMarcas, &fOnPlotarValores,
                             &fOnPlotarTitulos})
    if (*estagio) (*estagio)();
}

// The bars' plotted values as given; the scaling to the bar formatting's range comes with the
// bar drawing.
void TAreaGrafica::NormalizarBarras() {
  for (TBarra& barra : Barra) barra.ValoresPlotados = barra.Valores.Clone();
  PosicionarBarras();
}

// One empty rectangle row per bar until the bar layout places them.
void TAreaGrafica::PosicionarBarras() {
  BarrasPosition = {};
  BarrasPosition.SetLength(Barra.Length());
}

// One slot per series, without a curve until the fitted curves are drawn.
void TAreaGrafica::RevisarRegressoes() {
  LiberarRegressoes();
  Regressoes.SetLength(Serie.Length());
}

void TAreaGrafica::LiberarRegressoes() {
  for (TCurveFit*& regressao : Regressoes) {
    delete regressao;
    regressao = nullptr;
  }
  Regressoes = {};
}

void TAreaGrafica::LimparDestaque() {
  PontoDestacado = TPontoDestacado{};
}
