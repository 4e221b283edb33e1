// The track bar: snapping to the grid, the scale text, the options, the geometry, the face, and
// moving it by keys, wheel and drag (each one change, none while locked).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editcontrols/controls/clMegaTTrackBar.h"
#include "editcontrols/controls/unitRound.h"
#include "framework/Exceptions.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"

using namespace platform;

namespace {

// Each test sets a track bar through its "position;min;max;step" text, its options, the keyboard
// or the mouse, then reads back the position, texts, rectangles, pixels or change count that
// result. The rounding function is checked first on its own, because the expected positions of the
// later tests rest on its rule. Tests that depend on size or input place the bar first, and those
// on keys and wheel also settle the focus before sending anything. The change counter is set back
// to zero between steps, so that it counts one gesture at a time.
class TrackBarTest : public CamposTeste {};

TEST(ArredondarPassoTest, SnapsToTheNearestGridPointWithHalvesToEven) {
  struct Caso {
    double origem, valor, passo, esperado;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Halves go to the even multiple: with step 2, 1 is half a step and gives 0, while 3 (1.5 steps)
  // and 5 (2.5 steps) both give 4. The grid starts at origem: from 1 with step 0.5, 2.2 lies 2.4
  // steps away and gives 2. A step as tiny as 1e-13 gives the origin, and an infinity in any of
  // the three gives infinity.
  const Caso casos[] = {
      {0, 2.6, 0.5, 2.5}, {0, 1, 2, 0},    {0, 3, 2, 4},     {0, 5, 2, 4},   {1, 2.2, 0.5, 2},
      {0, -3, 2, -4},     {0, 7, 1e-13, 0}, {0, inf, 1, inf}, {inf, 3, 1, inf}, {0, 3, inf, inf},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.valor) + " step " + std::to_string(c.passo));
    EXPECT_DOUBLE_EQ(ArredondarPasso(c.origem, c.valor, c.passo), c.esperado);
  }
  // NaN equals nothing, itself included, so it can't be a row of the table.
  EXPECT_TRUE(std::isnan(ArredondarPasso(0, nan, 1)));
}

TEST_F(TrackBarTest, ValorIsSnappedKeptInRangeAndWrittenBackCanonical) {
  struct Caso {
    std::string entrada, valor, hint;
    double posicao, max;
  };
  const Caso casos[] = {
      {"2.6;0;10;0.5", "2.5;0;10;0.5", "2.5", 2.5, 10},
      {"3;0;10;2", "4;0;10;2", "4", 4, 10},
      {"1;0;10;2", "0;0;10;2", "0", 0, 10},
      // Max off the grid: the largest grid point not above it.
      {"11;0;11;4", "8;0;11;4", "8", 8, 11},
      {"-3;0;10;1", "0;0;10;1", "0", 0, 10},
      // The infinities of the number text are positions like any other: kept in the range.
      {"+INF;0;10;1", "10;0;10;1", "10", 10, 10},
      {"-INF;0;10;1", "0;0;10;1", "0", 0, 10},
      // A range narrower than a step is widened before the text is written.
      {"5", "0;0;5;5", "0", 0, 5},
      // No grid: the position stays as given, inside the range.
      {"0.123;0;1;0", "0.123;0;1;0", "0", 0.123, 1},
      {"abc;x;10;1", "0;0;10;1", "0", 0, 10},
  };
  // One bar takes all the rows, so each text is applied over the state left by the row before.
  TMegaTTrackBar barra(nullptr);
  Colocar(barra, 10, 10, 100, 24);
  EXPECT_EQ(barra.Valor(), "");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    barra.SetValor(c.entrada);
    EXPECT_DOUBLE_EQ(barra.Posicao(), c.posicao);
    EXPECT_DOUBLE_EQ(barra.Max(), c.max);
    EXPECT_EQ(barra.Valor(), c.valor);
    EXPECT_EQ(barra.Hint(), c.hint);
  }
  barra.SetValor("0;0;11;4");
  // Setting the position directly obeys the same limit as the text: the grid point nearest to 11
  // is 12, above Max, so the bar stops at 8.
  barra.SetPosicao(11);
  EXPECT_DOUBLE_EQ(barra.Posicao(), 8);
}

TEST_F(TrackBarTest, OpcoesSetTheIntegerRangeOrNothingAtAll) {
  TMegaTTrackBar barra(nullptr);
  barra.SetValor("5;1;9;1");
  barra.SetOpcoes(TVetorStr{"0", "20", "2"});
  // The new step moves the old position too: 5 is 2.5 steps of 2, and the half goes to the even 2,
  // giving 4.
  EXPECT_EQ(barra.Valor(), "4;0;20;2");
  EXPECT_EQ(barra.Opcoes().Length(), 3);
  EXPECT_THROW(barra.SetOpcoes(TVetorStr{"3", "1.5", "1"}), EConvertError);
  // The valid "3" ahead of the bad "1.5" must not have become the minimum.
  EXPECT_DOUBLE_EQ(barra.Min(), 0);
  EXPECT_EQ(barra.Valor(), "4;0;20;2");
  EXPECT_EQ(barra.Opcoes()[1], "20");
}

