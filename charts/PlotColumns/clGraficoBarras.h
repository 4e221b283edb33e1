#pragma once
// TGraficoBarras: the plot area of the bar chart (PlotColumns). It frames the groups of columns
// that the plot area lays out and draws from its bars with the planar chart's projection, frame,
// grid and titles, but writes no tick labels and draws no tick marks of its own (the bars write
// their group labels and values), so its left margin is as narrow as its right one. A hovered
// column is highlighted by drawing every other column white.

#include "charts/engine/clAreaGrafica.h"

namespace PlotColumns {

class TGraficoBarras : public TAreaGrafica {
  ORV_CLASSE(TGraficoBarras)
  TGraficoBarras(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

 private:
  static TGanchos Ganchos(TGraficoBarras* pArea);
  // The frame again over the old picture, every column white and without labels, then the
  // hovered column (bar, group) in its colour with its labels.
  void DestacarColuna();
};

}  // namespace PlotColumns
