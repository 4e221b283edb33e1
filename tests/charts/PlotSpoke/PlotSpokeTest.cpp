// PlotSpoke loaded from the program folder through the chart contract, with the chart host and
// property editor stand-ins: its tool registration, the spokes and their web, the rows drawn as
// polygons, and the polygon under the mouse highlighted and named in the hint. The gallery's
// PlotSpoke pictures come from here.
#include <gtest/gtest.h>

#include <string>

#include "framework/Rounding.h"
#include "framework/clPropriedades.h"
#include "platform/InputSimulation.h"
#include "tests/charts/support/DesenhoGrafico.h"
#include "tests/charts/support/PluginGraficoTeste.h"

using namespace platform;
using testsupport::EixoFixo;
using testsupport::PixelEixo;

namespace {

constexpr TColor kAzul = 0xC00000;

class PlotSpokeTest : public testsupport::PluginGraficoTeste {
 protected:
  PlotSpokeTest() : PluginGraficoTeste("Grafico/PlotSpoke.dll", "PlotSpoke") {}

  // The tool's item with the axes and one blue series with the pen width.
  TSetupItem ItemEixos(const TVetorEixo& pEixos, TPenWidth pEspessura = pw2) {
    return testsupport::ComSerie(testsupport::ComEixos(Item(), pEixos),
                                 testsupport::SerieF1(kAzul, pEspessura, true, msCirculo, 3));
  }
  static TVetorEixo TresEixos() { return TVetorEixo{EixoFixo("A", 0, 10), EixoFixo("B", 0, 10), EixoFixo("C", 0, 10)}; }
  TControl& Imagem() { return *Area()->Janela()->Controls(0); }
};

}  // namespace

TEST_F(PlotSpokeTest, RegistersThreeAxesEditedWithTheirBar) {
  testsupport::VerificarRegistro(
      Item(), *carregador, {"PlotSpoke", "Gráfico Radial", "Graphique Radial", "Graph Radial", 3, itEspecialPlus});
}

TEST_F(PlotSpokeTest, SpokesLeaveTheCentreAndTheLastPointsRight) {
  Preparar(ItemEixos(TresEixos()));
  TAreaGrafica& area = *Area();
  EXPECT_EQ(area.BotaoEsquerdoInteracao(), beiNone);
  const TAreaGrafica::TMargens& m = area.Config.Margens;
  EXPECT_EQ((std::vector<int>{m.Topo, m.Fundo, m.Esquerda, m.Direita}), (std::vector<int>{0, 5, 15, 10}));
  const TPoint centro = PixelEixo(area, 0, 0);
  EXPECT_EQ(centro, PixelEixo(area, 1, 0));
  EXPECT_EQ(centro.X, RoundToInt(m.Esquerda + m.AreaUtilX / 2.0));
  EXPECT_EQ(PixelEixo(area, 2, 10), (TPoint{m.Esquerda + m.AreaUtilX, centro.Y}));
  // The first spoke points up and to the left, at 120 degrees.
  EXPECT_LT(PixelEixo(area, 0, 10).X, centro.X);
  EXPECT_LT(PixelEixo(area, 0, 10).Y, centro.Y);
}

