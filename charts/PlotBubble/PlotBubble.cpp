// PlotBubble ("Grafico\PlotBubble.dll"): the bubble chart. It registers the tool "PlotBubble" with
// three axes, one series without fitted curves and the bubble sizes "RaioMinimo" 4 and
// "RaioMaximo" 20, and shows its data in a TGraficoBolha that takes those sizes from the tool's
// item; everything else is the generic chart plug-in's.
#include "charts/PlotBubble/clGraficoBolha.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace PlotBubble {

constexpr const char* kID = "PlotBubble";
constexpr const char* kDescricao = "Gráfico Bolha";

class TCustomDLLGrafico : public TCustomDLLGraficoGenerico {
  ORV_CLASSE(TCustomDLLGrafico)
  ~TCustomDLLGrafico() override { LiberarArea(); }

  void Padrao() override {
    AdicionarFerramenta(kID, std::string(kID) + ".dll", "Grafico", "Saida", "Grafico", "Grafico", kDescricao, "Não");
    Setup.AdicionarPropriedade(kID, "Formatacao", "Formatacao", GerarFormatacaoPadrao(kDescricao), itEspecial);
    Setup.AdicionarPropriedade(kID, "Eixos", "Eixos", GerarEixosPadroes(3), itEspecial);
    Setup.AdicionarPropriedade(kID, "Series", "Series", GerarSeriesPadroes(1, false), itEspecialPlus);
    Setup.AdicionarPropriedade(kID, "RaioMinimo", "Raio Mínimo", TVetorStr{"4"}, itReal);
    Setup.AdicionarPropriedade(kID, "RaioMaximo", "Raio Máximo", TVetorStr{"20"}, itReal);
    AdicionarComandosFerramenta(kID, "icon", kDescricao, "Edição do Gráfico");
  }

  // The plot area is made once, on the parent handed to Iniciar, with the tool item's bubble
  // sizes and the client's handlers.
  void PrepararGrafico() override {
    if (GraficoBolha) return;
    GraficoBolha = new TGraficoBolha(Parente(), 0, 0, 0, 0);
    TransferirConfiguracaoToObjeto(kID, *GraficoBolha);
    CopiarEventos(*this, *GraficoBolha);
    PrepararGraficoInterno(kID, &GraficoBolha);
  }

  void Finalizar() override {
    LiberarArea();
    FinalizaGraficoGenerico();
  }

 protected:
  TGraficoBolha* GraficoBolha = nullptr;

 private:
  void LiberarArea() {
    delete GraficoBolha;
    GraficoBolha = nullptr;
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoGenerico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotBubble

ORV_DLLFUNC(PlotBubble::TCustomDLLGrafico)
