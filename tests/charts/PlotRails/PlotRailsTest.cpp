// PlotRails loaded from the program folder through the chart contract, with the chart host and
// property editor stand-ins: its tool registration, the axes spread across the inner rectangle,
// the rows drawn as polylines, and the polyline under the mouse highlighted and named in the
// hint. The gallery's PlotRails pictures come from here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Rounding.h"
#include "platform/InputSimulation.h"
#include "tests/support/ControlDrawing.h"
#include "tests/charts/support/DesenhoGrafico.h"
#include "tests/charts/support/PluginGraficoTeste.h"

using namespace platform;
using testsupport::EixoFixo;
using testsupport::PixelEixo;

namespace {

constexpr TColor kVerde = 0x008000;

class PlotRailsTest : public testsupport::PluginGraficoTeste {
 protected:
  PlotRailsTest() : PluginGraficoTeste("Grafico/PlotRails.dll", "PlotRails") {}

  // The tool's item with the axes and one green series.
  TSetupItem ItemEixos(const TVetorEixo& pEixos) {
    return testsupport::ComSerie(testsupport::ComEixos(Item(), pEixos),
                                 testsupport::SerieF1(kVerde, pw2, true, msCirculo, 3));
  }
  static TVetorEixo TresEixos() {
    return TVetorEixo{EixoFixo("Massa", 0, 10), EixoFixo("Custo", 0, 10), EixoFixo("Rigidez", 0, 10)};
  }
  TControl& Imagem() { return *Area()->Janela()->Controls(0); }
};

}  // namespace

TEST_F(PlotRailsTest, RegistersThreeAxesEditedWithTheirBar) {
  testsupport::VerificarRegistro(Item(), *carregador,
                                 {"PlotRails", "Gráfico Barras Paralelas", "Graphiques Barres Parallèles",
                                  "Graph Parallel Bars", 3, itEspecialPlus});
}

// Axis 0 on the left edge, the last on the right edge, the middle one halfway; short labels still
// leave 50-pixel side margins; a single axis stands in the middle.
TEST_F(PlotRailsTest, SpreadsTheAxesAcrossTheInnerRectangle) {
  Preparar(ItemEixos(TresEixos()));
  TAreaGrafica& area = *Area();
  EXPECT_EQ(area.BotaoEsquerdoInteracao(), beiNone);
  const TAreaGrafica::TMargens& m = area.Config.Margens;
  EXPECT_EQ(m.Esquerda, 50);
  EXPECT_EQ(m.Direita, 50);
  EXPECT_EQ(PixelEixo(area, 0, 0), (TPoint{m.Esquerda, area.Altura() - m.Fundo}));
  EXPECT_EQ(PixelEixo(area, 1, 5).X, RoundToInt(m.Esquerda + m.AreaUtilX / 2.0));
  EXPECT_EQ(PixelEixo(area, 2, 10), (TPoint{m.Esquerda + m.AreaUtilX, area.Altura() - m.Fundo - m.AreaUtilY}));
  // No tick at an axis's minimum: 10 major and 40 minor ticks to the right of each axis.
  int maiores = 0, menores = 0;
  for (const auto& l : testsupport::LinhasDesenhadas(area, area.fOnPlotarMarcas)) {
    EXPECT_NE(l.y1, area.Altura() - m.Fundo);
    ++(l.x2 - l.x1 == 10 ? maiores : menores);
  }
  EXPECT_EQ(maiores, 30);
  EXPECT_EQ(menores, 120);

  PluginGraficoTeste::TearDown();
  PluginGraficoTeste::SetUp();
  Preparar(ItemEixos(TVetorEixo{EixoFixo("Massa", 0, 10)}));
  const TAreaGrafica::TMargens& m1 = Area()->Config.Margens;
  EXPECT_EQ(PixelEixo(*Area(), 0, 3).X, RoundToInt(m1.Esquerda + m1.AreaUtilX / 2.0));
  Area()->Refresh();
}

