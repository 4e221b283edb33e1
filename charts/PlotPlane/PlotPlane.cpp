// PlotPlane ("Grafico\PlotPlane.dll"): the x-y chart. It registers the tool "PlotPlane" with two
// axes and one series whose fitted curves are allowed, and shows its data in a planar plot area
// (TGrafico2D); everything else is the generic chart plug-in's.
#include "charts/plugin/clGrafico2D.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace PlotPlane {

constexpr const char* kID = "PlotPlane";
constexpr const char* kDescricao = "Gráfico 2D";

class TCustomDLLGrafico : public TCustomDLLGraficoGenerico {
  ORV_CLASSE(TCustomDLLGrafico)
  ~TCustomDLLGrafico() override { LiberarArea(); }

  void Padrao() override {
    AdicionarFerramenta(kID, std::string(kID) + ".dll", "Grafico", "Saida", "Grafico", "Grafico", kDescricao, "Não");
    Setup.AdicionarPropriedade(kID, "Formatacao", "Formatacao", GerarFormatacaoPadrao(kDescricao), itEspecial);
    Setup.AdicionarPropriedade(kID, "Eixos", "Eixos", GerarEixosPadroes(2), itEspecial);
    Setup.AdicionarPropriedade(kID, "Series", "Series", GerarSeriesPadroes(1, true), itEspecialPlus);
    AdicionarComandosFerramenta(kID, "icon", kDescricao, "Edição do Gráfico");
  }

  // The plot area is made once, on the parent handed to Iniciar, with the client's handlers.
  void PrepararGrafico() override {
    if (Grafico2D) return;
    Grafico2D = new TGrafico2D(Parente(), 0, 0, 0, 0);
    CopiarEventos(*this, *Grafico2D);
    PrepararGraficoInterno(kID, &Grafico2D);
  }

  void Finalizar() override {
    LiberarArea();
    FinalizaGraficoGenerico();
  }

 protected:
  TGrafico2D* Grafico2D = nullptr;

 private:
  void LiberarArea() {
    delete Grafico2D;
    Grafico2D = nullptr;
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoGenerico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotPlane

ORV_DLLFUNC(PlotPlane::TCustomDLLGrafico)
