#pragma once
// The few window messages that reach the components' code as messages: the application's
// message hook sees key presses in this form.

#include <cstdint>

#include "platform/Types.h"

namespace platform {

using HWND = const void*;  // a window's handle: non-null while the window exists

enum : unsigned {
  WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105
};

struct TMsg {
  HWND hwnd = nullptr;
  unsigned message = 0;
  std::uintptr_t wParam = 0;  // for key messages, the virtual-key code
  std::intptr_t lParam = 0;   // for key messages, the repeat count in the low word
  std::uint32_t time = 0;
  TPoint pt;
};

// Hit-test codes a window answers for a point (frameless moving and sizing by mouse).
enum : int {
  HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12,
  HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15, HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17
};

// True while the handle belongs to a window that exists.
bool IsWindow(HWND window);

}  // namespace platform
