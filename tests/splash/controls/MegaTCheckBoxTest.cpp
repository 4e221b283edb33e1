// The self-painted check box on a form off screen: the box, its frame and the tick as drawn
// (recording canvas) for both justifications, the colours of the states, repaints on writes,
// and toggling by click and Space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/InputSimulation.h"
#include "splash/controls/clMegaTCheckBox.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/ControlDrawing.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

// Keeps one 200 x 18 check box on the test's form and records what it draws, so tests can compare
// coordinates and colours call by call.
class MegaTCheckBox : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    caixa = std::make_unique<TMegaTCheckBox>(nullptr);
    caixa->SetParent(form.get());
    caixa->SetBounds(20, 20, 200, 18);
    caixa->SetCaption("Setup");
    // Both defaults are turned off so that the 13 x 13 size set below is the one drawn; the
    // expected coordinates are all worked out from it.
    caixa->SetBoxSizeWidthDefault(false);
    caixa->SetBoxSizeHeightDefault(false);
    caixa->SetBoxSizeWidth(13);
    caixa->SetBoxSizeHeight(13);
    Application->ProcessMessages();
  }
  void TearDown() override {
    // The box has no owner, so this pointer frees it, and does so while its parent form still
    // exists.
    caixa.reset();
    FormularioTeste::TearDown();
  }
  // Paints into a bitmap of the control's own size, so the recorded coordinates count from the
  // control's top left corner and do not depend on where it lies on the form.
  std::vector<TCanvasCall> Pintura() {
    TBitmap bitmap(caixa->Width(), caixa->Height());
    return testsupport::RecordDrawing(*bitmap.Canvas(), [&] { caixa->Pintar(*bitmap.Canvas()); });
  }
  static std::vector<TCanvasCall> Chamadas(const std::vector<TCanvasCall>& todas, const std::string& nome) {
    std::vector<TCanvasCall> achadas;
    for (const TCanvasCall& c : todas)
      if (c.name == nome) achadas.push_back(c);
    return achadas;
  }
  std::unique_ptr<TMegaTCheckBox> caixa;
};

// A 13 x 13 box in an 18-pixel-high control: top Round(9 - 6.5) = 2 (half to even), frame 1.
TEST_F(MegaTCheckBox, BoxFrameAndTickFollowTheBoxSize) {
  struct Caso {
    TAlignment alinhamento;
    int L;
  };
  caixa->SetChecked(true);
  // Right-justified, the box starts at 200 - 13 - 2 = 185, which leaves a gap of two pixels;
  // left-justified it starts at 0.
  for (Caso c : {Caso{taLeftJustify, 0}, Caso{taRightJustify, 200 - 13 - 2}}) {
    SCOPED_TRACE(int(c.alinhamento));
    caixa->SetAlignment(c.alinhamento);
    auto calls = Pintura();
    const int T = 2;
    auto caixas = Chamadas(calls, "Rectangle");
    ASSERT_EQ(caixas.size(), 1u);
    // Right and bottom are one past the 13-pixel size: (0, 2, 14, 16) on the left and (185, 2,
    // 199, 16) on the right.
    EXPECT_EQ(caixas[0].args, (std::vector<int>{c.L, T, c.L + 13 + 1, T + 13 + 1}));
    auto moves = Chamadas(calls, "MoveTo");
    auto lines = Chamadas(calls, "LineTo");
    // Three starts and six lines make the tick three strokes of two segments each. With the box on
    // the left the first runs (3, 7), (5, 9), (10, 4), and the third starts two pixels lower, at
    // (3, 9).
    ASSERT_EQ(moves.size(), 3u);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(moves[0].args, (std::vector<int>{c.L + 3, T + 5}));
    EXPECT_EQ(lines[0].args, (std::vector<int>{c.L + 5, T + 7}));
    EXPECT_EQ(lines[1].args, (std::vector<int>{c.L + 10, T + 2}));
    EXPECT_EQ(moves[2].args, (std::vector<int>{c.L + 3, T + 7}));
    auto textos = Chamadas(calls, "TextRect");
    ASSERT_EQ(textos.size(), 1u);
    const int largura = textos[0].args[2] - textos[0].args[0];
    EXPECT_GT(largura, 0);
    // The text keeps 10 pixels from the box's width: it starts at 23 when the box is on the left
    // and ends at 177 when it is on the right.
    if (c.alinhamento == taLeftJustify) EXPECT_EQ(textos[0].args[0], 13 + 10);
    else EXPECT_EQ(textos[0].args[2], 200 - 13 - 10);
  }
  caixa->SetChecked(false);
  auto calls = Pintura();
  // Without the tick no line is drawn at all, while the frame stays.
  EXPECT_TRUE(Chamadas(calls, "MoveTo").empty());
  EXPECT_EQ(Chamadas(calls, "Rectangle").size(), 1u);
}

TEST_F(MegaTCheckBox, DisabledPaintsEveryGroupInItsInactiveColour) {
  // The control gets the focus first and shows its focus background, so the later check proves
  // that the disabled colour wins over it.
  caixa->SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(caixa->Focused());
  EXPECT_EQ(caixa->CorFundoAtual(), TColor(0x00CDBA96));
  caixa->SetEnabled(false);
  EXPECT_EQ(caixa->CorTextoAtual(), TColor(0x007F7F7F));
  EXPECT_EQ(caixa->CorFundoAtual(), TColor(0x00FFFFFF));
  EXPECT_EQ(caixa->CorCheckAtual(), TColor(0x007F7F7F));
  EXPECT_EQ(caixa->CorBoxAtual(), TColor(0x007F7F7F));
  // The tick has to be on here, or there would be no lines whose pen colour could be compared.
  caixa->SetChecked(true);
  for (const TCanvasCall& c : Chamadas(Pintura(), "LineTo")) EXPECT_EQ(c.penColor, TColor(0x007F7F7F));
}

TEST_F(MegaTCheckBox, ClickAndSpaceToggleAndRaiseOnClick) {
  int clicks = 0;
  caixa->OnClick = [&clicks](TObject*) { ++clicks; };
  SimulateClick(*caixa, 5, 9);
  EXPECT_TRUE(caixa->Checked());
  // The key calls name no control, so the box needs the focus to receive Space. The click ticks it
  // and Space clears it again, each raising OnClick once.
  caixa->SetFocus();
  Application->ProcessMessages();
  SimulateKeyDown(VK_SPACE);
  SimulateKeyUp(VK_SPACE);
  EXPECT_FALSE(caixa->Checked());
  EXPECT_EQ(clicks, 2);
}

TEST_F(MegaTCheckBox, GalleryPicture) {
  caixa->SetChecked(true);
  caixa->SetFontBold(true);
  Application->ProcessMessages();
  testsupport::SaveScreen(*caixa, "splashcontrols", "checkbox");
}

}  // namespace
