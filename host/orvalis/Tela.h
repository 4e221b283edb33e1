#pragma once
// Whether the workbench has a screen to open its window on.

namespace orvalis {

// True when a display is set (X11 or Wayland), or when the window system is named explicitly
// (QT_QPA_PLATFORM, as the tests and the benchmark do to draw off screen).
bool ExisteTela();

}  // namespace orvalis
