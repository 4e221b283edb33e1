// PlotBubble ("Grafico\PlotBubble.dll"): the bubble chart. Its tool "PlotBubble" has three axes,
// one series without fitted curves and the bubble sizes "RaioMinimo" 4 and "RaioMaximo" 20; its
// plot area is a TGraficoBolha that takes those sizes from the tool's item.
#include "charts/PlotBubble/clGraficoBolha.h"
#include "charts/plugin/clGraficoTipo.h"
#include "framework/RttiRegistro.h"

namespace PlotBubble {

class TCustomDLLGrafico : public TCustomDLLGraficoTipo {
  ORV_CLASSE(TCustomDLLGrafico)
  TCustomDLLGrafico()
      : TCustomDLLGraficoTipo(
            {"PlotBubble", "Gráfico Bolha", 3, itEspecial},
            [](platform::TWinControl* p) -> TAreaGrafica* { return new TGraficoBolha(p, 0, 0, 0, 0); }) {}

 protected:
  void AdicionarPropriedadesTipo() override {
    Setup.AdicionarPropriedade(Tipo.ID, "RaioMinimo", "Raio Mínimo", TVetorStr{"4"}, itReal);
    Setup.AdicionarPropriedade(Tipo.ID, "RaioMaximo", "Raio Máximo", TVetorStr{"20"}, itReal);
  }
  // The tool item's values into the area's published properties of the same name.
  void ConfigurarArea(TAreaGrafica& pArea) override { TransferirConfiguracaoToObjeto(Tipo.ID, pArea); }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoTipo>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotBubble

ORV_DLLFUNC(PlotBubble::TCustomDLLGrafico)
