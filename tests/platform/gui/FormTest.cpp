// A form with a panel, an image and a few controls, shown off screen, clicked, typed into and
// painted; modal forms; dialogs nobody expected.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/HandlerErrors.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "platform/Timers.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;
using testsupport::PixelAt;

namespace {

// Pixels of the text area of an edit that are darker than mid grey.
int DarkPixels(TControl& control) {
  TBitmap shot = testsupport::Snapshot(control);
  int dark = 0;
  // The 4 pixel margin on each side keeps the border of the control out of the count. A control 8
  // pixels high or less gives 0, since y starts at 4 and must stay below Height() - 4.
  for (int y = 4; y < shot.Height() - 4; ++y)
    for (int x = 4; x < shot.Width() - 4; ++x) {
      TColor c = PixelAt(shot, x, y);
      // The sum of the three channels is compared with 384: grey 127 gives 381 and counts as dark,
      // grey 128 gives 384 and does not.
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) ++dark;
    }
  return dark;
}

// One recorded event. The click events carry no position or shift state, so the tests store zeros
// for them.
struct MouseRecord {
  std::string what;
  int x, y;
  TShiftState shift;
};

// The test form: a green panel holding an image with a red square drawn on it, an edit, a
// check box and a button.
class TestForm : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = new TForm(nullptr);
    form->SetBounds(100, 100, 300, 200);
    form->SetCaption("Test form");
    form->SetColor(clWhite);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clGreen);
    panel->SetBounds(10, 10, 150, 100);
    // The form owns the image but the panel is its parent, so its bounds are relative to the
    // panel: its corner lies at 10 + 20 = 30 in both directions on the form. The pixel tests add
    // up these offsets.
    image = new TImage(form);
    image->SetParent(panel);
    image->SetBounds(20, 20, 60, 40);
    TCanvas& canvas = *image->Canvas();
    canvas.Brush.SetColor(clBlue);
    canvas.FillRect(Rect(0, 0, 60, 40));
    canvas.Brush.SetColor(clRed);
    // Right and bottom are exclusive, so the red square covers pixels 10 to 19 of the image in
    // both directions.
    canvas.FillRect(Rect(10, 10, 20, 20));
    edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(170, 10, 120, 24);
    check = new TCheckBox(form);
    check->SetParent(form);
    check->SetCaption("Check");
    check->SetBounds(170, 40, 120, 20);
    button = new TButton(form);
    button->SetParent(form);
    button->SetCaption("OK");
    button->SetBounds(170, 70, 80, 25);
    Application->SetMainForm(form);
  }
  void TearDown() override {
    // Taken back before the delete, so that Application is not left pointing at a deleted form.
    Application->SetMainForm(nullptr);
    // The controls were created with the form as their owner and are not deleted one by one; a
    // test that adds a control to the form relies on the same.
    delete form;
    GuiTest::TearDown();
  }
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TImage* image = nullptr;
  TEdit* edit = nullptr;
  TCheckBox* check = nullptr;
  TButton* button = nullptr;
};

TEST_F(TestForm, PaintsWhatWasDrawnIntoTheSnapshot) {
  testsupport::ShowForm(*form);
  ASSERT_TRUE(form->Showing());
  TBitmap shot = testsupport::Snapshot(*form);
  testsupport::SaveScreen(*form, "platform", "form");
  EXPECT_EQ(PixelAt(shot, 5, 5), clWhite);                     // the form
  EXPECT_EQ(PixelAt(shot, 10 + 5, 10 + 5), clGreen);           // the panel
  EXPECT_EQ(PixelAt(shot, 10 + 20 + 2, 10 + 20 + 2), clBlue);  // the image
  EXPECT_EQ(PixelAt(shot, 10 + 20 + 10, 10 + 20 + 10), clRed); // the square, first pixel
  EXPECT_EQ(PixelAt(shot, 10 + 20 + 19, 10 + 20 + 19), clRed); // and last
  // One past the square: 20 is the exclusive edge of the rectangle, so the blue below it must show
  // again.
  EXPECT_EQ(PixelAt(shot, 10 + 20 + 20, 10 + 20 + 20), clBlue);
}

TEST_F(TestForm, TheWindowSystemShowsWhatWasDrawn) {
  testsupport::ShowForm(*form);
  testsupport::ProcessEventsFor(100);  // a real display paints after the window is exposed
  TBitmap shown;
  ASSERT_TRUE(CopyWindowImage(*form, shown));
  // Ends the test on a wrong size before single pixels are compared.
  ASSERT_EQ(shown.Width(), form->Width());
  TBitmap painted = testsupport::Snapshot(*form);
  // One point each on the form, the panel and the blue of the image, then the first and last pixel
  // of the red square (30 + 10 = 40 and 30 + 19 = 49).
  for (TPoint p : {Point(5, 5), Point(15, 15), Point(32, 32), Point(40, 40), Point(49, 49)})
    EXPECT_EQ(PixelAt(shown, p.X, p.Y), PixelAt(painted, p.X, p.Y)) << p.X << "," << p.Y;
}

