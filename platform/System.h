#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, from a monotonic clock. The 32-bit form wraps as the
// tick counter of the components' original platform does.
std::uint64_t GetTickCount64();
std::uint32_t GetTickCount();
void Sleep(std::uint32_t milliseconds);
int GetCurrentProcessId();
int GetProcessorCount();
// True when a display is set (X11 or Wayland), or when the window system is named explicitly
// (QT_QPA_PLATFORM, as the tests and the benchmarks do to draw off screen): whether a program
// can open a window.
bool HasDisplay();

}  // namespace platform
