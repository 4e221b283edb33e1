// The companion hook on a control: it sees events before the control, consumes them or lets the
// control act first, paints an edit's face under the edit's caret, and is gone once removed.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/ControlHook.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

class ControlHookTest : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(40, 40, 300, 200);
    Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
    edit = std::make_unique<TEdit>(nullptr);
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 150, 23);
    edit->Show();
    other = std::make_unique<TEdit>(nullptr);
    other->SetParent(form.get());
    other->SetBounds(10, 50, 150, 23);
    other->Show();
    edit->SetFocus();
    Application->ProcessMessages();
  }
  void TearDown() override {
    edit.reset();
    other.reset();
    Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  // A hook that paints the edit's face yellow, pAltura pixels down, in place of the edit's own.
  void PintarFaceAmarela(int pAltura) {
    InstallControlHook(*edit, [pAltura](THookMessage& m) {
      if (m.Kind != hkPaint) return false;
      m.Canvas->Brush.SetColor(clYellow);
      m.Canvas->FillRect(Rect(0, 0, 150, pAltura));
      return true;
    });
  }
  std::unique_ptr<TForm> form;
  std::unique_ptr<TEdit> edit, other;
};

TEST_F(ControlHookTest, ConsumedKeysNeverReachTheControl) {
  std::vector<int> vistas;
  InstallControlHook(*edit, [&vistas](THookMessage& m) {
    if (m.Kind != hkKeyDown) return false;
    vistas.push_back(m.Key);
    return m.Key == 'B';
  });
  SimulateText("abc");
  EXPECT_EQ(edit->Text(), "ac");
  EXPECT_EQ(vistas, (std::vector<int>{'A', 'B', 'C'}));
}

TEST_F(ControlHookTest, PassOnLetsTheControlActFirstAndNoCharacterKeepsTheKeyDown) {
  std::vector<std::string> ordem;
  edit->OnKeyDown = [&ordem](TObject*, std::uint16_t& k, TShiftState) { ordem.push_back("control " + std::to_string(k)); };
  InstallControlHook(*edit, [&](THookMessage& m) {
    if (m.Kind == hkTabKey) {
      m.PassOn();
      ordem.push_back(other->Focused() ? "hook after focus moved" : "hook before");
      return true;
    }
    if (m.Kind == hkKeyDown && m.Key == 'X') m.NoCharacter = true;
    return false;
  });
  SimulateText("x");
  EXPECT_EQ(edit->Text(), "");
  SimulateKeyPress(VK_TAB);
  Application->ProcessMessages();
  EXPECT_EQ(ordem, (std::vector<std::string>{"control 88", "control 9", "hook after focus moved"}));
}

TEST_F(ControlHookTest, ContentChangesAndFocusAreReported) {
  std::vector<THookKind> kinds;
  InstallControlHook(*edit, [&kinds](THookMessage& m) {
    if (m.Kind == hkContentChanged || m.Kind == hkFocusOut || m.Kind == hkFocusIn) kinds.push_back(m.Kind);
    return false;
  });
  edit->SetText("program");
  SimulateText("u");
  other->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(kinds, (std::vector<THookKind>{hkContentChanged, hkContentChanged, hkFocusOut}));
}

TEST_F(ControlHookTest, HookPaintsTheFaceUnderTheEditsCaret) {
  PintarFaceAmarela(23);
  // Without a frame the text starts after the edit's own 2 pixels and the inner margin.
  edit->SetBorderStyle(bsNone);
  SetEditMargins(*edit, 2, 2);
  SimulateText("iii");
  TBitmap face = testsupport::Snapshot(*edit);
  EXPECT_EQ(testsupport::PixelAt(face, 140, 3), clYellow);
  // The caret stands right of the last character, where the edit shows it.
  int x = EditCharacterX(*edit, 3);
  EXPECT_GT(x, EditCharacterX(*edit, 0));
  EXPECT_EQ(EditCharacterX(*edit, 0), 4);
  EXPECT_NE(testsupport::PixelAt(face, x, 11), clYellow);
}

// A face painted from the top keeps its caret beside it: the edit's line stays at the top however
// tall the edit is, as the system's edit control keeps it (property rows are taller than a line).
TEST_F(ControlHookTest, TheCaretStaysOnTheTopLineOfATallEdit) {
  PintarFaceAmarela(60);
  edit->SetBorderStyle(bsNone);
  SimulateText("iii");
  // The rows of the caret's column that are not the face's yellow.
  auto linhasDoCursor = [&](int altura) {
    edit->SetBounds(10, 10, 150, altura);
    Application->ProcessMessages();
    const TBitmap face = testsupport::Snapshot(*edit);
    const int x = EditCharacterX(*edit, 3);
    std::vector<int> linhas;
    for (int y = 0; y < altura; ++y)
      if (testsupport::PixelAt(face, x, y) != clYellow) linhas.push_back(y);
    return linhas;
  };
  const std::vector<int> baixo = linhasDoCursor(23);
  ASSERT_FALSE(baixo.empty());
  for (int altura : {26, 40, 60}) EXPECT_EQ(linhasDoCursor(altura), baixo) << altura;
}

// The open list is made only when the box first opens: rows set up before then are still offered
// to the hook, and its closing is still reported.
TEST_F(ControlHookTest, OwnerDrawnRowsOfAListOpenedLaterGoThroughTheHook) {
  TComboBox combo(nullptr);
  combo.SetParent(form.get());
  combo.SetBounds(10, 90, 150, 24);
  combo.SetStyle(csOwnerDrawFixed);
  combo.Font.SetSize(14);
  SetComboOwnerDrawRows(combo, 20);
  for (const char* row : {"one", "two", "three"}) combo.Items()->Add(row);
  combo.Show();
  std::vector<int> drawn;
  int closed = 0;
  InstallControlHook(combo, [&](THookMessage& m) {
    if (m.Kind == hkDrawItem) {
      drawn.push_back(m.Item);
      EXPECT_EQ(m.ItemRect.Height(), 20);
      return true;
    }
    if (m.Kind == hkCloseUp) ++closed;
    return false;
  });
  Application->ProcessMessages();
  EXPECT_FALSE(combo.DroppedDown());
  combo.SetDroppedDown(true);
  testsupport::ProcessEventsUntil([&] { return std::set<int>(drawn.begin(), drawn.end()).size() >= 3; });
  ASSERT_TRUE(combo.DroppedDown());
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{0, 1, 2}));
  combo.SetDroppedDown(false);
  Application->ProcessMessages();
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(closed, 1);
}

TEST_F(ControlHookTest, RemovedHookSeesNothingMore) {
  int chamadas = 0;
  InstallControlHook(*edit, [&chamadas](THookMessage&) {
    ++chamadas;
    return false;
  });
  SimulateText("a");
  ASSERT_GT(chamadas, 0);
  RemoveControlHook(*edit);
  EXPECT_FALSE(HasControlHook(*edit));
  int antes = chamadas;
  SimulateText("b");
  edit->SetBounds(10, 10, 170, 30);
  testsupport::ProcessEventsFor(10);
  EXPECT_EQ(chamadas, antes);
  EXPECT_EQ(edit->Text(), "ab");
}

}  // namespace
