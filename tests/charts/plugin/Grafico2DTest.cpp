// The planar plot area on a form off screen: its projection, and its frame hooks read from the
// recording canvas (grid lines, tick labels, tick marks), with the axes that leave them
// undefined.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "charts/plugin/clGrafico2D.h"
#include "framework/Rounding.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/ControlDrawing.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

TEixo EixoFixo(const std::string& pID, double pMin, double pMax) {
  return GerarEixo(pID, pID, "", pMin, pMax, false, false, false);
}

// The lines a hook draws: MoveTo (x1, y1) then LineTo (x2, y2).
struct TLinhaDesenhada {
  int x1, y1, x2, y2;
};

class Grafico2DTest : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 520, 380);
    area = std::make_unique<TGrafico2D>(form.get(), 10, 10, 480, 340);
    area->Mostrar();
  }
  void TearDown() override {
    area.reset();
    FormularioTeste::TearDown();
  }
  // New axes, laid out as a resize does.
  void Eixos(const TEixo& x, const TEixo& y) {
    area->ReplaceEixos(TVetorEixo{x, y});
    area->TamanhoModificado();
  }

  std::vector<TCanvasCall> Gravar(const TAreaGrafica::EOnPlotar& pGancho) {
    return testsupport::RecordDrawing(*area->Tela(), [&] { pGancho(); });
  }
  std::vector<TLinhaDesenhada> Linhas(const TAreaGrafica::EOnPlotar& pGancho) {
    std::vector<TLinhaDesenhada> linhas;
    int x = 0, y = 0;
    for (const TCanvasCall& c : Gravar(pGancho)) {
      if (c.name == "MoveTo") x = c.args[0], y = c.args[1];
      if (c.name == "LineTo") linhas.push_back({x, y, c.args[0], c.args[1]});
    }
    return linhas;
  }
  int Textos(const TAreaGrafica::EOnPlotar& pGancho) {
    int n = 0;
    for (const TCanvasCall& c : Gravar(pGancho)) n += c.name == "TextOut";
    return n;
  }
  // Grid lines of each axis: vertical ones belong to axis 0, horizontal ones to axis 1 (those of
  // an axis whose values all sit at its start are drawn as points on that axis).
  std::pair<int, int> Grades() {
    std::pair<int, int> n{0, 0};
    for (const TLinhaDesenhada& l : Linhas(area->fOnPlotarGrids)) (l.y1 == l.y2 ? n.second : n.first)++;
    return n;
  }
  // Tick marks by axis and length: {horizontal major, horizontal minor, vertical major, vertical minor}.
  std::vector<int> Marcas() {
    std::vector<int> n(4, 0);
    for (const TLinhaDesenhada& l : Linhas(area->fOnPlotarMarcas)) {
      if (l.y1 == l.y2) ++n[l.x2 - l.x1 == 10 ? 2 : 3];
      else ++n[l.y1 - l.y2 == 10 ? 0 : 1];
    }
    return n;
  }

  // Every pixel of the area's picture, row by row.
  std::vector<TColor> Pixels() {
    const TBitmap foto = testsupport::Snapshot(*area->Janela());
    std::vector<TColor> p;
    for (int y = 0; y < foto.Height(); ++y)
      for (int x = 0; x < foto.Width(); ++x) p.push_back(testsupport::PixelAt(foto, x, y));
    return p;
  }

  std::unique_ptr<TGrafico2D> area;
};

}  // namespace

TEST_F(Grafico2DTest, PlanarAreaAllowsFitsZoomsAndKeepsSeriesInside) {
  EXPECT_TRUE(area->AllowRegressao());
  EXPECT_EQ(area->BotaoEsquerdoInteracao(), beiZoom);
  Eixos(EixoFixo("X", 0, 10), EixoFixo("Y", 0, 1));
  const TRect r = area->GetAllowableArea();
  const TAreaGrafica::TMargens& m = area->Config.Margens;
  EXPECT_EQ(r, Rect(m.Esquerda, area->Altura() - m.Fundo - m.AreaUtilY, m.Esquerda + m.AreaUtilX, area->Altura() - m.Fundo));
}

