// PlotRails ("Grafico\PlotRails.dll"): the parallel-coordinates chart. Its tool "PlotRails" has
// three axes (edited with their edit bar) and one series without fitted curves; its plot area is
// a TGraficoParalelo.
#include "charts/PlotRails/clGraficoParalelo.h"
#include "charts/plugin/clGraficoTipo.h"
#include "framework/RttiRegistro.h"

namespace PlotRails {

class TCustomDLLGrafico : public TCustomDLLGraficoTipo {
  ORV_CLASSE(TCustomDLLGrafico)
  TCustomDLLGrafico()
      : TCustomDLLGraficoTipo(
            {"PlotRails", "Gráfico Barras Paralelas", 3, itEspecialPlus},
            [](platform::TWinControl* p) -> TAreaGrafica* { return new TGraficoParalelo(p, 0, 0, 0, 0); }) {}
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoTipo>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotRails

ORV_DLLFUNC(PlotRails::TCustomDLLGrafico)
