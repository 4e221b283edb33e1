// PlotLine ("Grafico\PlotLine.dll"): the one-axis chart. Its tool "PlotLine" has one axis and one
// series without fitted curves; its plot area is a TGrafico1D.
#include "charts/PlotLine/clGrafico1D.h"
#include "charts/plugin/clGraficoTipo.h"
#include "framework/RttiRegistro.h"

namespace PlotLine {

class TCustomDLLGrafico : public TCustomDLLGraficoTipo {
  ORV_CLASSE(TCustomDLLGrafico)
  TCustomDLLGrafico()
      : TCustomDLLGraficoTipo({"PlotLine", "Gráfico 1D", 1, itEspecial},
                              [](platform::TWinControl* p) -> TAreaGrafica* { return new TGrafico1D(p, 0, 0, 0, 0); }) {
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoTipo>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotLine

ORV_DLLFUNC(PlotLine::TCustomDLLGrafico)