// Between spoke i - 1 and spoke i the web has as many lines as spoke i has major ticks (none for a
// spacing that is not positive); none at the centre; two spokes have no web.
TEST_F(PlotSpokeTest, WebJoinsTheMajorTicksFromThreeSpokesOn) {
  TEixo cincoMarcas = EixoFixo("B", 0, 10);
  cincoMarcas.MarcasMaior = "20;1;100;1";
  TEixo semMarcas = EixoFixo("B", 0, 10);
  semMarcas.MarcasMaior = "-10;1;100;1";
  const struct {
    const char* caso;
    TVetorEixo eixos;
    std::size_t linhas;
  } casos[] = {
      {"three default spokes", TresEixos(), 30},
      {"second spoke of five ticks", TVetorEixo{EixoFixo("A", 0, 10), cincoMarcas, EixoFixo("C", 0, 10)}, 25},
      {"second spoke without ticks", TVetorEixo{EixoFixo("A", 0, 10), semMarcas, EixoFixo("C", 0, 10)}, 20},
      {"two spokes", TVetorEixo{EixoFixo("A", 0, 10), EixoFixo("B", 0, 10)}, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    Preparar(ItemEixos(c.eixos));
    TAreaGrafica& area = *Area();
    const std::vector<testsupport::TLinhaDesenhada> teia = testsupport::LinhasDesenhadas(area, area.fOnPlotarGrids);
    EXPECT_EQ(teia.size(), c.linhas);
    const TPoint centro = PixelEixo(area, 0, 0);
    for (const auto& l : teia) EXPECT_FALSE(l.x1 == centro.X && l.y1 == centro.Y);
  }
}

// A polygon one pen width thicker under the mouse, named in the hint; a row above an axis's
// maximum draws no polygon but is still picked out by its sides.
TEST_F(PlotSpokeTest, HighlightsThePolygonUnderTheMouseOneWidthThicker) {
  const struct {
    TPenWidth espessura;
    int largura;
  } casos[] = {{pw2, 3}, {pw5, 6}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.largura);
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    Preparar(ItemEixos(TresEixos(), c.espessura));
    plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{4, 7, 3}, TVetor{6, 12, 5}, TVetor{8, 6, 9}}});
    TAreaGrafica& area = *Area();
    area.Refresh();
    const TBitmap imagem = testsupport::Snapshot(*area.Janela());
    // (Rows are kept in the order of axis 0.) The last row's side from spoke 0 to spoke 1 is drawn;
    // the closing side of the second row, above the maximum of spoke 1, is not.
    const TPoint a = PixelEixo(area, 0, 8), b = PixelEixo(area, 1, 6);
    EXPECT_EQ(testsupport::PixelAt(imagem, (a.X + b.X) / 2, (a.Y + b.Y) / 2), kAzul);
    const TPoint fora0 = PixelEixo(area, 2, 5), fora1 = PixelEixo(area, 0, 6);
    const TPoint foraMeio{(fora0.X + fora1.X) / 2, (fora0.Y + fora1.Y) / 2};
    EXPECT_NE(testsupport::PixelAt(imagem, foraMeio.X, foraMeio.Y), kAzul);
    if (c.espessura == pw2) testsupport::SaveScreen(*area.Janela(), "PlotSpoke", "default");

    const int antes = testsupport::ContarPixels(imagem, kAzul);
    SimulateMouseMove(Imagem(), (a.X + b.X) / 2, (a.Y + b.Y) / 2 + 2);
    ASSERT_TRUE(Imagem().ShowHint());
    EXPECT_EQ(Imagem().Hint().substr(0, 17), "Serie: 0 Ponto: 2");
    EXPECT_EQ(area.Tela()->Pen.Width(), c.largura);
    EXPECT_GT(testsupport::ContarPixels(testsupport::Snapshot(*area.Janela()), kAzul), antes);
    if (c.espessura == pw2) testsupport::SaveScreen(*area.Janela(), "PlotSpoke", "highlight");

    SimulateMouseMove(Imagem(), 2, 2);
    EXPECT_FALSE(Imagem().ShowHint());
    SimulateMouseMove(Imagem(), foraMeio.X, foraMeio.Y);
    ASSERT_TRUE(Imagem().ShowHint());
    EXPECT_EQ(Imagem().Hint().substr(0, 17), "Serie: 0 Ponto: 1");
  }
}

// One axis, no axis at all and rows shorter than the axes: painted as far as they go.
TEST_F(PlotSpokeTest, PaintsWhatItCanOfTooFewAxesOrShortRows) {
  const TVetorEixo casos[] = {TVetorEixo{EixoFixo("A", 0, 10)}, TVetorEixo{}, TresEixos()};
  for (const TVetorEixo& eixos : casos) {
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    Preparar(ItemEixos(eixos));
    plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{3}, TVetor{5, 2}}});
    Area()->Refresh();
    SimulateMouseMove(Imagem(), 200, 150);
  }
}
