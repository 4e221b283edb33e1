/*
 * Turns the planar chart area into a bar chart. Ganchos takes the planar hooks, replaces those for
 * layout and highlight and empties those for values and marks; the constructor then runs the
 * layout hook once. A highlight repaints the chart stage by stage, then the bars, then the chosen
 * bar, so that it lies on top.
 */
#include "charts/PlotColumns/clGraficoBarras.h"

#include "charts/plugin/clGrafico2D.h"
#include "framework/RttiRegistro.h"
#include "framework/Rounding.h"

namespace PlotColumns {

TClass TGraficoBarras::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoBarras, TAreaGrafica>("TGraficoBarras").Montar();
  return &info;
}

TGraficoBarras::TGraficoBarras(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TAreaGrafica(pParente, pLeft, pTop, pLargura, pAltura, Ganchos(this)) {
  fOnRePosicionarItens();  // once the chart is whole (the area's constructor leaves the layout to it)
}

TAreaGrafica::TGanchos TGraficoBarras::Ganchos(TGraficoBarras* pArea) {
  TGanchos g = TGrafico2D::GanchosPlanares(pArea);
  g.fOnRePosicionarItens = [pArea] { TGrafico2D::LayoutPlanar(*pArea, true); };
  g.fOnPlotarValores = {};
  g.fOnPlotarMarcas = {};
  g.fOnPlotarPontoDestacado = [pArea] { pArea->DestacarColuna(); };
  return g;
}

void TGraficoBarras::DestacarColuna() {
  const TVetor P = PontoDestacado.P;
  // Both P[0] and P[1] are read below.
  if (P.Length() < 2) return;
  // Each hook is tested before its call, since Ganchos leaves two of them empty.
  for (EOnPlotar* estagio :
       {&fOnPlotarBase, &fOnPlotarGrids, &fOnPlotarEixos, &fOnPlotarMarcas, &fOnPlotarValores, &fOnPlotarTitulos})
    if (*estagio) (*estagio)();
  DesenharBarras(true);
  DesenharBarra(RoundToInt(P[0]), RoundToInt(P[1]), false, true);
}

}  // namespace PlotColumns
