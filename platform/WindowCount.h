#pragma once
// LiveWindowCount(): the windows alive in the process (every control owns one), what the process
// holds of the window system, in place of a count of GUI objects.

namespace platform {

int LiveWindowCount();

}  // namespace platform
