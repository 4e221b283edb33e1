// PlotBubble loaded from the program folder through the chart contract, with the chart host and
// property editor stand-ins: its tool registration with the bubble sizes, the sizes taken from the
// tool's item and read off axis 2, and its bubbles painted and highlighted off screen. The
// gallery's PlotBubble picture comes from here.
#include <gtest/gtest.h>

#include <string>

#include "framework/clPropriedades.h"
#include "platform/InputSimulation.h"
#include "tests/charts/support/DesenhoGrafico.h"
#include "tests/charts/support/PluginGraficoTeste.h"
#include "tests/support/ControlDrawing.h"

using namespace platform;
using testsupport::EixoFixo;

namespace {

constexpr TColor kAzul = 0xC00000;
constexpr TColor kVermelho = 0x0000C0;

class PlotBubbleTest : public testsupport::PluginGraficoTeste {
 protected:
  PlotBubbleTest() : PluginGraficoTeste("Grafico/PlotBubble.dll", "PlotBubble") {}

  // The tool's item with axes 0 and 1 over 0 .. 10 and the given axes from 2 on (none: a chart of
  // two axes), square marks in the colour, and the bubble sizes given.
  TSetupItem ItemBolhas(const std::vector<TEixo>& pEixos2, const char* pRaioMinimo, const char* pRaioMaximo,
                        TColor pCor = kAzul) {
    TVetorEixo eixos{EixoFixo("X", 0, 10), EixoFixo("Y", 0, 10)};
    for (const TEixo& e : pEixos2) eixos.Append(e);
    TSetupItem item = testsupport::ComSerie(testsupport::ComEixos(Item(), eixos),
                                            testsupport::SerieF1(pCor, pw1, false, msQuadrado, 3));
    item.SetPropriedadeValor("RaioMinimo", TVetorStr{pRaioMinimo});
    item.SetPropriedadeValor("RaioMaximo", TVetorStr{pRaioMaximo});
    return item;
  }
  // The width of the circle the chart draws for the row (the bubble's size); -1 without one.
  int Tamanho(const TVetor& pLinha) {
    TAreaGrafica& area = *Area();
    const TMarca quadrado = GerarMarca(true, bsSolid, kAzul, kAzul, msQuadrado, 3);
    int largura = -1;
    for (const TCanvasCall& c :
         testsupport::RecordDrawing(*area.Tela(), [&] { area.fOnPlotarPonto(pLinha, quadrado, TCaneta{}); }))
      if (c.name == "Ellipse") largura = c.args[2] - c.args[0];
    return largura;
  }
};

}  // namespace

TEST_F(PlotBubbleTest, RegistersThreeAxesAndTheBubbleSizesAfterTheSeries) {
  const TSetupItem item = Item();
  testsupport::VerificarRegistro(item, *carregador,
                                 {"PlotBubble", "Gráfico Bolha", "Graphique Bulle", "Graph Bubble", 3, itEspecial});
  EXPECT_EQ(item.GetPropriedadeTipo("RaioMinimo"), itReal);
  EXPECT_EQ(item.GetPropriedadeValorItem("RaioMinimo", 0), "4");
  EXPECT_EQ(item.GetPropriedadeValorItem("RaioMaximo", 0), "20");
  EXPECT_EQ(item.GetPropriedadeTipo("RaioMaximo"), itReal);
}

TEST_F(PlotBubbleTest, BubbleSizeFollowsAxisTwoBetweenTheToolsSizes) {
  Preparar(ItemBolhas({EixoFixo("Z", 0, 10)}, "4", "20"));
  const struct {
    double z;
    int tamanho;
  } casos[] = {{5, 12}, {2.5, 8}, {0, 4}, {10, 20}, {15, 28}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.z);
    // A square mark still gives a circle.
    EXPECT_EQ(Tamanho(TVetor{5, 5, c.z}), c.tamanho);
  }
}

// Sizes that the tool's item sets alike, a chart without axis 2, an axis 2 of no range and rows
// shorter than the axes: every bubble at RaioMinimo.
TEST_F(PlotBubbleTest, WithoutARangeOnAxisTwoEveryBubbleHasTheMinimumSize) {
  const struct {
    const char* caso;
    std::vector<TEixo> eixos2;
    const char* raioMaximo;
    TVetor linha;
  } casos[] = {
      {"equal sizes", {EixoFixo("Z", 0, 10)}, "6", TVetor{5, 5, 9}},
      {"two axes", {}, "20", TVetor{5, 5, 9}},
      {"empty range", {EixoFixo("Z", 3, 3)}, "20", TVetor{5, 5, 9}},
      {"short row", {EixoFixo("Z", 0, 10), EixoFixo("W", 0, 1)}, "6", TVetor{5}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    Preparar(ItemBolhas(c.eixos2, "6", c.raioMaximo));
    EXPECT_EQ(Tamanho(c.linha), 6);
    Area()->Refresh();  // paints without a crash
  }
}

// A single axis: no frame, the rows painted as far as they go.
TEST_F(PlotBubbleTest, PaintsWhatItCanOfASingleAxis) {
  Preparar(testsupport::ComSerie(testsupport::ComEixos(Item(), TVetorEixo{EixoFixo("X", 0, 10)}),
                                 testsupport::SerieF1(kAzul, pw1, true, msCirculo, 4)));
  plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{3}, TVetor{5, 2}}});
  ASSERT_EQ(Area()->Serie[0].DadosPlotados.Length(), 2);
  Area()->Refresh();
  SimulateMouseMove(*Area()->Janela()->Controls(0), 100, 100);
}

TEST_F(PlotBubbleTest, PaintsBubblesAndHighlightsTheHoveredOneAtTheSameSize) {
  Preparar(ItemBolhas({EixoFixo("Z", 0, 10)}, "4", "20", kVermelho));
  TMatriz linhas;
  const double valores[][3] = {{1, 2, 1}, {2.5, 6, 4}, {4, 3.5, 9}, {5.5, 8, 2}, {7, 5, 6}, {8.5, 1.5, 10}};
  for (const auto& v : valores) linhas.Append(TVetor{v[0], v[1], v[2]});
  plugin->PlotarGrafico("F1", TCubo{linhas});
  TAreaGrafica& area = *Area();
  area.Refresh();
  ASSERT_EQ(area.Serie[0].DadosPlotados.Length(), 6);
  const TBitmap imagem = testsupport::Snapshot(*area.Janela());
  const TVetor p = area.Serie[0].DadosPlotados[2];
  EXPECT_EQ(testsupport::PixelAt(imagem, area.GetX(p) + 6, area.GetY(p)), kVermelho);
  testsupport::SaveScreen(*area.Janela(), "PlotBubble", "default");

  const int antes = testsupport::ContarPixels(imagem, kVermelho);
  SimulateMouseMove(*area.Janela()->Controls(0), area.GetX(p), area.GetY(p));
  EXPECT_TRUE(area.Janela()->Controls(0)->ShowHint());
  EXPECT_EQ(testsupport::ContarPixels(testsupport::Snapshot(*area.Janela()), kVermelho), antes);
}
