// The controls' own behaviour: window timers, moving and sizing by mouse, the wheel, focus,
// layout, text controls, lists, drag and drop, the clipboard, cursors and hints.
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/ControlTable.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/HintWindow.h"
#include "platform/InputSimulation.h"
#include "platform/MemoWindow.h"
#include "platform/StdCtrls.h"
#include "platform/Tabs.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;
using testsupport::PixelAt;

namespace {

// A panel that answers hit tests as a frameless window that moves and sizes by its edges, and
// counts its window timers and notifications.
class FramePanel : public TPanel {
 public:
  using TPanel::TPanel;
  std::vector<int> timers;
  int resized = 0, moved = 0;
  void StartTimer(int id, unsigned ms) { SetTimer(id, ms); }
  void StopTimer(int id) { KillTimer(id); }

 protected:
  void WMTimer(int id) override { timers.push_back(id); }
  int HitTest(TPoint p) override {
    int fromRight = Left() + Width() - p.X;
    if (fromRight <= 5) return HTRIGHT;
    if (p.Y - Top() <= 5) return HTCAPTION;
    return HTCLIENT;
  }
  void Resize() override { ++resized; }
  void Moved() override { ++moved; }
};

// A button that draws itself: a fill per state (pressed lime, focused yellow, disabled grey,
// else red) and the states it was asked to draw.
class PaintedButton : public TButton {
 public:
  using TButton::TButton;
  std::vector<TOwnerDrawState> drawn;

 protected:
  void DrawItem(TCanvas& canvas, const TOwnerDrawState& state) override {
    drawn.push_back(state);
    canvas.Brush.SetColor(state.Selected ? clLime : state.Focus ? clYellow : state.Disabled ? clGray : clRed);
    canvas.FillRect(Rect(0, 0, Width(), Height()));
  }
};

class Controls : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(50, 50, 400, 300);
    Application->SetMainForm(form.get());
  }
  void TearDown() override {
    Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  template <class C>
  C* Add(int left, int top, int width, int height) {
    auto* c = new C(form.get());
    c->SetParent(form.get());
    c->SetBounds(left, top, width, height);
    return c;
  }
  std::unique_ptr<TForm> form;
};

// Freeing a control reads only its own entries of the table that finds a control from its
// widget, whatever the number of controls alive: a window of many controls (a batch monitor's
// thousand rows of bars) is freed in time linear in their number.
TEST_F(Controls, FreeingControlsReadsAFixedNumberOfTableEntriesEach) {
  for (const int quantos : {100, 2000}) {
    SCOPED_TRACE(quantos);
    auto form = std::make_unique<TForm>(nullptr);
    std::vector<TPanel*> paineis;
    for (int i = 0; i < quantos; ++i) {
      paineis.push_back(new TPanel(form.get()));
      paineis.back()->SetParent(form.get());
    }
    auto edit = std::make_unique<TMemo>(form.get());  // a control with an inner widget too
    edit->SetParent(form.get());
    const std::uint64_t antes = ControlTableEntriesRead();
    for (int i = 0; i < quantos / 2; ++i) delete paineis[std::size_t(i)];
    edit.reset();
    EXPECT_LE(ControlTableEntriesRead() - antes, std::uint64_t(4 * (quantos / 2 + 1)));
    EXPECT_EQ(form->ControlCount(), quantos - quantos / 2);
  }
}

TEST_F(Controls, AWindowTimerTicksByIdUntilKilled) {
  auto* panel = Add<FramePanel>(0, 0, 50, 50);
  testsupport::ShowForm(*form);
  panel->StartTimer(1, 5);
  testsupport::ProcessEventsUntil([&] { return panel->timers.size() >= 2; });
  panel->StopTimer(1);
  std::size_t ticks = panel->timers.size();
  EXPECT_GE(ticks, 2u);
  for (int id : panel->timers) EXPECT_EQ(id, 1);
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(panel->timers.size(), ticks);
}

