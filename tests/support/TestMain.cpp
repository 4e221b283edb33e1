// The main of every test program: the program folder is build/dist, message boxes and file
// dialogs go to the test responders, and the user's configuration folder is a private scratch
// folder, so tests never read or write the real registry store.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Paths.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::SetProgramFolder(testsupport::DistFolder());
  platform::SetAlertService(&testsupport::Alerts());
  platform::SetDialogService(&testsupport::Dialogs());
  testsupport::ScratchFolder config;
  ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
  return RUN_ALL_TESTS();
}