TEST_F(TestForm, ImageDrawingAfterShowingAppears) {
  testsupport::ShowForm(*form);
  // The drawing happens after the form is shown and the test asks for no repaint itself; the next
  // snapshot must contain it all the same.
  image->Canvas()->Brush.SetColor(clYellow);
  image->Canvas()->FillRect(Rect(40, 0, 50, 10));
  TBitmap shot = testsupport::Snapshot(*form);
  EXPECT_EQ(PixelAt(shot, 10 + 20 + 45, 10 + 20 + 5), clYellow);
}

TEST_F(TestForm, MouseOnTheImageReachesItsEvents) {
  std::vector<MouseRecord> seen;
  image->OnMouseDown = [&](TObject* sender, TMouseButton b, TShiftState s, int x, int y) {
    EXPECT_EQ(sender, image);
    EXPECT_EQ(b, mbLeft);
    seen.push_back({"down", x, y, s});
  };
  image->OnMouseUp = [&](TObject*, TMouseButton, TShiftState s, int x, int y) {
    seen.push_back({"up", x, y, s});
  };
  image->OnClick = [&](TObject*) { seen.push_back({"click", 0, 0, 0}); };
  image->OnDblClick = [&](TObject*) { seen.push_back({"dblclick", 0, 0, 0}); };
  testsupport::ShowForm(*form);

  SimulateClick(*image, 7, 9, mbLeft, ssShift);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].what, "down");
  EXPECT_EQ(seen[0].x, 7);
  EXPECT_EQ(seen[0].y, 9);
  // The press reports its own button as held, together with the Shift passed in. The release
  // reports Shift alone, because the button is up by then.
  EXPECT_EQ(seen[0].shift, ssShift | ssLeft);
  EXPECT_EQ(seen[1].what, "click");  // the click comes before the button's release
  EXPECT_EQ(seen[2].what, "up");
  EXPECT_EQ(seen[2].shift, ssShift);

  seen.clear();
  SimulateDoubleClick(*image, 3, 3);
  std::vector<std::string> order;
  for (const auto& r : seen) order.push_back(r.what);
  // The second press sends the double click before its own down event and gives no second click.
  // Index 4 is therefore that second down, the one that carries ssDouble.
  EXPECT_EQ(order, (std::vector<std::string>{"down", "click", "up", "dblclick", "down", "up"}));
  EXPECT_EQ(seen[4].shift & ssDouble, ssDouble);
}

TEST_F(TestForm, ClickingAndTypingIntoControls) {
  int clicks = 0, checkClicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  check->OnClick = [&](TObject*) { ++checkClicks; };
  testsupport::ShowForm(*form);

  // The click has to give the edit the focus, because SimulateText and SimulateKeyPress name no
  // control and their input goes to the focused one.
  SimulateClick(*edit, 5, 5);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(Screen->ActiveControl(), edit);
  SimulateText("Abc 12");
  EXPECT_EQ(edit->Text(), "Abc 12");
  SimulateKeyPress(VK_BACK);
  EXPECT_EQ(edit->Text(), "Abc 1");

  SimulateClick(*button, 10, 10);
  EXPECT_EQ(clicks, 1);
  SimulateClick(*check, 5, 10);
  EXPECT_TRUE(check->Checked());
  check->SetChecked(false);  // a change made by the program is a click too
  // One from the mouse click and one from SetChecked(false).
  EXPECT_EQ(checkClicks, 2);

  EXPECT_GT(DarkPixels(*edit), 20) << "the typed text shows in the edit";
  edit->SetText("");
  // A limit and not zero, so a few dark pixels in the empty edit are accepted; typed text must
  // exceed the same limit.
  EXPECT_LT(DarkPixels(*edit), 20);
}

TEST_F(TestForm, KeysReachTheFocusedControlAndCanBeSwallowed) {
  std::vector<std::uint16_t> down;
  edit->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
    down.push_back(key);
    // Zeroing the key code here also stops the character that would follow, which is why no x
    // arrives in the text.
    if (key == 'X') key = 0;  // swallowed: the edit never sees it
  };
  edit->OnKeyPress = [&](TObject*, char32_t& key) {
    // Changes only the character to be inserted. The key down event came earlier and reports the
    // key code 'Q' for a typed q in any case.
    if (key == 'q') key = 'Q';  // replaced
  };
  testsupport::ShowForm(*form);
  edit->SetFocus();
  SimulateText("axq");
  EXPECT_EQ(edit->Text(), "aQ");
  EXPECT_EQ(down, (std::vector<std::uint16_t>{'A', 'X', 'Q'}));
}

