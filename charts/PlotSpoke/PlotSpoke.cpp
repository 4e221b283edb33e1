// PlotSpoke ("Grafico\PlotSpoke.dll"): the radial chart. It registers the tool "PlotSpoke" with
// three axes (edited with their edit bar) and one series without fitted curves, and shows its data
// as polygons on the spokes of a TGraficoRadial; everything else is the generic chart plug-in's.
#include "charts/PlotSpoke/clGraficoRadial.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace PlotSpoke {

constexpr const char* kID = "PlotSpoke";
constexpr const char* kDescricao = "Gráfico Radial";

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
    if (GraficoRadial) return;
    GraficoRadial = new TGraficoRadial(Parente(), 0, 0, 0, 0);
    CopiarEventos(*this, *GraficoRadial);
    PrepararGraficoInterno(kID, &GraficoRadial);
  }

  void Finalizar() override {
    LiberarArea();
    FinalizaGraficoGenerico();
  }

 protected:
  TGraficoRadial* GraficoRadial = nullptr;

 private:
  void LiberarArea() {
    delete GraficoRadial;
    GraficoRadial = nullptr;
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoGenerico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotSpoke

ORV_DLLFUNC(PlotSpoke::TCustomDLLGrafico)
