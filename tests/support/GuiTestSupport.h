#pragma once
// Helpers of the tests that show windows: the application started once per test program
// (off screen unless a display is set), forms shown and waited for, controls painted into
// bitmaps and PNG files, pixels read, and a watchdog that ends a modal loop nobody ends.
// Input is sent with platform/InputSimulation.h.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Timers.h"

namespace testsupport {

void StartGuiApplication();
// Shows the form and handles events until it is the active window (or two seconds passed).
void ShowForm(platform::TForm& form);
// Handles events for the given time, so timers and repaints run.
void ProcessEventsFor(int milliseconds);
// Handles events until the condition holds or the time is up; says whether it holds. For what
// the event loop brings about in its own time (timer ticks, a popup painted): a fixed wait is
// too short on a loaded machine.
bool ProcessEventsUntil(const std::function<bool()>& condition, int milliseconds = 5000);
// The control as it paints itself now, with everything on it.
platform::TBitmap Snapshot(platform::TControl& control);
// The gallery: writes the control's picture as build/screens/<library>-<state>.png (the folder
// beside the program folder) and returns its path, so anyone can see each main state of a
// control without running the program. Pictures are looked at, never compared.
std::string SaveScreen(platform::TControl& control, const std::string& library,
                       const std::string& state);
// The gallery folder (build/screens/), ending in "/".
std::string ScreensFolder();
platform::TColor PixelAt(const platform::TBitmap& bitmap, int x, int y);

// Ends the form's modal loop with mrAbort, failing the test, when it runs longer than allowed.
class ModalWatchdog {
 public:
  explicit ModalWatchdog(platform::TForm& form, int milliseconds = 5000);
  ~ModalWatchdog();

 private:
  std::unique_ptr<platform::TTimer> timer_;
};

// A fixture for window tests: the application started; the alerts and dialogs that the test did
// not use up, and the forms it left, are cleared afterwards. A test fails that ends the
// application (closes the main window to the end), which cannot be undone in its process.
class GuiTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace testsupport