TEST_F(TrackBarTest, GeometryFollowsTheSizeAndThePosition) {
  TMegaTTrackBar barra(nullptr);
  Colocar(barra, 10, 10, 100, 24);
  barra.SetValor("50;0;100;1");
  EXPECT_EQ(barra.ThumbWidth(), 8);
  EXPECT_EQ(barra.ThumbLength(), 16);
  EXPECT_EQ(barra.AbsLength(), 92);
  EXPECT_EQ(barra.SlideRect(), Rect(0, 9, 100, 15));
  // The thumb's left edge is 50/100 of the 92 free pixels, so 46; across the bar it is centred,
  // (24 - 16) / 2 = 4.
  EXPECT_EQ(barra.ThumbRect(), Rect(46, 4, 54, 20));
  barra.SetOrientacao(trVertical);
  barra.SetBounds(10, 10, 24, 100);
  EXPECT_EQ(barra.SlideRect(), Rect(9, 0, 15, 100));
  EXPECT_EQ(barra.ThumbRect(), Rect(4, 46, 20, 54));
}

TEST_F(TrackBarTest, FaceShowsTrackAndThumbWithSoftenedCorners) {
  TMegaTTrackBar barra(nullptr);
  Colocar(barra, 10, 10, 100, 24);
  // A quarter of 92 puts the thumb at 23..31, clear of the track pixels sampled at columns 0 and
  // 5.
  barra.SetValor("25;0;100;1");
  TSetupControl& s = *barra.SetupControl;
  auto face = PintarGravando(s);
  TBitmap& b = *face;
  TRect t = barra.ThumbRect();
  EXPECT_EQ(testsupport::PixelAt(b, 2, 2), s.CorFundoAtivo());
  EXPECT_EQ(testsupport::PixelAt(b, 5, 12), s.CorFundoAtual());
  EXPECT_EQ(testsupport::PixelAt(b, 5, 9), s.CorBordaAtual());
  EXPECT_EQ(testsupport::PixelAt(b, 0, 9), s.CorFundoAtivo());
  EXPECT_EQ(testsupport::PixelAt(b, t.Left, t.Top), s.CorFundoAtivo());
  EXPECT_EQ(testsupport::PixelAt(b, t.Left + 1, t.Top), s.CorBordaAtual());
  barra.SetSuavizarCantos(false);
  face = PintarGravando(s);
  EXPECT_EQ(testsupport::PixelAt(*face, t.Left, t.Top), s.CorBordaAtual());
  barra.SetSuavizarCantos(true);
  testsupport::SaveScreen(barra, "FieldKit", "trackbar");
}

TEST_F(TrackBarTest, KeysMoveByStepsTenStepsOrToTheEndsEachOneChange) {
  struct Caso {
    std::uint16_t tecla;
    double posicao;
  };
  // With step 2 the arrows move 2 from 50, and the page keys move ten steps, 20.
  const Caso casos[] = {{VK_RIGHT, 52}, {VK_UP, 52},  {VK_LEFT, 48}, {VK_DOWN, 48},
                        {VK_PRIOR, 70}, {VK_NEXT, 30}, {VK_HOME, 0},  {VK_END, 100}};
  TMegaTTrackBar barra(nullptr);
  Colocar(barra, 10, 10, 100, 24);
  int mudancas = 0;
  barra.fOnModificado = [&mudancas] { ++mudancas; };
  barra.SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(barra.Focused());
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.tecla));
    barra.SetValor("50;0;100;2");
    // Reset after SetValor, so that only the key's own change is counted.
    mudancas = 0;
    SimulateKeyPress(c.tecla);
    EXPECT_DOUBLE_EQ(barra.Posicao(), c.posicao);
    EXPECT_EQ(mudancas, 1);
  }
  SimulateKeyPress(VK_END);
  EXPECT_DOUBLE_EQ(barra.Posicao(), 100);
  barra.SetupControl->SetTravado(true);
  mudancas = 0;
  // Home would take an unlocked bar to 0, so staying at 100 shows that the key was ignored.
  SimulateKeyPress(VK_HOME);
  EXPECT_DOUBLE_EQ(barra.Posicao(), 100);
  EXPECT_EQ(mudancas, 0);
}

TEST_F(TrackBarTest, WheelNeedsTheFocusAndDragChangesOnRelease) {
  auto outro = std::make_unique<TMegaTTrackBar>(nullptr);
  Colocar(*outro, 10, 50, 100, 24);
  TMegaTTrackBar barra(nullptr);
  Colocar(barra, 10, 10, 100, 24);
  // A maximum of 92 equals the thumb's free travel (100 - 8), so one pixel is one step.
  barra.SetValor("50;0;92;1");
  int mudancas = 0;
  barra.fOnModificado = [&mudancas] { ++mudancas; };
  // The other bar holds the focus, so the first wheel turn reaches barra without it.
  outro->SetFocus();
  Application->ProcessMessages();
  SimulateMouseWheel(barra, 50, 12, 120);
  EXPECT_DOUBLE_EQ(barra.Posicao(), 50);
  barra.SetFocus();
  Application->ProcessMessages();
  SimulateMouseWheel(barra, 50, 12, 120);
  EXPECT_DOUBLE_EQ(barra.Posicao(), 51);
  EXPECT_EQ(mudancas, 1);
  mudancas = 0;
  // Thumb at 51..59: pressing on it and moving within ten steps changes nothing.
  SimulateMouseDown(barra, 55, 12);
  SimulateMouseMove(barra, 60, 12);
  EXPECT_DOUBLE_EQ(barra.Posicao(), 51);
  SimulateMouseMove(barra, 84, 12);
  // The thumb was gripped 4 pixels from its left edge, so the pointer at 84 gives 80.
  EXPECT_DOUBLE_EQ(barra.Posicao(), 80);
  // The position already follows the pointer here, but the change is told only on release.
  EXPECT_EQ(mudancas, 0);
  // No move comes before this release, so its own point must count: 24 - 4 = 20.
  SimulateMouseUp(barra, 24, 12);
  EXPECT_DOUBLE_EQ(barra.Posicao(), 20);
  EXPECT_EQ(mudancas, 1);
}

}  // namespace
