// PlotCube loaded from the program folder through the chart contract, with the chart host and
// property editor stand-ins: its tool registration, the box projected at the reference view, its
// grid walls and ticks, and the view turned by a left drag. The gallery's PlotCube pictures come
// from here.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "framework/Rounding.h"
#include "platform/InputSimulation.h"
#include "tests/charts/support/DesenhoGrafico.h"
#include "tests/charts/support/PluginGraficoTeste.h"

using namespace platform;
using testsupport::EixoFixo;

namespace {

constexpr TColor kAzul = 0xC00000;
constexpr double kAzimute = 48 * std::numbers::pi / 180;
constexpr double kElevacao = std::numbers::pi / 8;

class PlotCubeTest : public testsupport::PluginGraficoTeste {
 protected:
  PlotCubeTest() : PluginGraficoTeste("Grafico/PlotCube.dll", "PlotCube") {}

  TSetupItem ItemCaixa() {
    return testsupport::ComSerie(
        testsupport::ComEixos(Item(), TVetorEixo{EixoFixo("X", 0, 10), EixoFixo("Y", 0, 10), EixoFixo("Z", 0, 10)}),
        testsupport::SerieF1(kAzul, pw1, false, msCirculo, 5));
  }
  // A helix of rows around the box's vertical axis (the rows drawn as marks only: a series is kept in
  // the order of axis 0).
  static TCubo Helice(int n) {
    TMatriz linhas;
    linhas.SetLength(n);
    for (int i = 0; i < n; ++i) {
      const double t = 6 * std::numbers::pi * i / (n - 1);
      linhas[i] = TVetor{5 + 4 * std::cos(t), 5 + 4 * std::sin(t), 10.0 * i / (n - 1)};
    }
    return TCubo{linhas};
  }
  TControl& Imagem() { return *Area()->Janela()->Controls(0); }
};

double Comprimento(const testsupport::TLinhaDesenhada& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }

}  // namespace

TEST_F(PlotCubeTest, RegistersThreeAxes) {
  testsupport::VerificarRegistro(Item(), *carregador,
                                 {"PlotCube", "Gráfico 3D", "Graphique 3D", "Graph 3D", 3, itEspecial});
}

// With Esquerda 50 and AreaUtilX 400 the box's centre lies at X1 = 260 before the shift of
// AreaUtilX / 40 at the reference view; turned a quarter away from it, the shift vanishes.
TEST_F(PlotCubeTest, ProjectsTheBoxCentreAtTheReferenceView) {
  Preparar(ItemCaixa());
  TAreaGrafica& area = *Area();
  EXPECT_EQ(area.BotaoEsquerdoInteracao(), beiRotation);
  TAreaGrafica::TViewPoint& v = area.Config.ViewPoint;
  EXPECT_DOUBLE_EQ(v.Azimute, kAzimute);
  EXPECT_DOUBLE_EQ(v.Elevacao, kElevacao);
  EXPECT_NEAR(v.EscalaX, 1.4123, 1e-4);
  EXPECT_NEAR(v.EscalaY, 1.4643, 1e-4);
  TAreaGrafica::TMargens& m = area.Config.Margens;
  m.Esquerda = 50;
  m.AreaUtilX = 400;
  const TVetor centro{5, 5, 5};
  EXPECT_EQ(area.GetX(centro), 250);
  v.Azimute = kAzimute - std::numbers::pi / 2;
  v.Elevacao = kElevacao - std::numbers::pi / 2;
  EXPECT_EQ(area.GetX(centro), 260);
  // The vertical shift of AreaUtilY / 8 vanishes the same way.
  const int y1 = area.GetY(centro);
  EXPECT_EQ(y1, RoundToInt(area.Altura() - m.Fundo - v.DeltaY / v.EscalaY * m.AreaUtilY));
  v.Azimute = kAzimute;
  v.Elevacao = kElevacao;
  EXPECT_EQ(area.GetY(centro), RoundToInt(y1 - m.AreaUtilY / 8.0));
}

// Default axes: each axis 10 major ticks (longer) after every 4 minor ones, and 11 grid positions
// with two lines each, 22 lines per wall.
TEST_F(PlotCubeTest, DefaultAxesGiveTenMajorAndFortyMinorTicksAndTwentyTwoGridLinesPerWall) {
  Preparar(Item());
  TAreaGrafica& area = *Area();
  const std::vector<testsupport::TLinhaDesenhada> marcas = testsupport::LinhasDesenhadas(area, area.fOnPlotarMarcas);
  ASSERT_EQ(marcas.size(), 150u);
  for (std::size_t i = 4; i < marcas.size(); i += 5) EXPECT_GT(Comprimento(marcas[i]), Comprimento(marcas[i - 1]));
  EXPECT_EQ(testsupport::LinhasDesenhadas(area, area.fOnPlotarGrids).size(), 66u);
  EXPECT_EQ(testsupport::TextosDesenhados(area, area.fOnPlotarValores), 33);
}

