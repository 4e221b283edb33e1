// PlotRails ("Grafico\PlotRails.dll"): the parallel-coordinates chart. It registers the tool
// "PlotRails" with three axes (edited with their edit bar) and one series without fitted curves,
// and shows its data as polylines across the axes of a TGraficoParalelo; everything else is the
// generic chart plug-in's.
#include "charts/PlotRails/clGraficoParalelo.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace PlotRails {

constexpr const char* kID = "PlotRails";
constexpr const char* kDescricao = "Gráfico Barras Paralelas";

class TCustomDLLGrafico : public TCustomDLLGraficoGenerico {
  ORV_CLASSE(TCustomDLLGrafico)
  ~TCustomDLLGrafico() override { LiberarArea(); }

  void Padrao() override {
    AdicionarFerramenta(kID, std::string(kID) + ".dll", "Grafico", "Saida", "Grafico", "Grafico", kDescricao, "Não");
    Setup.AdicionarPropriedade(kID, "Formatacao", "Formatacao", GerarFormatacaoPadrao(kDescricao), itEspecial);
    Setup.AdicionarPropriedade(kID, "Eixos", "Eixos", GerarEixosPadroes(3), itEspecialPlus);
    Setup.AdicionarPropriedade(kID, "Series", "Series", GerarSeriesPadroes(1, false), itEspecialPlus);
    AdicionarComandosFerramenta(kID, "icon", kDescricao, "Edição do Gráfico");
  }

  // The plot area is made once, on the parent handed to Iniciar, with the client's handlers.
  void PrepararGrafico() override {
    if (GraficoParalelo) return;
    GraficoParalelo = new TGraficoParalelo(Parente(), 0, 0, 0, 0);
    CopiarEventos(*this, *GraficoParalelo);
    PrepararGraficoInterno(kID, &GraficoParalelo);
  }

  void Finalizar() override {
    LiberarArea();
    FinalizaGraficoGenerico();
  }

 protected:
  TGraficoParalelo* GraficoParalelo = nullptr;

 private:
  void LiberarArea() {
    delete GraficoParalelo;
    GraficoParalelo = nullptr;
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoGenerico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotRails

ORV_DLLFUNC(PlotRails::TCustomDLLGrafico)