TEST_F(Grafico2DTest, ProjectionMapsTheAxisRangesLinearlyOntoTheInnerRectangle) {
  area->Posiciona(10, 10, 480, 300);
  Eixos(EixoFixo("X", 0, 10), EixoFixo("Y", 0, 1));
  TAreaGrafica::TMargens& m = area->Config.Margens;
  m.Esquerda = 50;
  m.AreaUtilX = 200;
  m.Fundo = 40;
  m.AreaUtilY = 200;
  EXPECT_EQ(area->fOnX(TVetor{2.5, 0.5}), 100);
  EXPECT_EQ(area->fOnY(TVetor{2.5, 0.5}), 160);
  // Values outside the range map outside the rectangle; nothing is clamped.
  EXPECT_EQ(area->fOnX(TVetor{-5, 0}), -50);
}

TEST_F(Grafico2DTest, LayoutLeavesRoomForLabelsAndTitles) {
  Eixos(EixoFixo("X", 0, 10), EixoFixo("Y", 0, 1));
  const TAreaGrafica::TMargens& m = area->Config.Margens;
  EXPECT_GT(m.Fundo, area->GetAlturaValoresEixo(area->Eixo[0]) + 12);
  EXPECT_GT(m.Esquerda, area->GetLarguraValoresEixo(area->Eixo[1]) + 12);
  EXPECT_EQ(m.Direita, std::max(10, RoundToInt(area->GetLarguraValoresEixo(area->Eixo[0]) / 2.0) + 5));
  EXPECT_EQ(m.AreaUtilX, area->LarguraUtil() - m.Esquerda - m.Direita);
  EXPECT_EQ(m.AreaUtilY, area->AlturaUtil() - m.Topo - m.Fundo);
  EXPECT_EQ(area->Config.ViewPoint.EscalaX, 1);
  EXPECT_EQ(area->Config.ViewPoint.EscalaY, 1);
}

TEST_F(Grafico2DTest, DefaultAxesHaveElevenGridLinesLabelsAndTheirTicks) {
  Eixos(EixoFixo("X", 0, 10), EixoFixo("Y", 0, 1));
  EXPECT_EQ(Grades(), std::make_pair(11, 11));
  EXPECT_EQ(Textos(area->fOnPlotarValores), 22);
  EXPECT_EQ(Marcas(), (std::vector<int>{10, 40, 11, 50}));
}

TEST_F(Grafico2DTest, MajorSpacingOfThirtyStopsShortOfTheFarEdge) {
  TEixo x = EixoFixo("X", 0, 10);
  x.MarcasMaior = "30;1;100;1";
  Eixos(x, EixoFixo("Y", 0, 1));
  EXPECT_EQ(Grades(), std::make_pair(4, 11));
  const std::vector<TLinhaDesenhada> grade = Linhas(area->fOnPlotarGrids);
  const TAreaGrafica::TMargens& m = area->Config.Margens;
  EXPECT_EQ(grade[3].x1, area->fOnX(TVetor{9, 0}));
  EXPECT_LT(grade[3].x1, m.Esquerda + m.AreaUtilX);
}

