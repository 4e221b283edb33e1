#pragma once
// TGrafico1D: the plot area of the one-axis chart (PlotLine). A single horizontal axis runs
// across the middle of the control, with end caps, tick labels under it, tick marks above it and
// its title; every data row is placed by its value on axis 0 (the planar chart's horizontal
// projection). A left drag zooms; rows outside the axis are cut at its ends; a highlighted row's
// mark grows by 2.

#include "charts/engine/clAreaGrafica.h"

namespace PlotLine {

class TGrafico1D : public TAreaGrafica {
  ORV_CLASSE(TGrafico1D)
  TGrafico1D(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

 private:
  static TGanchos Ganchos(TGrafico1D* pArea);
  void Layout();
  int X(const TVetor& p);
  int Y(const TVetor& p);
  // The axis's middle line, where every point lies at the reset view.
  int LinhaMedia() { return GetYAdimensional(TVetor{0.0}); }
  void PlotarEixos();
  void PlotarTampas();
  void PlotarValores();
  void PlotarMarcas();
  void PlotarTitulos();
  void PlotarPontoDestacado();
  platform::TRect AreaPermitida();
};

}  // namespace PlotLine
