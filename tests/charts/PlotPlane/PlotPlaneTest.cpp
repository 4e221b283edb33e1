// PlotPlane loaded from the program folder through the chart contract, with the chart host and
// property editor stand-ins: its tool registration and resources, the calls that hand its planar
// plot area to the chart host, a chart without a chart host, and its data painted off screen.
// The gallery's PlotPlane pictures come from here.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "charts/plugin/clGrafico2D.h"
#include "framework/clPropriedades.h"
#include "platform/InputSimulation.h"
#include "tests/charts/support/PluginGraficoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/ControlDrawing.h"

using namespace platform;
using testsupport::Linhas;
using testsupport::Textos;

namespace {

class PlotPlaneTest : public testsupport::PluginGraficoTeste {
 protected:
  PlotPlaneTest() : PluginGraficoTeste("Grafico/PlotPlane.dll", "PlotPlane") {}

  // The tool's item with two series named F1 and F2 in blue and red, the first with its fitted
  // straight line switched on.
  TSetupItem ItemDuasSeries() {
    TVetorSerie series;
    const TColor cores[] = {0xC00000, 0x0000C0};
    for (int i = 0; i < 2; ++i) {
      TSerie serie = GerarSerie("Serie" + std::to_string(i + 1), "F" + std::to_string(i + 1));
      serie.nSerie = "F" + std::to_string(i + 1);
      serie.Linha = GerarLinha(true, cores[i], pw2, psSolid);
      serie.Marca = GerarMarca(true, bsSolid, cores[i], cores[i], i == 0 ? msQuadrado : msCirculo, 5);
      serie.Regressao.Permitida = true;
      series.Append(serie);
    }
    series[0].Regressao.Adicionada = true;
    series[0].Regressao.Tipo = rtLinear;
    series[0].Regressao.Linha = GerarLinha(true, 0x008000, pw1, psDash);
    TSetupItem item = Item();
    item.SetPropriedadeValor("Series", TMegaValue("tpGrafico.TSerie").ExportarArray(series));
    return item;
  }
  static TCubo Dados(double a, double b) {
    TMatriz linhas;
    for (int i = 0; i <= 10; ++i) linhas.Append(TVetor{double(i), a + b * i + 0.6 * std::sin(1.7 * i)});
    return TCubo{linhas};
  }
  TControl& Imagem() { return *Area()->Janela()->Controls(0); }
};

}  // namespace

TEST_F(PlotPlaneTest, RegistersItsToolWithTwoAxesAndOneSeriesThatAllowsFits) {
  const TSetupItem item = Item();
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "PlotPlane.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Grafico");
  EXPECT_EQ(item.GetPropriedadeValorItem("Classe", 0), "Saida");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "Gráfico 2D");
  EXPECT_EQ(item.GetPropriedadeTipo("Formatacao"), itEspecial);
  EXPECT_EQ(item.GetPropriedadeTipo("Eixos"), itEspecial);
  EXPECT_EQ(item.GetPropriedadeTipo("Series"), itEspecialPlus);
  EXPECT_EQ(Textos(item.GetPropriedadeValor("Eixos")), Textos(TCustomDLLGraficoGenerico::GerarEixosPadroes(2)));
  EXPECT_EQ(Textos(item.GetPropriedadeValor("Series")), Textos(TCustomDLLGraficoGenerico::GerarSeriesPadroes(1, true)));
  ASSERT_EQ(item.Regra.Length(), 4);
  EXPECT_EQ(Textos(item.Regra[1].Parametros), (Linhas{"AdicionarIcone", "icon"}));

  // The icon and the tool's names in the library's own resources.
  VerificarRecursos(Linhas{"PlotPlane", "Gráfico 2D", "Graphique 2D", "Graph 2D"});
}

TEST_F(PlotPlaneTest, HandsItsPlanarAreaToTheChartHostInOrder) {
  Preparar(Item());
  EXPECT_EQ(programa->ChartHost(), (Linhas{"Iniciar parente 0 0 0 0", "AdicionarGrafico PlotPlane", "Acao 22 nil",
                                           "Acao 23 nil", "Acao 0 nil", "Mostrar"}));
  auto* area = dynamic_cast<TGrafico2D*>(Area());
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->AllowRegressao());
  EXPECT_EQ(area->Eixo.Length(), 2);
  ASSERT_EQ(area->Serie.Length(), 1);
  EXPECT_TRUE(area->Serie[0].Regressao.Permitida);
  plugin->Finalizar();
  carregador.reset();
  EXPECT_EQ(programa->ChartHost(), Linhas{"Finalizar"});
}

TEST_F(PlotPlaneTest, ClientHandlersReachThePlotArea) {
  plugin->fOnGetDescricaoParametro = [](std::string p) { return "Massa de " + p; };
  Preparar(Item());
  ASSERT_TRUE(Area()->fOnGetDescricaoParametro.Assigned());
  EXPECT_EQ(Area()->fOnGetDescricaoParametro("x"), "Massa de x");
}