TEST_F(Controls, EdgesSizeAndTheCaptionMovesAFramelessControl) {
  auto* panel = Add<FramePanel>(20, 20, 100, 80);
  auto* image = new TImage(form.get());  // mouse over a picture on the panel asks the panel
  image->SetParent(panel);
  image->SetBounds(0, 0, 100, 80);
  int imageDowns = 0;
  image->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++imageDowns; };
  testsupport::ShowForm(*form);
  panel->resized = panel->moved = 0;

  // The mouse goes down on the image; its moves are given in the form's coordinates, which
  // stay put while the panel moves.
  SimulateMouseDown(*image, 97, 40);  // 3 pixels from the right edge
  SimulateMouseMove(*form, 137, 60);
  SimulateMouseUp(*form, 137, 60);
  EXPECT_EQ(panel->BoundsRect(), Bounds(20, 20, 120, 80));
  EXPECT_GE(panel->resized, 1);

  SimulateMouseDown(*image, 50, 2);  // the caption band
  SimulateMouseMove(*form, 80, 32);
  SimulateMouseUp(*form, 80, 32);
  EXPECT_EQ(panel->BoundsRect(), Bounds(30, 30, 120, 80));
  EXPECT_GE(panel->moved, 1);
  EXPECT_EQ(imageDowns, 0);

  SimulateClick(*image, 50, 40);  // the client area is the image's
  EXPECT_EQ(imageDowns, 1);
}

// Dragged by its caption, a control stops at its parent's edges; a drag that stays inside moves
// it exactly by the mouse's travel. Sized by its edge, the edge stops at the parent's edge.
TEST_F(Controls, ACaptionDragKeepsTheControlInsideItsParent) {
  testsupport::ShowForm(*form);
  const int right = form->ClientWidth(), bottom = form->ClientHeight();
  struct Case {
    const char* what;
    int width, grabX, grabY, dx, dy;  // grabbed at grabX,grabY in the panel
    TRect expected;
  };
  const Case cases[] = {
      {"inside", 100, 50, 2, 10, 15, Bounds(30, 35, 100, 80)},
      {"past the right and bottom edges", 100, 50, 2, 2000, 2000, Bounds(right - 100, bottom - 80, 100, 80)},
      {"past the left and top edges", 100, 50, 2, -200, -90, Bounds(0, 0, 100, 80)},
      {"past the left edge only", 100, 50, 2, -200, 15, Bounds(0, 35, 100, 80)},
      {"wider than the parent", right + 50, 50, 2, 30, 0, Bounds(0, 20, right + 50, 80)},
      {"its right edge sized inside", 100, 98, 40, 30, 0, Bounds(20, 20, 130, 80)},
      {"its right edge sized past the parent's", 100, 98, 40, 2000, 0, Bounds(20, 20, right - 20, 80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* panel = Add<FramePanel>(20, 20, c.width, 80);
    SimulateMouseDown(*panel, c.grabX, c.grabY);
    SimulateMouseMove(*form, 20 + c.grabX + c.dx, 20 + c.grabY + c.dy);
    SimulateMouseUp(*form, 20 + c.grabX + c.dx, 20 + c.grabY + c.dy);
    EXPECT_EQ(panel->BoundsRect(), c.expected);
    delete panel;
  }
}

TEST_F(Controls, AControlMovesWithTheMouseOnRequest) {
  auto* panel = Add<TPanel>(20, 20, 100, 80);
  panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    panel->BeginMoveByMouse();
  };
  testsupport::ShowForm(*form);
  SimulateMouseDown(*panel, 50, 40);
  SimulateMouseMove(*form, 75, 45);
  SimulateMouseUp(*form, 75, 45);
  EXPECT_EQ(panel->BoundsRect(), Bounds(25, 5, 100, 80));
}

// A control taken out of its window is hidden and lives on: it shows again wherever it is put,
// also after the window it left is freed.
TEST_F(Controls, AControlTakenOutOfItsWindowLivesOnAndShowsWhereItIsPut) {
  auto* a = Add<TPanel>(0, 0, 100, 100);
  auto* b = Add<TPanel>(100, 0, 100, 100);
  auto c = std::make_unique<TPanel>(nullptr);
  c->SetParent(a);
  c->SetBounds(10, 20, 30, 40);
  testsupport::ShowForm(*form);
  ASSERT_TRUE(c->Showing());

  c->SetParent(nullptr);
  EXPECT_EQ(c->Parent(), nullptr);
  EXPECT_FALSE(c->Showing());
  EXPECT_EQ(a->ControlCount(), 0);
  c->SetParent(b);
  EXPECT_TRUE(c->Showing());
  EXPECT_EQ(c->ClientToScreen({0, 0}), b->ClientToScreen({10, 20}));

  c->SetParent(nullptr);
  delete b;  // the window it left goes first
  TForm outro(nullptr);
  c->SetParent(&outro);
  testsupport::ShowForm(outro);
  EXPECT_TRUE(c->Showing());
  EXPECT_EQ(c->BoundsRect(), Rect(10, 20, 40, 60));
  c.reset();
  EXPECT_EQ(outro.ControlCount(), 0);
}

TEST_F(Controls, TheWheelReportsItsDirectionAndGoesUpUnhandled) {
  auto* panel = Add<TPanel>(0, 0, 100, 100);
  auto* inner = new TPanel(form.get());
  inner->SetParent(panel);
  inner->SetBounds(10, 10, 50, 50);
  std::vector<int> deltas;
  panel->OnMouseWheel = [&](TObject* sender, TShiftState, int delta, TPoint, bool& handled) {
    EXPECT_EQ(sender, panel);
    deltas.push_back(delta);
    handled = true;
  };
  testsupport::ShowForm(*form);
  SimulateMouseWheel(*inner, 5, 5, 120);
  SimulateMouseWheel(*inner, 5, 5, -120);
  EXPECT_EQ(deltas, (std::vector<int>{120, -120}));
}

TEST_F(Controls, FocusEntersAndLeaves) {
  auto* first = Add<TEdit>(0, 0, 100, 24);
  auto* second = Add<TEdit>(0, 30, 100, 24);
  std::string events;
  first->OnEnter = [&](TObject*) { events += "enter1 "; };
  first->OnExit = [&](TObject*) { events += "exit1 "; };
  second->OnEnter = [&](TObject*) { events += "enter2 "; };
  testsupport::ShowForm(*form);
  first->SetFocus();
  Application->ProcessMessages();
  EXPECT_TRUE(first->Focused());
  EXPECT_EQ(form->ActiveControl(), first);
  SimulateKeyPress(VK_TAB);
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(events, "enter1 exit1 enter2 ");
  EXPECT_TRUE(first->CanFocus());
  first->SetVisible(false);
  EXPECT_FALSE(first->CanFocus());
}

// A control that hides gives up the keyboard focus, whether it hides itself or a parent of it
// hides: Space and Enter then press no hidden button (a dialog's OK clicked with the mouse, which
// hides its panel, was pressed again by the keys typed into the window that replaced it).
TEST_F(Controls, AHiddenControlKeepsNoFocus) {
  for (const bool hideThePanel : {true, false}) {
    SCOPED_TRACE(hideThePanel ? "the panel hides" : "the button hides");
    auto* panel = Add<TPanel>(10, 10, 200, 100);
    auto* button = new TButton(form.get());
    button->SetParent(panel);
    button->SetBounds(10, 10, 80, 25);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
      ++clicks;
      (hideThePanel ? static_cast<TControl*>(panel) : button)->SetVisible(false);
    };
    testsupport::ShowForm(*form);
    SimulateClick(*button, 20, 10);  // the click gives the button the focus
    ASSERT_EQ(clicks, 1);
    EXPECT_NE(Screen->ActiveControl(), button);
    SimulateKeyPress(VK_SPACE);
    SimulateKeyPress(VK_RETURN);
    EXPECT_EQ(clicks, 1);
    delete panel;
  }
}

