/*
 * Drives the event loop from inside a test, since no window is activated, painted or timed unless
 * the test itself handles messages. The waiting helpers alternate ProcessMessages with a one
 * millisecond sleep until a deadline. GuiTest empties the shared alert and dialog queues around
 * each test, so answers left by one cannot serve the next.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/Paths.h"
#include "platform/System.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/TestEnvironment.h"

namespace testsupport {

using namespace platform;

void StartGuiApplication() { Application->Initialize(); }

void ShowForm(TForm& form) {
  form.Show();
  std::uint64_t end = GetTickCount64() + 2000;
  while (!form.Active() && GetTickCount64() < end) {
    Application->ProcessMessages();
    Sleep(1);
  }
  // One more pass handles what the activation itself queued.
  Application->ProcessMessages();
}

void ProcessEventsFor(int milliseconds) {
  std::uint64_t end = GetTickCount64() + std::uint64_t(milliseconds);
  // Events are handled at least once, even for a time of 0.
  do {
    Application->ProcessMessages();
    Sleep(1);
  } while (GetTickCount64() < end);
}

bool ProcessEventsUntil(const std::function<bool()>& condition, int milliseconds) {
  std::uint64_t end = GetTickCount64() + std::uint64_t(milliseconds);
  // The condition is tested before the clock, so one that came true in the last pass still counts.
  while (!condition()) {
    if (GetTickCount64() >= end) return false;
    Application->ProcessMessages();
    Sleep(1);
  }
  return true;
}

TBitmap Snapshot(TControl& control) {
  Application->ProcessMessages();
  TBitmap bitmap(control.Width(), control.Height());
  control.PaintTo(*bitmap.Canvas(), 0, 0);
  return bitmap;
}

std::string ScreensFolder() {
  std::string dist = DistFolder();  // ends in "/"
  // Without its final slash the program folder counts as a file name, so ExtractFilePath gives its
  // parent: "build/dist/" leads to "build/screens/".
  return ExtractFilePath(dist.substr(0, dist.size() - 1)) + "screens/";
}

std::string SaveScreen(TControl& control, const std::string& library, const std::string& state) {
  std::string folder = ScreensFolder();
  ForceDirectories(folder);
  TPngImage png;
  png.Assign(Snapshot(control));
  std::string path = folder + library + "-" + state + ".png";
  png.SaveToFile(path);
  return path;
}

TColor PixelAt(const TBitmap& bitmap, int x, int y) { return bitmap.Canvas()->Pixel(x, y); }

ModalWatchdog::ModalWatchdog(TForm& form, int milliseconds)
    : timer_(std::make_unique<TTimer>(nullptr)) {
  timer_->SetInterval(unsigned(milliseconds));
  // The handler keeps a reference to the form, which must outlive the watchdog. It acts on one
  // tick, counted from construction, so create it just before the modal loop.
  timer_->OnTimer = [this, &form](TObject*) {
    timer_->SetEnabled(false);
    if (!form.Modal()) return;
    ADD_FAILURE() << "the modal form was still open after the time allowed";
    form.SetModalResult(mrAbort);
  };
}

ModalWatchdog::~ModalWatchdog() = default;

void GuiTest::SetUp() {
  StartGuiApplication();
  Alerts().Clear();
  Dialogs().Clear();
}

void GuiTest::TearDown() {
  // Pending events run before the queues are emptied, so a late dialog still finds this test's
  // answers.
  Application->ProcessMessages();
  // The application's end is for the whole process: every modal loop of the tests after this one
  // in the same program would end at once, as a cancel.
  EXPECT_FALSE(Application->Terminated())
      << "the application has ended (its main window closed), in this test or one before it in this program";
  Alerts().Clear();
  Dialogs().Clear();
}

}  // namespace testsupport
