/*
 * Sets the window system's environment and the program folder before initialising the shared
 * application object; a QT_QPA_PLATFORM already set is kept.
 */
#include "bench/OffscreenApplication.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/Forms.h"
#include "platform/Paths.h"

namespace orvbench {

void StartOffscreenApplication() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::SetProgramFolder(platform::IncludeTrailingSlash(ORV_DIST_DIR));
  platform::Application->Initialize();
}

void ProcessEvents(int ms) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The deadline is checked only between rounds, so slow event handling can overrun ms.
  do {
    platform::Application->ProcessMessages();
    ::usleep(1000);
  } while (std::chrono::steady_clock::now() < fim);
}

}  // namespace orvbench
