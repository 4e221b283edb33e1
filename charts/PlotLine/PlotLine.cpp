// PlotLine ("Grafico\PlotLine.dll"): the one-axis chart. It registers the tool "PlotLine" with one
// axis and one series without fitted curves, and shows its data on the single axis of a
// TGrafico1D; everything else is the generic chart plug-in's.
#include "charts/PlotLine/clGrafico1D.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace PlotLine {

constexpr const char* kID = "PlotLine";
constexpr const char* kDescricao = "Gráfico 1D";

class TCustomDLLGrafico : public TCustomDLLGraficoGenerico {
  ORV_CLASSE(TCustomDLLGrafico)
  ~TCustomDLLGrafico() override { LiberarArea(); }

  void Padrao() override {
    AdicionarFerramenta(kID, std::string(kID) + ".dll", "Grafico", "Saida", "Grafico", "Grafico", kDescricao, "Não");
    Setup.AdicionarPropriedade(kID, "Formatacao", "Formatacao", GerarFormatacaoPadrao(kDescricao), itEspecial);
    Setup.AdicionarPropriedade(kID, "Eixos", "Eixos", GerarEixosPadroes(1), itEspecial);
    Setup.AdicionarPropriedade(kID, "Series", "Series", GerarSeriesPadroes(1, false), itEspecialPlus);
    AdicionarComandosFerramenta(kID, "icon", kDescricao, "Edição do Gráfico");
  }

  // The plot area is made once, on the parent handed to Iniciar, with the client's handlers.
  void PrepararGrafico() override {
    if (Grafico1D) return;
    Grafico1D = new TGrafico1D(Parente(), 0, 0, 0, 0);
    CopiarEventos(*this, *Grafico1D);
    PrepararGraficoInterno(kID, &Grafico1D);
  }

  void Finalizar() override {
    LiberarArea();
    FinalizaGraficoGenerico();
  }

 protected:
  TGrafico1D* Grafico1D = nullptr;

 private:
  void LiberarArea() {
    delete Grafico1D;
    Grafico1D = nullptr;
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoGenerico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotLine

ORV_DLLFUNC(PlotLine::TCustomDLLGrafico)
