// The plot area and the mouse, driven through the window system: the highlight and hint of the
// point under the mouse, the zoom rubber band with the confined cursor, the rotation, the right
// button. The gallery's highlight picture comes from here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "tests/charts/engine/AreaGraficaFixture.h"

using namespace platform;
using testsupport::AreaGraficaTest;
using testsupport::TGraficoTeste;

namespace {

// The control's image takes the mouse; coordinates are the control's.
TControl& Imagem(TGraficoTeste& area) { return *area.Janela()->Controls(0); }

bool CursorPreso() {
  TRect r;
  GetClipCursor(r);
  TRect livre;
  ClipCursor(nullptr);
  GetClipCursor(livre);
  const bool preso = !(r == livre);
  if (preso) ClipCursor(&r);
  return preso;
}

}  // namespace

TEST_F(AreaGraficaTest, ThePointUnderTheMouseIsHighlightedWithItsHintUntilTheMouseLeaves) {
  area->AdicionarEixo(EixoFixo("X", 0, 4));
  area->AdicionarEixo(EixoFixo("Y", 0, 4));
  area->AddSerie("S", Cubo({Linhas({TVetor{0.5, 1}, TVetor{1, 1}, TVetor{1.2, 3}, TVetor{1.5, 2}})}), "S");
  area->Serie[0].Linha = GerarLinha(true, 0xC00000, pw1, psSolid);
  area->Serie[0].Marca = GerarMarca(true, bsSolid, 0xC00000, 0xC00000, msQuadrado, 5);
  int destaques = 0;
  area->fOnPlotarPontoDestacado = [this, &destaques] {
    ++destaques;
    TCanvas& tela = *area->Tela();  // the chart type draws the highlight over the image
    tela.Pen.SetColor(0x0000D0);
    tela.Brush.SetStyle(bsClear);
    tela.Ellipse(XDe(1.5, 0, 4) - 8, YDe(2, 0, 4) - 8, XDe(1.5, 0, 4) + 9, YDe(2, 0, 4) + 9);
  };
  area->Refresh();

  SimulateMouseMove(Imagem(*area), XDe(1.5, 0, 4) + 1, YDe(2, 0, 4));
  EXPECT_EQ(destaques, 1);
  EXPECT_TRUE(Imagem(*area).ShowHint());
  EXPECT_EQ(Imagem(*area).Hint(), "Serie: 0 Ponto: 3\r\n(1.500; 2.000)");
  testsupport::SaveScreen(*area->Janela(), "chartengine", "highlight");

  // An extra point under the mouse takes the highlight over.
  area->AddPontoExtra(Cubo({Linhas({TVetor{1.5, 2}})}), GerarMarca(true, bsSolid, 0, 0, msCirculo, 6));
  SimulateMouseMove(Imagem(*area), 10, 10);
  SimulateMouseMove(Imagem(*area), XDe(1.5, 0, 4), YDe(2, 0, 4));
  EXPECT_EQ(Imagem(*area).Hint(), "Ponto: 1\r\n(1.500; 2.000)");

  // Leaving the control clears highlight and hint.
  SimulateMouseMove(*form, kLargura + 10, kAltura + 10);
  EXPECT_FALSE(Imagem(*area).ShowHint());

  // Without DestacarDadosMouse nothing is highlighted.
  area->SetDestacarDadosMouse(false);
  destaques = 0;
  SimulateMouseMove(Imagem(*area), XDe(1.5, 0, 4), YDe(2, 0, 4));
  EXPECT_EQ(destaques, 0);
}

TEST_F(AreaGraficaTest, APointFarOffTheAxesIsNeverUnderTheMouse) {
  area->AdicionarEixo(EixoFixo("X", 0, 4));
  area->AdicionarEixo(EixoFixo("Y", 0, 4));
  // Its pixels are the limits of int: the distance to the mouse must not overflow.
  area->AddSerie("S", Cubo({Linhas({TVetor{-1e12, 1e12}, TVetor{1e12, -1e12}, TVetor{1, 1}})}), "S");
  int destaques = 0;
  area->fOnPlotarPontoDestacado = [&destaques] { ++destaques; };
  area->Refresh();
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {kLargura - 2, kAltura - 2}, {1, kAltura - 2}})
    SimulateMouseMove(Imagem(*area), x, y);
  EXPECT_EQ(destaques, 0);
  SimulateMouseMove(Imagem(*area), XDe(1, 0, 4), YDe(1, 0, 4));
  EXPECT_EQ(destaques, 1);
}