// A control's own context menu goes when the program frees the control while the menu shows (a
// timer or a run's end closing the window under it), whether the menu runs a loop of its own
// (the scroll bar's, a memo's without cut and paste) or not (an edit's, a memo's, a combo box's).
TEST_F(Controls, AContextMenuGoesWithItsControl) {
  struct Caso {
    const char* nome;
    std::function<TWinControl*()> criar;
  };
  const std::vector<Caso> casos = {
      {"edit", [&] { return Add<TEdit>(10, 10, 150, 24); }},
      {"memo", [&] { return Add<TMemo>(10, 10, 150, 80); }},
      {"memo without cut and paste",
       [&] {
         auto* memo = Add<TMemo>(10, 10, 150, 80);
         SetMemoCutPasteAllowed(*memo, false);
         return memo;
       }},
      {"scroll bar", [&] { return Add<TScrollBar>(10, 10, 150, 20); }},
      {"combo box", [&] { return Add<TComboBox>(10, 10, 150, 24); }},  // its edit's menu
  };
  testsupport::ShowForm(*form);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TWinControl* controle = caso.criar();
    Application->ProcessMessages();
    bool menuMostrado = false;
    TTimer liberar(nullptr);
    liberar.SetInterval(50);
    liberar.OnTimer = [&](TObject*) {
      liberar.SetEnabled(false);
      menuMostrado = PopupMenuShowing();
      delete controle;
      controle = nullptr;
    };
    liberar.SetEnabled(true);
    const TPoint p = form->ScreenToClient(controle->ClientToScreen({20, 10}));
    SimulateMouseDown(*form, p.X, p.Y, mbRight);
    ASSERT_TRUE(testsupport::ProcessEventsUntil([&] { return controle == nullptr; }));
    SimulateMouseUp(*form, p.X, p.Y, mbRight);
    EXPECT_TRUE(menuMostrado);
    EXPECT_FALSE(PopupMenuShowing());
  }
}