// An axis whose range is empty or whose spacing is not positive has no defined ticks: it draws
// no grid line, label or tick, its values sit at the axis start, and the other axis is drawn.
TEST_F(Grafico2DTest, AxisWithoutDefinedTicksDrawsNoneOfThem) {
  const struct {
    const char* caso;
    double vMax;
    const char* maior;
    const char* menor;
  } casos[] = {
      {"empty range", 0, "10;1;100;1", "25;1;100;1"},
      {"zero major spacing", 10, "0;1;100;1", "25;1;100;1"},
      {"negative major spacing", 10, "-10;1;100;1", "25;1;100;1"},
      {"zero minor spacing", 10, "10;1;100;1", "0;1;100;1"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TEixo x = EixoFixo("X", 0, caso.vMax);
    x.MarcasMaior = caso.maior;
    x.MarcasMenor = caso.menor;
    Eixos(x, EixoFixo("Y", 0, 1));
    EXPECT_EQ(Grades(), std::make_pair(0, 11));
    EXPECT_EQ(Textos(area->fOnPlotarValores), 11);
    EXPECT_EQ(Marcas(), (std::vector<int>{0, 0, 11, 50}));
    if (caso.vMax == 0) {
      EXPECT_EQ(area->fOnX(TVetor{5, 0.5}), area->Config.Margens.Esquerda);
    }
    area->Refresh();  // paints without dividing by zero
  }
}

// The picture of a chart is made from its data and size alone: fed the same data at the same
// size, the area paints the same pixels whatever it painted, measured or laid out before.
TEST_F(Grafico2DTest, TheSameDataAndSizePaintTheSamePixelsWhateverCameBefore) {
  auto dados = [](double pEscala) {
    TMatriz linhas;
    for (int i = 0; i <= 20; ++i) linhas.Append(TVetor{double(i), pEscala * (1 + (i * 7 % 11))});
    return TCubo{linhas};
  };
  area->ReplaceEixos(TVetorEixo{GerarEixo("X", "Iteração", "", 0, 1, false, true, true),
                                GerarEixo("Y", "f", "", 0, 1, false, true, true)});
  area->AddSerie("S", TCubo{}, "f");
  area->Serie[0].Linha = GerarLinha(true, clGreen, pw1, psSolid);
  area->Serie[0].Marca = GerarMarca(true, bsSolid, clGreen, clGreen, msCirculo, 4);
  // The first paint of the area, right after its data arrived.
  area->ReplaceSerieDadosID("S", dados(1));
  const std::vector<TColor> primeira = Pixels();
  ASSERT_GT(std::count(primeira.begin(), primeira.end(), clGreen), 50);

  const std::pair<const char*, std::function<void()>> historias[] = {
      {"painted again", [&] { area->Refresh(); }},
      {"the same data again", [&] { area->ReplaceSerieDadosID("S", dados(1)); }},
      {"wider labels first", [&] {
         area->ReplaceSerieDadosID("S", dados(12345.678));
         area->Refresh();
         area->ReplaceSerieDadosID("S", dados(1));
       }},
      {"measured in between", [&] {
         area->GetLarguraValoresEixo(area->Eixo[0]);
         area->HeightTitulo(area->Eixo[1]);
         area->ReplaceSerieDadosID("S", dados(1));
       }},
      {"resized and back", [&] {
         area->Posiciona(10, 10, 300, 200);
         area->Posiciona(10, 10, 480, 340);
       }},
  };
  for (const auto& [historia, fazer] : historias) {
    SCOPED_TRACE(historia);
    fazer();
    EXPECT_TRUE(Pixels() == primeira);
  }
}

// Data taken away gives the axes their empty ranges and the layout of those ranges: the emptied
// chart paints as one that never had data.
TEST_F(Grafico2DTest, AnEmptiedChartPaintsAsOneThatNeverHadData) {
  area->ReplaceEixos(TVetorEixo{GerarEixo("X", "Iteração", "", 0, 1, false, true, true),
                                GerarEixo("Y", "f", "", 0, 1, false, true, true)});
  area->AddSerie("S", TCubo{}, "f");
  area->TamanhoModificado();
  const std::vector<TColor> vazia = Pixels();
  const int esquerda = area->Config.Margens.Esquerda;
  area->ReplaceSerieDadosID("S", TCubo{TMatriz{TVetor{0, 12345.678}, TVetor{1, -12345.678}}});
  ASSERT_GT(area->Config.Margens.Esquerda, esquerda);
  area->ReplaceSerieDadosID("S", TCubo{});
  EXPECT_EQ(area->Config.Margens.Esquerda, esquerda);
  EXPECT_TRUE(Pixels() == vazia);
}