TEST_F(PlotPlaneTest, WithoutTheChartHostPreparationFailsAndLaterCallsDoNothing) {
  std::filesystem::remove(programa->Pasta() + "Objetos/ChartHost.dll");
  testsupport::Alerts().Expect();
  plugin->Iniciar(form.get(), Item());
  EXPECT_THROW(plugin->PrepararGrafico(), EDllLoadError);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, programa->Pasta() + "Objetos/ChartHost.dll não foi lida corretamente");
  plugin->PlotarGrafico("Serie1", Dados(0, 1));
  plugin->Posiciona(10, 10, 300, 200);
  EXPECT_EQ(plugin->GetTitulo(), "");
  EXPECT_TRUE(plugin->ExportarConteudo().Empty());
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
}

TEST_F(PlotPlaneTest, FolderLeavingTheProgramFolderIsRefused) {
  testsupport::Alerts().Expect();
  EXPECT_THROW(TBaseDLL("..\\Grafico\\PlotPlane.dll"), EDllLoadError);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  const std::string texto = testsupport::Alerts().Shown()[0].text;
  EXPECT_NE(texto.find("PlotPlane.dll não foi lida corretamente"), std::string::npos) << texto;
}

TEST_F(PlotPlaneTest, PaintsTheFrameOfItsDefaultAxes) {
  Preparar(Item());
  TAreaGrafica& area = *Area();
  area.Refresh();
  const TAreaGrafica::TMargens& m = area.Config.Margens;
  const TBitmap imagem = testsupport::Snapshot(*area.Janela());
  // The frame in the axes' black (a corner and the right edge), the inner background white.
  EXPECT_EQ(testsupport::PixelAt(imagem, m.Esquerda, area.Altura() - m.Fundo), TColor(0));
  EXPECT_EQ(testsupport::PixelAt(imagem, m.Esquerda + m.AreaUtilX, m.Topo + 5), TColor(0));
  EXPECT_EQ(testsupport::PixelAt(imagem, m.Esquerda + 3, m.Topo + 3), TColor(0xFFFFFF));
  testsupport::SaveScreen(*area.Janela(), "PlotPlane", "default");
}

TEST_F(PlotPlaneTest, PaintsItsSeriesFitAndLimitAndHighlightsThePointUnderTheMouse) {
  Preparar(ItemDuasSeries());
  plugin->PlotarGrafico("F1", Dados(1, 0.8));
  plugin->PlotarGrafico("F2", Dados(8, -0.5));
  TLimite limite;
  limite.ID = "L1";
  limite.Descricao = "Limite";
  limite.Tipo = ltHorizontal;
  limite.Linha = GerarLinha(true, 0x0080FF, pw2, psSolid);
  limite.Valor = 5;
  plugin->Acao({}, acLimiteAdicionar, &limite);
  bool verdadeiro = true;
  plugin->Acao({}, acPlotar, &verdadeiro);
  TAreaGrafica& area = *Area();
  area.Refresh();
  ASSERT_EQ(area.Serie[0].DadosPlotados.Length(), 11);
  // Both series' marks are painted where the projection puts their points.
  const TBitmap imagem = testsupport::Snapshot(*area.Janela());
  const TVetor p0 = area.Serie[0].DadosPlotados[3];
  const TVetor p1 = area.Serie[1].DadosPlotados[7];
  EXPECT_EQ(testsupport::PixelAt(imagem, area.GetX(p0), area.GetY(p0)), TColor(0xC00000));
  EXPECT_EQ(testsupport::PixelAt(imagem, area.GetX(p1), area.GetY(p1)), TColor(0x0000C0));
  testsupport::SaveScreen(*area.Janela(), "PlotPlane", "series");

  // The point under the mouse gets dotted grey guide lines down and across to the axes, except
  // along an axis edge its value lies on (the first series ends at the axis maximum, x = 10).
  const TVetor fim = area.Serie[0].DadosPlotados[10];
  const std::pair<TVetor, int> casos[] = {{fim, 1}, {p1, 2}};
  for (const auto& [ponto, linhas] : casos) {
    SCOPED_TRACE(linhas);
    int guias = 0;
    for (const TCanvasCall& c : testsupport::RecordDrawing(
             *area.Tela(), [&] { SimulateMouseMove(Imagem(), area.GetX(ponto), area.GetY(ponto)); }))
      guias += c.name == "LineTo" && c.penStyle == psDot && c.penColor == TColor(0x787878);
    EXPECT_EQ(guias, linhas);
  }
  EXPECT_TRUE(Imagem().ShowHint());
  testsupport::SaveScreen(*area.Janela(), "PlotPlane", "highlight");
}
