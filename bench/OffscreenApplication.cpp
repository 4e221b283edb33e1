#include "bench/OffscreenApplication.h"

#include <cstdlib>

#include "platform/Forms.h"
#include "platform/Paths.h"

namespace orvbench {

void StartOffscreenApplication() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::SetProgramFolder(platform::IncludeTrailingSlash(ORV_DIST_DIR));
  platform::Application->Initialize();
}

}  // namespace orvbench