TEST_F(Controls, AlignedAndAnchoredChildrenFollowTheirParent) {
  auto* panel = Add<TPanel>(0, 0, 200, 100);
  auto make = [&](TAlign align, int size) {
    auto* c = new TPanel(form.get());
    c->SetParent(panel);
    c->SetBounds(0, 0, size, size);
    c->SetAlign(align);
    return c;
  };
  TPanel* top = make(alTop, 10);
  TPanel* left = make(alLeft, 30);
  TPanel* client = make(alClient, 5);
  auto* anchored = new TButton(form.get());
  anchored->SetParent(panel);
  anchored->SetBounds(150, 70, 40, 20);
  anchored->SetAnchors(akRight | akBottom);
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 10));
  EXPECT_EQ(left->BoundsRect(), Rect(0, 10, 30, 100));
  EXPECT_EQ(client->BoundsRect(), Rect(30, 10, 200, 100));
  panel->SetBounds(0, 0, 300, 150);
  EXPECT_EQ(client->BoundsRect(), Rect(30, 10, 300, 150));
  EXPECT_EQ(anchored->BoundsRect(), Rect(250, 120, 290, 140));
}

TEST_F(Controls, AMemoResizedWhileHiddenReportsTheTextAreaOfItsNewSize) {
  // Which lines are visible is asked while the memo is hidden (a line-number bar beside the memo
  // of a text tab not shown is laid out then); the text area must already have its latest size.
  auto* memo = Add<TMemo>(0, 0, 200, 100);
  testsupport::ShowForm(*form);
  memo->Hide();
  memo->SetBounds(0, 0, 300, 260);
  const TRect area = MemoTextArea(*memo);
  EXPECT_GT(area.Height(), 200);
  EXPECT_GT(area.Width(), 250);
}

TEST_F(Controls, MemoLinesCountAndJoinWithCrLf) {
  auto* memo = Add<TMemo>(0, 0, 200, 100);
  TStrings& lines = *memo->Lines();
  EXPECT_EQ(lines.Count(), 0);
  lines.Add("first");
  lines.Add("second");
  EXPECT_EQ(lines.Count(), 2);
  EXPECT_EQ(memo->Text(), "first\r\nsecond\r\n");
  lines.Insert(1, "middle");
  lines.Put(0, "one");
  lines.Delete(2);
  EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"one", "middle"}));
  memo->SetText("a\r\nb");
  EXPECT_EQ(lines.Count(), 2);
  memo->SetCaretPos({1, 1});
  EXPECT_EQ(memo->CaretPos(), Point(1, 1));
  EXPECT_EQ(memo->SelStart(), 4);  // a CR LF counts two characters
  EXPECT_THROW(lines.Get(5), std::out_of_range);
}

// Lines added to a memo are its lines afterwards, an empty one included, whether or not its text
// ended with a line break.
TEST_F(Controls, MemoLinesAddedStayItsLinesEmptyOnesIncluded) {
  struct Caso {
    const char* texto;
    std::vector<std::string> acrescimos, linhas;
  };
  const Caso casos[] = {
      {"a", {""}, {"a", ""}},
      {"a", {"", "b"}, {"a", "", "b"}},
      {"a", {"", ""}, {"a", "", ""}},
      {"a\r\n", {""}, {"a", ""}},
      {"", {"", ""}, {"", ""}},
      {"a\r\nb", {"c"}, {"a", "b", "c"}},
  };
  auto* memo = Add<TMemo>(0, 0, 200, 100);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    memo->SetText(caso.texto);
    for (const std::string& linha : caso.acrescimos) memo->Lines()->Add(linha);
    EXPECT_EQ(memo->Lines()->ToVector(), caso.linhas);
    EXPECT_EQ(MemoLines(*memo), caso.linhas);
  }
}

