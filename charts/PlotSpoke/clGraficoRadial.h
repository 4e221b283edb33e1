#pragma once
// TGraficoRadial: the plot area of the radial chart (PlotSpoke). One spoke per axis leaves the
// centre of the inner rectangle (every axis's minimum) towards the ellipse that touches it (its
// maximum); spoke k points at 360° (k + 1) / N counter-clockwise from the right, so the last one
// points right. From three axes on a web joins the spokes' major ticks. Every data row is a
// closed polygon through its values on the spokes, drawn only when every value lies within its
// axis; the mouse picks a polygon out by its sides, and the highlighted one is drawn a pen width
// thicker. No zoom or rotation by dragging.

#include "charts/engine/clAreaGrafica.h"
#include "platform/Types.h"

namespace PlotSpoke {

class TGraficoRadial : public TAreaGrafica {
  ORV_CLASSE(TGraficoRadial)
  TGraficoRadial(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  // The pixel of value pValor on spoke pEixo.
  static platform::TPoint Projetar(const TAreaGrafica& pArea, int pEixo, double pValor);

 private:
  static TGanchos Ganchos(TGraficoRadial* pArea);
  void Layout();
  void PlotarTeia();
  void PlotarTitulos();
  bool PlotarPoligono(const TVetor& P, const TCaneta& pCaneta);
  void PlotarPontoDestacado();
};

}  // namespace PlotSpoke
