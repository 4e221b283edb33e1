// PlotLine loaded from the program folder through the chart contract, with the chart host and
// property editor stand-ins: its tool registration and resources, the single axis laid out across
// the middle with its end caps, labels and ticks, and its data painted off screen. The gallery's
// PlotLine picture comes from here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/Rounding.h"
#include "framework/clPropriedades.h"
#include "platform/InputSimulation.h"
#include "tests/charts/support/DesenhoGrafico.h"
#include "tests/charts/support/PluginGraficoTeste.h"

using namespace platform;
using testsupport::LinhasDesenhadas;
using testsupport::TLinhaDesenhada;

namespace {

constexpr TColor kAzul = 0xC00000;

class PlotLineTest : public testsupport::PluginGraficoTeste {
 protected:
  PlotLineTest() : PluginGraficoTeste("Grafico/PlotLine.dll", "PlotLine") {}

  // The tool's item with its series drawn as blue circles without a line.
  TSetupItem ItemSerie() {
    return testsupport::ComSerie(Item(), testsupport::SerieF1(kAzul, pw1, false, msCirculo, 6));
  }
};

}  // namespace

TEST_F(PlotLineTest, RegistersItsToolWithOneAxis) {
  testsupport::VerificarRegistro(Item(), *carregador,
                                 {"PlotLine", "Gráfico 1D", "Graphique 1D", "Graph 1D", 1, itEspecial});
}

TEST_F(PlotLineTest, LaysTheAxisAcrossTheMiddleAndZoomsByDragging) {
  Preparar(Item());
  EXPECT_EQ(programa->ChartHost(), (testsupport::Linhas{"Iniciar parente 0 0 0 0", "AdicionarGrafico PlotLine",
                                                        "Acao 22 nil", "Acao 23 nil", "Acao 0 nil", "Mostrar"}));
  TAreaGrafica& area = *Area();
  EXPECT_EQ(area.BotaoEsquerdoInteracao(), beiZoom);
  EXPECT_FALSE(area.AllowRegressao());
  const TAreaGrafica::TMargens& m = area.Config.Margens;
  EXPECT_EQ(m.Topo, 0);
  EXPECT_EQ(m.Fundo, 0);
  EXPECT_EQ(m.Esquerda, m.Direita);
  EXPECT_EQ(m.AreaUtilY, area.AlturaUtil());
  EXPECT_EQ(area.GetYAdimensional(TVetor{0.3}), RoundToInt(area.Altura() - m.AreaUtilY / 2.0));
  // The allowed area is the axis itself: its top and bottom coincide.
  const TRect r = area.GetAllowableArea();
  EXPECT_EQ(r.Top, r.Bottom);
  EXPECT_EQ(r.Right - r.Left, m.AreaUtilX);
}

TEST_F(PlotLineTest, DefaultAxisShowsElevenLabelsTenMajorFortyMinorTicksAndTwoEndCaps) {
  Preparar(Item());
  TAreaGrafica& area = *Area();
  const int x0 = area.GetXAdimensional(TVetor{0.0}), y = area.GetYAdimensional(TVetor{0.0});
  EXPECT_EQ(testsupport::TextosDesenhados(area, area.fOnPlotarValores), 11);
  int maiores = 0, menores = 0;
  for (const TLinhaDesenhada& l : LinhasDesenhadas(area, area.fOnPlotarMarcas)) {
    EXPECT_EQ(l.y1, y);
    EXPECT_NE(l.x1, x0);  // no tick at 0
    ++(l.y1 - l.y2 == 10 ? maiores : menores);
  }
  EXPECT_EQ(maiores, 10);
  EXPECT_EQ(menores, 40);
  const std::vector<TLinhaDesenhada> tampas = LinhasDesenhadas(area, area.fOnPlotarGrids);
  ASSERT_EQ(tampas.size(), 2u);
  EXPECT_EQ(tampas[0].x1, x0);
  EXPECT_EQ(tampas[1].x1, area.GetXAdimensional(TVetor{1.0}));
  EXPECT_EQ(tampas[0].y1 - tampas[0].y2, 10);
}

TEST_F(PlotLineTest, PaintsItsRowsOnTheAxisAndEnlargesTheHoveredOne) {
  Preparar(ItemSerie());
  TMatriz linhas;
  for (double v : {0.5, 1.75, 2.5, 4.0, 6.25, 7.0, 9.5}) linhas.Append(TVetor{v});
  plugin->PlotarGrafico("F1", TCubo{linhas});
  TAreaGrafica& area = *Area();
  area.Refresh();
  ASSERT_EQ(area.Serie[0].DadosPlotados.Length(), 7);
  const TVetor p = area.Serie[0].DadosPlotados[3];
  const TBitmap imagem = testsupport::Snapshot(*area.Janela());
  EXPECT_EQ(testsupport::PixelAt(imagem, area.GetX(p), area.GetY(p)), kAzul);
  testsupport::SaveScreen(*area.Janela(), "PlotLine", "default");

  const int antes = testsupport::ContarPixels(imagem, kAzul);
  SimulateMouseMove(*area.Janela()->Controls(0), area.GetX(p), area.GetY(p));
  EXPECT_TRUE(area.Janela()->Controls(0)->ShowHint());
  EXPECT_GT(testsupport::ContarPixels(testsupport::Snapshot(*area.Janela()), kAzul), antes);
}

// No axis, and rows without a value: painted as far as they go.
TEST_F(PlotLineTest, PaintsWhatItCanOfNoAxisOrEmptyRows) {
  for (const TVetorEixo& eixos : {TVetorEixo{}, TVetorEixo{testsupport::EixoFixo("X", 0, 10)}}) {
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    Preparar(testsupport::ComEixos(ItemSerie(), eixos));
    plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{}, TVetor{4}}});
    Area()->Refresh();
    SimulateMouseMove(*Area()->Janela()->Controls(0), 200, 170);
  }
}
