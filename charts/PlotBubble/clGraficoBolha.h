#pragma once
// TGraficoBolha: the plot area of the bubble chart (PlotBubble). It is the planar chart (frame,
// layout and projection of axes 0 and 1, zoom by dragging, series kept inside the frame) whose
// points are circles sized by the row's value on axis 2: RaioMinimo at that axis's minimum,
// RaioMaximo at its maximum, linear in between and beyond (nothing is clamped). Axis 2 is not
// drawn. A chart with fewer than three axes, or an empty range on axis 2, draws every bubble at
// RaioMinimo. The highlighted point gets the planar guide lines and is drawn again as its bubble,
// at the same size.

#include "charts/engine/clAreaGrafica.h"

namespace PlotBubble {

class TGraficoBolha : public TAreaGrafica {
  ORV_CLASSE(TGraficoBolha)
  TGraficoBolha(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  // Published: the bubble sizes at the ends of axis 2 (the tool item gives 4 and 20).
  double RaioMinimo = 0;
  double RaioMaximo = 0;

  // The bubble size of data row P (the mark size, rounded).
  int TamanhoBolha(const TVetor& P) const;

 private:
  static TGanchos Ganchos(TGraficoBolha* pArea);
  // The row drawn as a circle of its size in the mark's colours and fill.
  bool DesenharBolha(const TVetor& P, const TMarca& pMarca);
  void PlotarPontoDestacado();
};

}  // namespace PlotBubble