TEST_F(Controls, AnOwnerDrawnButtonShowsWhatItDrawsAndStillClicks) {
  auto* button = Add<PaintedButton>(10, 10, 75, 25);
  auto* other = Add<TButton>(100, 10, 75, 25);
  testsupport::ShowForm(*form);
  other->SetFocus();
  Application->ProcessMessages();
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  EXPECT_NE(PixelAt(testsupport::Snapshot(*button), 30, 12), clRed);  // drawn by the window system
  EXPECT_TRUE(button->drawn.empty());

  button->SetOwnerDraw(true);
  EXPECT_EQ(PixelAt(testsupport::Snapshot(*button), 30, 12), clRed);
  SimulateMouseDown(*button, 30, 12);
  EXPECT_EQ(PixelAt(testsupport::Snapshot(*button), 30, 12), clLime);
  SimulateMouseUp(*button, 30, 12);
  EXPECT_EQ(clicks, 1);
  button->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(PixelAt(testsupport::Snapshot(*button), 30, 12), clYellow);
  button->SetEnabled(false);
  EXPECT_EQ(PixelAt(testsupport::Snapshot(*button), 30, 12), clGray);
  EXPECT_TRUE(button->drawn.back().Disabled);
}

TEST_F(Controls, AComboBoxTellsTheUsersChoiceOnly) {
  auto* combo = Add<TComboBox>(0, 0, 150, 24);
  combo->SetStyle(csDropDownList);
  combo->Items()->Add("Alfa");
  combo->Items()->Add("Beta");
  std::string events;
  combo->OnClick = [&](TObject*) { events += "click "; };
  combo->OnChange = [&](TObject*) { events += "change "; };
  combo->SetItemIndex(1);  // the program's change raises nothing
  EXPECT_EQ(combo->Text(), "Beta");
  EXPECT_EQ(events, "");
  testsupport::ShowForm(*form);
  combo->SetFocus();
  SimulateKeyPress(VK_UP);  // the user chooses the item above
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(events, "click change ");
  combo->SetText("beta");
  EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(Controls, RadioButtonsOnOneParentExcludeEachOther) {
  auto* a = Add<TRadioButton>(0, 0, 100, 20);
  auto* b = Add<TRadioButton>(0, 25, 100, 20);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(clicks, 1);
  b->SetChecked(false);
  EXPECT_FALSE(b->Checked());
}

TEST_F(Controls, ScrollAndTrackBarsKeepTheirPositionInRange) {
  auto* bar = Add<TScrollBar>(0, 0, 150, 17);
  int changes = 0;
  bar->OnChange = [&](TObject*) { ++changes; };
  bar->SetPageSize(10);
  bar->SetParams(200, 0, 100);
  EXPECT_EQ(bar->Position(), 91);  // Max - PageSize + 1
  EXPECT_EQ(changes, 1);
  auto* track = Add<TTrackBar>(0, 30, 150, 30);
  track->SetMax(20);
  track->SetPosition(25);
  EXPECT_EQ(track->Position(), 20);
}

// Arrows by SmallChange, page keys by LargeChange, Home and End to the ends, once per key; a
// handler that takes the key keeps it from the bar.
TEST_F(Controls, AFocusedScrollBarMovesByItsStepsOnKeys) {
  auto* bar = Add<TScrollBar>(0, 0, 150, 17);
  bar->SetParams(50, 0, 100);
  bar->SetSmallChange(2);
  bar->SetLargeChange(10);
  testsupport::ShowForm(*form);
  bar->SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(bar->Focused());
  struct Caso { std::uint16_t tecla; int posicao; };
  for (Caso caso : {Caso{VK_RIGHT, 52}, Caso{VK_UP, 50}, Caso{VK_NEXT, 60}, Caso{VK_PRIOR, 50},
                    Caso{VK_END, 100}, Caso{VK_HOME, 0}}) {
    SCOPED_TRACE(caso.tecla);
    SimulateKeyPress(caso.tecla);
    EXPECT_EQ(bar->Position(), caso.posicao);
  }
  bar->OnKeyDown = [](TObject*, std::uint16_t& key, TShiftState) { key = 0; };
  SimulateKeyPress(VK_END);
  EXPECT_EQ(bar->Position(), 0);
}

TEST_F(Controls, TheKindOfTextEntryOfAControl) {
  EXPECT_EQ(TextEntryKindOf(Add<TEdit>(0, 0, 50, 20)), TTextEntryKind::Edit);
  EXPECT_EQ(TextEntryKindOf(Add<TMemo>(0, 0, 50, 50)), TTextEntryKind::Memo);
  EXPECT_EQ(TextEntryKindOf(Add<TComboBox>(0, 0, 50, 20)), TTextEntryKind::ComboBox);
  EXPECT_EQ(TextEntryKindOf(Add<TScrollBar>(0, 0, 50, 17)), TTextEntryKind::None);
  EXPECT_EQ(TextEntryKindOf(nullptr), TTextEntryKind::None);
}

TEST_F(Controls, ATabSetAsksBeforeChanging) {
  auto* tabs = Add<TTabSet>(0, 0, 300, 24);
  tabs->Tabs()->Add("Entrada");
  tabs->Tabs()->Add("Resultados");
  bool allow = false;
  std::vector<int> asked;
  tabs->OnChange = [&](TObject*, int newTab, bool& allowChange) {
    asked.push_back(newTab);
    allowChange = allow;
  };
  testsupport::ShowForm(*form);
  TRect second = tabs->TabRect(1);
  SimulateClick(*tabs, second.Left + 3, 5);
  EXPECT_EQ(tabs->TabIndex(), -1);
  allow = true;
  SimulateClick(*tabs, second.Left + 3, 5);
  EXPECT_EQ(tabs->TabIndex(), 1);
  EXPECT_EQ(asked, (std::vector<int>{1, 1}));
  EXPECT_EQ(tabs->ItemAtPos({second.Right + 50, 5}), -1);
}

// The tab in front joins the page under it: its bottom row has its own colour, while a tab
// behind it stands lower and is closed by the shadow line.
TEST_F(Controls, TheSelectedTabStandsInFrontOpenAtTheBottom) {
  auto* tabs = Add<TTabSet>(0, 0, 300, 24);
  tabs->Tabs()->Add("Entrada");
  tabs->Tabs()->Add("Resultados");
  tabs->SetSelectedColor(clYellow);
  tabs->SetUnselectedColor(clWhite);
  tabs->SetBackgroundColor(clGray);
  tabs->SetTabIndex(0);
  testsupport::ShowForm(*form);
  const TBitmap shot = testsupport::Snapshot(*tabs);
  const TRect front = tabs->TabRect(0), behind = tabs->TabRect(1);
  const int xFront = (front.Left + front.Right) / 2, xBehind = (behind.Left + behind.Right) / 2;
  EXPECT_EQ(testsupport::PixelAt(shot, xFront, front.Bottom - 1), clYellow);
  EXPECT_EQ(testsupport::PixelAt(shot, xFront, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(testsupport::PixelAt(shot, xBehind, behind.Bottom - 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(testsupport::PixelAt(shot, xBehind, 0), clGray);
}

TEST_F(Controls, DragAndDropBetweenControls) {
  auto* source = Add<TPanel>(0, 0, 50, 50);
  auto* target = Add<TPanel>(100, 0, 50, 50);
  TObject* dropped = nullptr;
  TObject* endTarget = nullptr;
  target->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  target->OnDragDrop = [&](TObject*, TObject* src, int x, int y) {
    dropped = src;
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
  };
  source->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    source->BeginDrag(false);
  };
  source->OnEndDrag = [&](TObject*, TObject* t, int, int) { endTarget = t; };
  testsupport::ShowForm(*form);
  SimulateMouseDown(*source, 10, 10);
  SimulateMouseMove(*source, 40, 20);
  SimulateMouseMove(*target, 10, 20);
  SimulateMouseUp(*target, 10, 20);
  EXPECT_EQ(dropped, source);
  EXPECT_EQ(endTarget, target);
  EXPECT_FALSE(source->Dragging());
}

TEST_F(Controls, DrawingOnACustomControlOutsidePaintShowsUntilTheNextPaint) {
  struct Painted : TCustomControl {
    using TCustomControl::TCustomControl;
    void Paint() override {
      Canvas()->Brush.SetColor(clAqua);
      Canvas()->FillRect(ClientRect());
    }
  };
  auto* control = Add<Painted>(10, 10, 40, 40);
  testsupport::ShowForm(*form);
  control->Canvas()->Brush.SetColor(clRed);
  control->Canvas()->FillRect(Rect(0, 0, 5, 5));
  Application->ProcessMessages();
  TBitmap shown;
  ASSERT_TRUE(CopyWindowImage(*control, shown));
  EXPECT_EQ(PixelAt(shown, 2, 2), clRed);
  EXPECT_EQ(PixelAt(shown, 20, 20), clAqua);
  control->Invalidate();
  Application->ProcessMessages();
  ASSERT_TRUE(CopyWindowImage(*control, shown));
  EXPECT_EQ(PixelAt(shown, 2, 2), clAqua);
}

// An image whose opaque picture covers it hides its parent completely, so the parent is not
// painted under it; a picture that leaves part of the image uncovered, or lets the parent
// through, has the parent painted again, and the window shows the same pixels either way.
TEST_F(Controls, AnImageItsPictureCoversLeavesItsParentUnpainted) {
  struct CountedPanel : TPanel {
    using TPanel::TPanel;
    int paints = 0;
    void Paint() override {
      ++paints;
      Canvas()->Brush.SetColor(clAqua);
      Canvas()->FillRect(ClientRect());
    }
  };
  auto* panel = Add<CountedPanel>(10, 10, 40, 30);
  auto* image = new TImage(form.get());
  image->SetParent(panel);
  image->SetBounds(0, 0, 40, 30);
  TBitmap* picture = image->Picture()->Bitmap();
  picture->SetSize(40, 30);
  picture->Canvas()->Brush.SetColor(clRed);
  picture->Canvas()->FillRect(Rect(0, 0, 40, 30));
  testsupport::ShowForm(*form);
  TBitmap shown;
  ASSERT_TRUE(CopyWindowImage(*panel, shown));
  EXPECT_EQ(PixelAt(shown, 35, 25), clRed);
  EXPECT_EQ(panel->paints, 0);

  struct Case {
    const char* picture;
    std::function<void()> change;
    TColor bottomRight;
    bool parentPainted;
  };
  const Case cases[] = {
      {"transparent", [&] { image->SetTransparent(true); }, clRed, true},
      {"smaller than the image", [&] {
         image->SetTransparent(false);
         picture->SetSize(30, 30);
       }, clAqua, true},
      {"stretched over the image", [&] { image->SetStretch(true); }, clRed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    panel->paints = 0;
    c.change();
    panel->Invalidate();
    Application->ProcessMessages();
    ASSERT_TRUE(CopyWindowImage(*panel, shown));
    EXPECT_EQ(PixelAt(shown, 35, 25), c.bottomRight);
    EXPECT_EQ(PixelAt(shown, 5, 5), clRed);
    EXPECT_EQ(panel->paints > 0, c.parentPainted);
  }
}

TEST_F(Controls, ClipboardCarriesTextAndImages) {
  Clipboard()->SetAsText("linha 1\r\nlinha 2");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), "linha 1\r\nlinha 2");
  TBitmap image(3, 2);
  image.Canvas()->SetPixel(2, 1, clGreen);
  Clipboard()->Assign(image);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  TBitmap pasted;
  ASSERT_TRUE(Clipboard()->GetBitmap(pasted));
  EXPECT_EQ(pasted.Width(), 3);
  EXPECT_EQ(pasted.Canvas()->Pixel(2, 1), clGreen);
}

// A paste is a step of its own for Ctrl+Z, as typing around it is: undone, it leaves what was
// typed before it.
TEST_F(Controls, AnEditUndoesAPasteAloneNotWhatWasTypedBeforeIt) {
  testsupport::ShowForm(*form);
  for (const std::string colado : {"X", "X\r\nY"}) {
    SCOPED_TRACE(testing::PrintToString(colado));
    auto* edit = Add<TEdit>(10, 10, 150, 24);
    edit->SetText("inicio");
    edit->SetFocus();
    Application->ProcessMessages();
    SimulateKeyPress(VK_END);
    SimulateText("ab");
    Clipboard()->SetAsText(colado);
    SimulateKeyPress('V', ssCtrl);
    SimulateText("c");
    std::vector<std::string> desfeitos;
    for (int i = 0; i < 3; ++i) {
      SimulateKeyPress('Z', ssCtrl);
      desfeitos.push_back(edit->Text());
    }
    EXPECT_EQ(desfeitos, (std::vector<std::string>{"inicioabX", "inicioab", "inicio"}));
    delete edit;
  }
}

TEST_F(Controls, TheScreenCursorAndThePointer) {
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  TRect confine = Rect(10, 10, 20, 20);
  ClipCursor(&confine);
  SetCursorPos(100, 5);
  EXPECT_EQ(Mouse->CursorPos(), Point(19, 10));
  ClipCursor(nullptr);
  SetCursorPos(100, 5);
  EXPECT_EQ(Mouse->CursorPos(), Point(100, 5));
}

TEST_F(Controls, AHintWindowShowsTextWithoutTakingTheFocus) {
  auto* edit = Add<TEdit>(0, 0, 100, 24);
  testsupport::ShowForm(*form);
  edit->SetFocus();
  THintWindow hint(nullptr);
  TRect size = hint.CalcHintRect(300, "Uma dica\r\nem duas linhas");
  EXPECT_GT(size.Height(), 2 * hint.Canvas()->TextHeight("U"));
  hint.ActivateHint(Bounds(200, 200, size.Width(), size.Height()), "Uma dica\r\nem duas linhas");
  Application->ProcessMessages();
  EXPECT_TRUE(hint.Showing());
  EXPECT_TRUE(edit->Focused());
  TBitmap shot = testsupport::Snapshot(hint);
  EXPECT_EQ(PixelAt(shot, size.Width() / 2, 1), ColorToRGB(clInfoBk));
  hint.ReleaseHandle();
  EXPECT_FALSE(hint.Showing());
}

struct MessageBoxCase {
  unsigned flags;
  std::vector<int> results;
  int defaultButton;
  AlertKind kind;
};

TEST(MessageBoxes, FlagsChooseButtonsIconAndDefault) {
  const MessageBoxCase cases[] = {
      {MB_OK, {IDOK}, 0, AlertKind::Information},
      {MB_YESNO | MB_ICONWARNING, {IDYES, IDNO}, 0, AlertKind::Warning},
      {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, {IDYES, IDNO, IDCANCEL}, 1,
       AlertKind::Question},
      {MB_OKCANCEL | MB_ICONERROR, {IDOK, IDCANCEL}, 0, AlertKind::Error},
  };
  for (const MessageBoxCase& c : cases) {
    AlertRequest r = MessageBoxRequest("text", "caption", c.flags);
    std::vector<int> results;
    for (const AlertButton& b : r.buttons) results.push_back(b.result);
    EXPECT_EQ(results, c.results) << c.flags;
    EXPECT_EQ(r.defaultButton, c.defaultButton) << c.flags;
    EXPECT_EQ(r.kind, c.kind) << c.flags;
  }
}

TEST(ColourAndFontDialogs, TheAnswerIsTakenOnlyWhenTheUserChose) {
  testsupport::Dialogs().Clear();
  TColorDialog colour(nullptr);
  colour.Color = clRed;
  testsupport::Dialogs().ExpectColor(clTeal);
  EXPECT_TRUE(colour.Execute());
  EXPECT_EQ(colour.Color, clTeal);
  TFontDialog font(nullptr);
  TFont chosen;
  chosen.SetName("Courier New");
  chosen.SetStyle(fsBold);
  testsupport::Dialogs().ExpectFont(chosen);
  EXPECT_TRUE(font.Execute());
  EXPECT_TRUE(font.Font.SameAs(chosen));
  EXPECT_EQ(testsupport::Dialogs().ColorRequests(), 1);
}

TEST(SaveDialogs, ANameWithoutExtensionTakesTheSelectedFiltersExtension) {
  const char* filter = "BMP|*.bmp|Todos|*.*|PNG|*.png;*.PNG";
  EXPECT_EQ(SaveDialogExtension(filter, 1, "txt"), ".bmp");
  EXPECT_EQ(SaveDialogExtension(filter, 2, "txt"), ".txt");  // "*.*" names no extension
  EXPECT_EQ(SaveDialogExtension(filter, 3, ""), ".png");
  EXPECT_EQ(SaveDialogExtension(filter, 9, ""), "");
}

}  // namespace
