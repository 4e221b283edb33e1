// The transparent memo over a red panel: the red shows through its text area before and after
// scrolling and typing, while its text is drawn. And the colour memo set up as the start-up card
// sets up its description memo: wrapped, read-only, no caret, only the vertical scroll bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "platform/MemoWindow.h"
#include "splash/controls/clMegaTMemo.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

class TransparentMemo : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    painel = std::make_unique<TPanel>(nullptr);
    painel->SetParent(form.get());
    painel->SetBounds(10, 10, 300, 200);
    painel->SetBevelOuter(bvNone);
    painel->SetColor(clRed);
    memo = std::make_unique<TTransparentMemo>(nullptr);
    memo->SetParent(painel.get());
    memo->SetBounds(20, 20, 200, 100);
    memo->SetScrollBars(ssNone);
    std::string texto;
    for (int i = 1; i <= 30; ++i) texto += "Linha " + std::to_string(i) + "\r\n";
    memo->SetText(texto);
    testsupport::ProcessEventsFor(50);
  }
  void TearDown() override {
    memo.reset();
    painel.reset();
    FormularioTeste::TearDown();
  }
  // Red pixels and text-coloured (dark) pixels in the memo's rectangle, on the panel as shown.
  void ChecarFundoVermelho(const char* quando) {
    SCOPED_TRACE(quando);
    testsupport::ProcessEventsFor(50);
    TBitmap foto = testsupport::Snapshot(*painel);
    int vermelhos = 0, escuros = 0;
    for (int y = 20; y < 120; ++y)
      for (int x = 20; x < 220; ++x) {
        TColor c = testsupport::PixelAt(foto, x, y);
        if (c == clRed) ++vermelhos;
        else if ((c & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80) ++escuros;
      }
    EXPECT_GT(vermelhos, 200 * 100 * 3 / 4);  // the background is the panel's red
    EXPECT_GT(escuros, 20);                   // and the text is drawn over it
  }
  std::unique_ptr<TPanel> painel;
  std::unique_ptr<TTransparentMemo> memo;
};

TEST_F(TransparentMemo, RedPanelShowsThroughAlsoAfterScrollingAndTyping) {
  ChecarFundoVermelho("shown");
  testsupport::SaveScreen(*painel, "splashcontrols", "transparent-memo");
  MemoScrollLines(*memo, 5);
  ASSERT_GT(MemoFirstVisibleLine(*memo), 0);
  ChecarFundoVermelho("scrolled");
  memo->SetFocus();
  testsupport::ProcessEventsFor(20);
  SimulateText("abc xyz");
  ChecarFundoVermelho("typed");
}

// The start-up card's update description: long lines wrap, typing changes nothing, no caret, and
// only a vertical scroll bar appears when the text is longer than the memo.
TEST(MemoDoCartao, WrappedReadOnlyWithoutCaretAndOnlyAVerticalBar) {
  testsupport::StartGuiApplication();
  TForm form(nullptr);
  form.SetBounds(40, 40, 300, 200);
  testsupport::ShowForm(form);
  TMegaTMemo memo(nullptr, &form, 10, 10, 200, 80);
  memo.SetWordWrap(true);
  memo.SetReadOnly(true);
  memo.SetOcultarCaret(true);
  memo.SetScrollBars(ssVertical);
  std::string longa;
  for (int i = 0; i < 40; ++i) longa += "palavra ";
  memo.SetText(longa);
  testsupport::ProcessEventsFor(50);
  EXPECT_TRUE(MemoShowsVerticalScrollBar(memo));
  EXPECT_FALSE(MemoShowsHorizontalScrollBar(memo));
  EXPECT_LE(MemoTextWidth(memo), MemoTextArea(memo).Width());
  memo.SetFocus();
  testsupport::ProcessEventsFor(20);
  SimulateText("x");
  EXPECT_EQ(memo.Text(), longa);
}

}  // namespace
