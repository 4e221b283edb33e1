#pragma once
// TGrafico2D: the plot area of the x-y chart (PlotPlane). Through the plot area's hooks it lays
// out the margins around the inner plotting rectangle, projects data to pixels (axis 0 to the
// right, axis 1 upwards) and draws the chart's frame: background, frame lines, grid, tick labels,
// tick marks, axis titles and the highlighted point. The plot area draws series, bars, limit
// lines and fitted curves itself. The bar and bubble charts reuse these handlers
// (GanchosPlanares, LayoutPlanar).
//
// An axis whose visible range is empty or whose tick spacing (MarcasMaior or MarcasMenor) is not
// positive draws no grid line, label or tick, and its values project to the axis start: nothing
// divides by zero.

#include "charts/engine/clAreaGrafica.h"

class TGrafico2D : public TAreaGrafica {
  ORV_CLASSE(TGrafico2D)
  // With AllowRegressao, a left-button drag zooming, and series kept inside the inner rectangle.
  TGrafico2D(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  // The planar handlers of pArea: projection (OnX, OnY), layout (OnRePosicionarItens), the frame
  // hooks (OnPlotarBase, OnPlotarEixos, OnPlotarGrids, OnPlotarValores, OnPlotarMarcas,
  // OnPlotarTitulos) and the inner rectangle as the allowed area (OnGetAllowableArea).
  static TGanchos GanchosPlanares(TAreaGrafica* pArea);
  // The planar layout: view angles reset, then (with axes) the margins from the label and title
  // sizes and a repaint. pEsquerdaComoDireita gives the left margin the right one's narrow value
  // (the bar chart, which writes no labels on its vertical axis).
  static void LayoutPlanar(TAreaGrafica& pArea, bool pEsquerdaComoDireita);

 private:
  static TGanchos Ganchos(TGrafico2D* pArea);
  void PlotarPontoDestacado();
};