// A polyline one pen width thicker under the mouse, named in the hint; a horizontal side is hit
// within 3 pixels above or below it; a row below an axis's minimum draws no polyline but is still
// picked out by its sides.
TEST_F(PlotRailsTest, HighlightsThePolylineUnderTheMouseOneWidthThicker) {
  Preparar(ItemEixos(TresEixos()));
  plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{2, 8, 3}, TVetor{4, 4, 9}, TVetor{6, -1, 5}, TVetor{8, 2, 7}}});
  TAreaGrafica& area = *Area();
  area.Refresh();
  const TBitmap imagem = testsupport::Snapshot(*area.Janela());
  const TPoint a = PixelEixo(area, 0, 4), b = PixelEixo(area, 1, 4);
  ASSERT_EQ(a.Y, b.Y);
  EXPECT_EQ(testsupport::PixelAt(imagem, (a.X + b.X) / 2, a.Y), kVerde);
  const TPoint fora = PixelEixo(area, 1, 2.5);  // halfway between the third row's values 6 and -1
  EXPECT_NE(testsupport::PixelAt(imagem, fora.X + (PixelEixo(area, 0, 6).X - fora.X) / 2, fora.Y), kVerde);
  testsupport::SaveScreen(*area.Janela(), "PlotRails", "default");

  const int antes = testsupport::ContarPixels(imagem, kVerde);
  SimulateMouseMove(Imagem(), (a.X + b.X) / 2, a.Y + 2);
  ASSERT_TRUE(Imagem().ShowHint());
  EXPECT_EQ(Imagem().Hint().substr(0, 17), "Serie: 0 Ponto: 1");
  EXPECT_EQ(area.Tela()->Pen.Width(), 3);
  EXPECT_GT(testsupport::ContarPixels(testsupport::Snapshot(*area.Janela()), kVerde), antes);
  testsupport::SaveScreen(*area.Janela(), "PlotRails", "highlight");

  SimulateMouseMove(Imagem(), (a.X + b.X) / 2, a.Y + 4);
  EXPECT_FALSE(Imagem().ShowHint());
  const TPoint c = PixelEixo(area, 0, 6), d = PixelEixo(area, 1, -1);
  SimulateMouseMove(Imagem(), (c.X + d.X) / 2, (c.Y + d.Y) / 2);
  ASSERT_TRUE(Imagem().ShowHint());
  EXPECT_EQ(Imagem().Hint().substr(0, 17), "Serie: 0 Ponto: 2");
}

// A series' rows painted in their order, each one polyline through its values in the series'
// colour at its pen's width (pw2: 2 pixels); a row outside an axis draws nothing, the axis ends
// count as within.
TEST_F(PlotRailsTest, PaintsEachRowWithinTheAxesAsOnePolylineInRowOrder) {
  Preparar(ItemEixos(TresEixos()));
  plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{2, 8, 3}, TVetor{5, 2, 0}, TVetor{6, -1, 5}, TVetor{10, 0, 10}}});
  TAreaGrafica& area = *Area();
  auto linha = [&](double v0, double v1, double v2) {
    std::vector<int> pontos;
    for (const TPoint& p : {PixelEixo(area, 0, v0), PixelEixo(area, 1, v1), PixelEixo(area, 2, v2)})
      pontos.insert(pontos.end(), {p.X, p.Y});
    return pontos;
  };
  std::vector<std::vector<int>> polilinhas;
  for (const TCanvasCall& c : testsupport::RecordRepaint(area)) {
    if (c.name != "Polyline") continue;
    polilinhas.push_back(c.args);
    EXPECT_EQ(c.penColor, kVerde);
    EXPECT_EQ(c.penWidth, 2);
  }
  EXPECT_EQ(polilinhas, (std::vector<std::vector<int>>{linha(2, 8, 3), linha(5, 2, 0), linha(10, 0, 10)}));
}

// No axis and rows shorter than the axes: painted as far as they go.
TEST_F(PlotRailsTest, PaintsWhatItCanOfNoAxesOrShortRows) {
  for (const TVetorEixo& eixos : {TVetorEixo{}, TresEixos()}) {
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    Preparar(ItemEixos(eixos));
    plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{3}, TVetor{5, 2}}});
    Area()->Refresh();
    SimulateMouseMove(Imagem(), 200, 150);
  }
}