TEST_F(TestForm, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  std::string pressed;
  auto* cancel = new TButton(form);
  cancel->SetParent(form);
  cancel->SetBounds(170, 100, 80, 25);
  cancel->SetCancel(true);
  button->SetDefault(true);
  button->OnClick = [&](TObject*) { pressed += "ok "; };
  cancel->OnClick = [&](TObject*) { pressed += "cancel "; };
  testsupport::ShowForm(*form);
  // The focus is in the edit, so neither button gets the keys directly; Enter and Esc must find
  // them through their default and cancel settings.
  edit->SetFocus();
  SimulateKeyPress(VK_RETURN);
  SimulateKeyPress(VK_ESCAPE);
  EXPECT_EQ(pressed, "ok cancel ");
}

TEST_F(TestForm, ApplicationHookSeesKeysFirstAndMaySwallowThem) {
  std::vector<TMsg> seen;
  Application->OnMessage = [&](TMsg& msg, bool& handled) {
    // Recorded before the decision to swallow, so B appears in the list although it never reaches
    // the edit.
    seen.push_back(msg);
    handled = msg.wParam == 'B';
  };
  testsupport::ShowForm(*form);
  edit->SetFocus();
  SimulateKeyPress('A');
  SimulateKeyPress('B');
  SimulateKeyPress(VK_DELETE, ssCtrl);
  // The hook refers to a local vector and Application outlives this test, so it must go before the
  // test returns. It is removed ahead of the ASSERT, which can return early.
  Application->OnMessage = nullptr;
  EXPECT_EQ(edit->Text(), "a");
  // Three key presses give three messages: the hook is not called for the releases.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].message, unsigned(WM_KEYDOWN));
  EXPECT_EQ(seen[0].wParam, std::uintptr_t('A'));
  EXPECT_EQ(seen[0].hwnd, edit->Handle());
  EXPECT_EQ(seen[2].wParam, std::uintptr_t(VK_DELETE));
  EXPECT_TRUE(GetKeyState(VK_DELETE) == 0);  // released again
}

// A popup menu's own loop takes the keys pressed while it shows (F5 there starts no study under
// the menu): the hook sees none of them, and again sees keys once the menu has closed.
TEST_F(TestForm, ApplicationHookSeesNoKeysWhileAPopupMenuShows) {
  std::vector<std::uintptr_t> seen;
  Application->OnMessage = [&](TMsg& msg, bool&) { seen.push_back(msg.wParam); };
  auto* bar = new TScrollBar(form);
  bar->SetParent(form);
  bar->SetBounds(10, 150, 200, 20);
  testsupport::ShowForm(*form);
  bool inside = false;
  TTimer menu(nullptr);
  menu.SetInterval(50);
  // The right click below does not return while the menu shows, so the keys must come from a timer
  // that fires inside the menu's loop. It turns itself off first to run only once, and its Escape
  // closes the menu and lets the click return.
  menu.OnTimer = [&](TObject*) {
    menu.SetEnabled(false);
    inside = true;
    SimulateKeyPress(VK_F5);
    SimulateKeyPress(VK_ESCAPE);
  };
  menu.SetEnabled(true);
  SimulateClick(*bar, 100, 10, mbRight);  // the scroll bar's menu, in its own loop
  // Without this the test could pass with no key ever pressed under the menu.
  EXPECT_TRUE(inside);
  SimulateKeyPress('A');
  Application->OnMessage = nullptr;
  EXPECT_EQ(seen, (std::vector<std::uintptr_t>{'A'}));
}

TEST_F(TestForm, CtrlIsDownInTheKeyboardStateDuringTheHook) {
  bool ctrlDown = false;
  // GetKeyState is negative while a key is down. Each message overwrites the flag, so it tells the
  // state during the latest key press.
  Application->OnMessage = [&](TMsg&, bool&) { ctrlDown = GetKeyState(VK_CONTROL) < 0; };
  testsupport::ShowForm(*form);
  SimulateKeyPress(VK_DELETE, ssCtrl);
  EXPECT_TRUE(ctrlDown);
  SimulateKeyPress(VK_DELETE);
  EXPECT_FALSE(ctrlDown);
  Application->OnMessage = nullptr;
}

// --- Modal forms --------------------------------------------------------------------------

