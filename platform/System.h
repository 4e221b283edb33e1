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
// Makes a write that grows a file past the process's file size limit (ulimit -f) fail with "File
// too large", which every writer reports, instead of the limit's signal ending the program half
// way. The signal is caught by a handler that does nothing rather than ignored: an ignored signal
// stays ignored in the programs this one starts, which would then go on past the limit with their
// own output cut off, where a caught one is set back to its default in them.
void FailWritesPastFileSizeLimit();

}  // namespace platform