TEST_F(PlotCubeTest, LeftDragTurnsTheView) {
  Preparar(ItemCaixa());
  plugin->PlotarGrafico("F1", Helice(200));
  TAreaGrafica& area = *Area();
  area.Refresh();
  EXPECT_FALSE(area.GraficoRotacionado);
  const TBitmap antes = testsupport::Snapshot(*area.Janela());
  EXPECT_GT(testsupport::ContarPixels(antes, kAzul), 0);
  testsupport::SaveScreen(*area.Janela(), "PlotCube", "default");

  SimulateMouseDown(Imagem(), 200, 150);
  SimulateMouseMove(Imagem(), 260, 170, ssLeft);
  SimulateMouseUp(Imagem(), 260, 170);
  EXPECT_TRUE(area.GraficoRotacionado);
  EXPECT_DOUBLE_EQ(area.Config.ViewPoint.Azimute, kAzimute + 60 * 2 * std::numbers::pi / area.Largura());
  EXPECT_DOUBLE_EQ(area.Config.ViewPoint.Elevacao, kElevacao + 20 * 2 * std::numbers::pi / area.Altura());
  const TBitmap depois = testsupport::Snapshot(*area.Janela());
  EXPECT_GT(testsupport::ContarPixels(depois, kAzul), 0);
  int diferentes = 0;
  for (int y = 0; y < depois.Height(); ++y)
    for (int x = 0; x < depois.Width(); ++x)
      diferentes += testsupport::PixelAt(antes, x, y) != testsupport::PixelAt(depois, x, y);
  EXPECT_GT(diferentes, 1000);
  testsupport::SaveScreen(*area.Janela(), "PlotCube", "rotated");
}

// The box maps a series' rows to pixels in one pass. Its picture is the one the row-by-row way
// gives, which the area takes once OnX and OnY are no longer the box's own (here wrapped): a dense
// series with its line and square marks at the reference view, turned, zoomed on an axis, beyond
// a whole turn, and with two axes only.
TEST_F(PlotCubeTest, RowsMappedInOnePassPaintWhatTheRowByRowWayPaints) {
  struct Caso {
    const char* nome;
    int eixos;
    double azimute, elevacao;  // added to the reference view
    bool zoom;                 // axis 1 shows 2 .. 7 of its 0 .. 10
  };
  const Caso casos[] = {
      {"reference view", 3, 0, 0, false}, {"turned", 3, 1.1, -0.7, false}, {"zoomed", 3, -0.4, 0.3, true},
      {"beyond a turn", 3, 7.5, 2.9, false}, {"two axes", 2, 0.6, 0.2, false},
  };
  TMatriz linhas;
  for (int i = 0; i < 20000; ++i) {
    const double x = 10.0 * i / 19999;
    linhas.Append(TVetor{x, 5 + 5.5 * std::sin(7 * x), 5 + 4 * std::cos(3 * x)});
  }
  for (const Caso& c : casos) {
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    TVetorEixo eixos{EixoFixo("X", 0, 10), EixoFixo("Y", 0, 10), EixoFixo("Z", 0, 10)};
    eixos.SetLength(c.eixos);
    Preparar(testsupport::ComSerie(testsupport::ComEixos(Item(), eixos),
                                   testsupport::SerieF1(kAzul, pw1, true, msQuadrado, 4)));
    plugin->PlotarGrafico("F1", TCubo{linhas});
    TAreaGrafica& area = *Area();
    area.Config.ViewPoint.Azimute += c.azimute;
    area.Config.ViewPoint.Elevacao += c.elevacao;
    if (c.zoom) {
      area.Eixo[1].ZoomAtivado = true;
      area.Eixo[1].vMinZoom = 2;
      area.Eixo[1].vMaxZoom = 7;
    }
    area.Refresh();
    const TBitmap deUmaVez = testsupport::Snapshot(*area.Janela());
    const TAreaGrafica::EOnPixel x = area.fOnX, y = area.fOnY;
    area.fOnX = [x](TVetor p) { return x(p); };
    area.fOnY = [y](TVetor p) { return y(p); };
    area.Refresh();
    const TBitmap linhaALinha = testsupport::Snapshot(*area.Janela());
    EXPECT_GT(testsupport::ContarPixels(deUmaVez, kAzul), 1000) << c.nome;
    int diferentes = 0;
    for (int py = 0; py < deUmaVez.Height(); ++py)
      for (int px = 0; px < deUmaVez.Width(); ++px)
        diferentes += testsupport::PixelAt(deUmaVez, px, py) != testsupport::PixelAt(linhaALinha, px, py);
    EXPECT_EQ(diferentes, 0) << c.nome;
  }
}

// Fewer axes than the box reads and rows shorter than the axes: painted as far as they go.
TEST_F(PlotCubeTest, PaintsWhatItCanOfTooFewAxesOrShortRows) {
  for (const TVetorEixo& eixos : {TVetorEixo{}, TVetorEixo{EixoFixo("X", 0, 10)},
                                  TVetorEixo{EixoFixo("X", 0, 10), EixoFixo("Y", 0, 10), EixoFixo("Z", 0, 10)}}) {
    PluginGraficoTeste::TearDown();
    PluginGraficoTeste::SetUp();
    Preparar(testsupport::ComSerie(testsupport::ComEixos(Item(), eixos),
                                   testsupport::SerieF1(kAzul, pw1, true, msCirculo, 4)));
    plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{3}, TVetor{5, 2}}});
    Area()->Refresh();
    SimulateMouseDown(Imagem(), 100, 100);
    SimulateMouseMove(Imagem(), 120, 110, ssLeft);
    SimulateMouseUp(Imagem(), 120, 110);
  }
}
