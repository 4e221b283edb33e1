// PlotColumns ("Objetos\PlotColumns.dll"): the bar chart. It registers the tool "PlotColumns"
// with two axes and an empty bar list (no series), a legend that takes no clicks and sizes its
// items alike, and shows its bars in a TGraficoBarras; everything else is the generic chart
// plug-in's.
#include "charts/PlotColumns/clGraficoBarras.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace PlotColumns {

constexpr const char* kID = "PlotColumns";
constexpr const char* kDescricao = "Gráfico Barras";

class TCustomDLLGrafico : public TCustomDLLGraficoGenerico {
  ORV_CLASSE(TCustomDLLGrafico)
  ~TCustomDLLGrafico() override { LiberarArea(); }

  void Padrao() override {
    AdicionarFerramenta(kID, std::string(kID) + ".dll", "Objetos", "Saida", "Grafico", "Grafico", kDescricao, "Não");
    Setup.AdicionarPropriedade(kID, "Formatacao", "Formatacao", GerarFormatacaoPadraoBarras(kDescricao), itEspecial);
    Setup.AdicionarPropriedade(kID, "Eixos", "Eixos", GerarEixosPadroes(2), itEspecial);
    Setup.AdicionarPropriedade(kID, "Barras", "Barras", TVetorStr{}, itEspecial);
    AdicionarComandosFerramenta(kID, "icon", kDescricao, "Edição do Gráfico");
  }

  // The plot area is made once, on the parent handed to Iniciar, with the client's handlers.
  void PrepararGrafico() override {
    if (GraficoBarras) return;
    GraficoBarras = new TGraficoBarras(Parente(), 0, 0, 0, 0);
    CopiarEventos(*this, *GraficoBarras);
    PrepararGraficoInterno(kID, &GraficoBarras);
  }

  void Finalizar() override {
    LiberarArea();
    FinalizaGraficoGenerico();
  }

 protected:
  TGraficoBarras* GraficoBarras = nullptr;

 private:
  // The generic default formatting with a legend that takes no clicks and sizes its items alike.
  static TVetorStr GerarFormatacaoPadraoBarras(const std::string& pTitulo) {
    TMegaValue registro("tpGrafico.TFormatacao");
    TVetorFormatacao formatacao;
    registro.ImportarArray(formatacao, GerarFormatacaoPadrao(pTitulo));
    formatacao[0].Legenda = GerarLegenda(true, poInferior, false, true, lcNunca, true, 40, 8);
    return registro.ExportarArray(formatacao);
  }

  void LiberarArea() {
    delete GraficoBarras;
    GraficoBarras = nullptr;
  }
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLGrafico, TCustomDLLGraficoGenerico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotColumns

ORV_DLLFUNC(PlotColumns::TCustomDLLGrafico)