TEST_F(AreaGraficaTest, AZoomDragConfinesTheCursorAndReportsTheRectangle) {
  area->AdicionarEixo(EixoFixo("X", 0, 4));
  area->AdicionarEixo(EixoFixo("Y", 0, 4));
  area->SetBotaoEsquerdoInteracao(beiZoom);
  std::vector<int> zoom;
  area->fOnZoomSelecionado = [&zoom](int xi, int yi, int xf, int yf) { zoom = {xi, yi, xf, yf}; };
  area->SetBuffered(false);
  TCanvas& tela = *area->Tela();

  for (bool foraDoControle : {false, true}) {
    zoom.clear();
    SimulateMouseDown(Imagem(*area), 300, 200);
    EXPECT_TRUE(CursorPreso());
    const std::vector<TCanvasCall> movimento =
        testsupport::RecordDrawing(tela, [&] { SimulateMouseMove(Imagem(*area), 100, 50, ssLeft); });
    // The old band is drawn again (erased), then the new one, both with the not-xor pen.
    const std::vector<TCanvasCall> bandas = Chamadas(movimento, "Rectangle");
    ASSERT_EQ(bandas.size(), 2u);
    EXPECT_EQ(bandas[1].args, (std::vector<int>{300, 200, 100, 50}));
    EXPECT_EQ(bandas[1].penMode, pmNotXor);
    if (foraDoControle) {
      // The window system moves the band to where the button is released before the release.
      SimulateMouseUp(*form, kLargura + 10, kAltura + 10);
      EXPECT_FALSE(CursorPreso());
      EXPECT_EQ(zoom, (std::vector<int>{300, 200, kLargura + 10, kAltura + 10}));
    } else {
      SimulateMouseUp(Imagem(*area), 100, 50);
      EXPECT_FALSE(CursorPreso());
      EXPECT_EQ(zoom, (std::vector<int>{100, 50, 300, 200}));
    }
  }

  // With no left-button interaction a drag draws nothing.
  area->SetBotaoEsquerdoInteracao(beiNone);
  zoom.clear();
  const std::vector<TCanvasCall> arrasto = testsupport::RecordDrawing(tela, [&] {
    SimulateMouseDown(Imagem(*area), 300, 200);
    SimulateMouseMove(Imagem(*area), 100, 50, ssLeft);
    SimulateMouseUp(Imagem(*area), 100, 50);
  });
  EXPECT_TRUE(Chamadas(arrasto, "Rectangle").empty());
  EXPECT_TRUE(zoom.empty());
}

TEST_F(AreaGraficaTest, ARotationDragTurnsTheViewAndTheRightButtonGoesToTheHost) {
  area->AdicionarEixo(EixoFixo("X", 0, 4));
  area->SetBotaoEsquerdoInteracao(beiRotation);
  area->Config.ViewPoint.Azimute = 1;
  SimulateMouseDown(Imagem(*area), 100, 100);
  SimulateMouseMove(Imagem(*area), 100 + kLargura / 4, 100, ssLeft);
  SimulateMouseUp(Imagem(*area), 100 + kLargura / 4, 100);
  EXPECT_NEAR(area->Config.ViewPoint.Azimute, 1 + M_PI / 2, 1e-12);
  EXPECT_TRUE(area->GraficoRotacionado);

  std::vector<int> direito;
  area->fOnMouseDownDireito = [&direito](TShiftState, int x, int y) { direito = {x, y}; };
  SimulateMouseDown(Imagem(*area), 30, 40, mbRight);
  SimulateMouseUp(Imagem(*area), 30, 40, mbRight);
  EXPECT_EQ(direito, (std::vector<int>{30, 40}));
}