TEST_F(TestForm, AModalFormEndsByModalResult) {
  TForm dialog(nullptr);
  dialog.SetBounds(0, 0, 200, 100);
  auto* ok = new TButton(&dialog);
  ok->SetParent(&dialog);
  // The button has no OnClick handler; its modal result alone ends ShowModal and becomes the
  // return value.
  ok->SetModalResult(mrOk);
  int modalEvents = 0;
  Application->OnModalBegin = [&](TObject*) { ++modalEvents; };
  // Must exist before ShowModal, which blocks. Declared after the dialog, it is also destroyed
  // before it.
  testsupport::ModalWatchdog watchdog(dialog);
  TTimer press(nullptr);
  press.SetInterval(20);
  // ShowModal runs its own loop, so the click on the button has to come from a timer started
  // beforehand.
  press.OnTimer = [&](TObject*) {
    press.SetEnabled(false);
    EXPECT_TRUE(dialog.Modal());
    SimulateClick(*ok, 5, 5);
  };
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(modalEvents, 1);
  EXPECT_EQ(Application->ModalLevel(), 0);
  Application->OnModalBegin = nullptr;
}

TEST_F(TestForm, ClosingAModalFormCancelsUnlessItRefuses) {
  TForm dialog(nullptr);
  int refusals = 1;
  // The first query compares 1 with 0 and refuses, leaving 0; the second compares 0 with 0 and
  // allows the close.
  dialog.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = refusals-- <= 0; };
  testsupport::ModalWatchdog watchdog(dialog);
  TTimer closer(nullptr);
  closer.SetInterval(10);
  int attempts = 0;
  // This timer stays enabled, so that it fires again after the refused close and makes the second
  // attempt.
  closer.OnTimer = [&](TObject*) {
    ++attempts;
    dialog.Close();
  };
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(attempts, 2);  // the first close was refused
}

TEST_F(TestForm, AModalFormNobodyEndsFailsTheTestInsteadOfHanging) {
  TForm dialog(nullptr);
  testing::TestPartResultArray failures;
  int result = 0;
  {
    // Failures reported while this object lives go into the array and do not fail the test. The
    // block ends its life before the checks below, which must count as real ones.
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    testsupport::ModalWatchdog watchdog(dialog, 50);
    // Nothing in the test closes the dialog: only the watchdog can end this call, with mrAbort and
    // one recorded failure.
    result = dialog.ShowModal();
  }
  EXPECT_EQ(result, mrAbort);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("modal"), std::string::npos);
}

TEST_F(TestForm, UnexpectedDialogsFailTheTestInsteadOfBlocking) {
  testing::TestPartResultArray failures;
  int answer = 0;
  // Starts as the opposite of the expected answer, as does the 0 above, so that the checks cannot
  // pass on untouched values.
  bool chose = true;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // No default button is named in the flags, so the first one, Yes, is the default.
    answer = Application->MessageBox("Continue?", "Question", MB_YESNO | MB_ICONQUESTION);
    TSaveDialog save(nullptr);
    chose = save.Execute();
  }
  EXPECT_EQ(answer, IDYES);  // the default button
  EXPECT_FALSE(chose);       // cancelled
  ASSERT_EQ(failures.size(), 2);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("unexpected dialog"),
            std::string::npos);
  EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("unexpected file dialog"),
            std::string::npos);
}

TEST_F(TestForm, AnExceptionInAHandlerIsShownAsAnError) {
  image->OnClick = [](TObject*) { throw std::runtime_error("handler failed"); };
  testsupport::ShowForm(*form);
  // The answer must be announced before the click, because the error box opens during it and an
  // unannounced dialog counts as a failure.
  testsupport::Alerts().Expect(mrOk);
  SimulateClick(*image, 1, 1);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "handler failed");
  EXPECT_EQ(testsupport::Alerts().Shown()[0].kind, AlertKind::Error);
}

// A handler installed for them takes the exceptions in place of the box, until it is removed.
TEST_F(TestForm, AnInstalledHandlerTakesTheExceptionInPlaceOfTheBox) {
  image->OnClick = [](TObject*) { throw std::runtime_error("handler failed"); };
  testsupport::ShowForm(*form);
  std::vector<std::string> taken;
  // The call returns the handler installed until now, kept here to be put back later. The new one
  // refers to the local vector and must not stay installed after the test.
  const THandlerExceptionEvent before =
      SetHandlerExceptionEvent([&taken](const std::exception& e) { taken.push_back(e.what()); });
  SimulateClick(*image, 1, 1);
  EXPECT_EQ(taken, std::vector<std::string>{"handler failed"});
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  EXPECT_TRUE(SetHandlerExceptionEvent(before));  // gives back the one installed
  // With the handler removed the same exception leads to the box again, so an answer is needed
  // now, and the vector must stay at one entry.
  testsupport::Alerts().Expect(mrOk);
  SimulateClick(*image, 1, 1);
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(taken.size(), 1u);
}

}  // namespace
