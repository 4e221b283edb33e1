// PlotCube ("Grafico\PlotCube.dll"): the three-dimensional chart. Its tool "PlotCube" has three
// axes and one series without fitted curves; its plot area is a TGrafico3D.
#include "charts/PlotCube/clGrafico3D.h"
#include "charts/plugin/clGraficoTipo.h"
#include "framework/RttiRegistro.h"

namespace PlotCube {

class TCustomDLLGrafico : public TCustomDLLGraficoTipo {
  ORV_CLASSE(TCustomDLLGrafico)
  TCustomDLLGrafico()
      : TCustomDLLGraficoTipo({"PlotCube", "Gráfico 3D", 3, itEspecial},
                              [](platform::TWinControl* p) -> TAreaGrafica* { return new TGrafico3D(p, 0, 0, 0, 0); }) {
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoTipo>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotCube

ORV_DLLFUNC(PlotCube::TCustomDLLGrafico)
