#pragma once
// TGraficoParalelo: the plot area of the parallel-coordinates chart (PlotRails). One vertical
// axis per quantity, evenly spaced from the left edge of the inner rectangle to its right edge
// (a single axis stands in the middle), each with its labels, ticks and its title above it.
// Every data row is a polyline through its values on the axes, drawn only when every value lies
// within its axis; the mouse picks a polyline out by its sides, and the highlighted one is drawn
// a pen width thicker. No background, grid, zoom or rotation.

#include "charts/engine/clAreaGrafica.h"
#include "platform/Types.h"

namespace PlotRails {

class TGraficoParalelo : public TAreaGrafica {
  ORV_CLASSE(TGraficoParalelo)
  TGraficoParalelo(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  // The pixel of value pValor on axis pEixo.
  static platform::TPoint Projetar(const TAreaGrafica& pArea, int pEixo, double pValor);

 private:
  static TGanchos Ganchos(TGraficoParalelo* pArea);
  void Layout();
  void PlotarTitulos();
  bool PlotarPolilinha(const TVetor& P, const TCaneta& pCaneta);
  void PlotarPontoDestacado();
};

}  // namespace PlotRails
