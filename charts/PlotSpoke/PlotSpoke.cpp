// PlotSpoke ("Grafico\PlotSpoke.dll"): the radial chart. Its tool "PlotSpoke" has three axes
// (edited with their edit bar) and one series without fitted curves; its plot area is a
// TGraficoRadial.
#include "charts/PlotSpoke/clGraficoRadial.h"
#include "charts/plugin/clGraficoTipo.h"
#include "framework/RttiRegistro.h"

namespace PlotSpoke {

class TCustomDLLGrafico : public TCustomDLLGraficoTipo {
  ORV_CLASSE(TCustomDLLGrafico)
  TCustomDLLGrafico()
      : TCustomDLLGraficoTipo(
            {"PlotSpoke", "Gráfico Radial", 3, itEspecialPlus},
            [](platform::TWinControl* p) -> TAreaGrafica* { return new TGraficoRadial(p, 0, 0, 0, 0); }) {}
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoTipo>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotSpoke

ORV_DLLFUNC(PlotSpoke::TCustomDLLGrafico)
