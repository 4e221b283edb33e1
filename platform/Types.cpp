/*
 * Edge arithmetic on rectangles, written back through the reference passed in.
 */
#include "platform/Types.h"

#include <algorithm>

namespace platform {

bool IntersectRect(TRect& result, const TRect& a, const TRect& b) {
  // Spans 0 to 10 and 5 to 20 share max(0, 5) = 5 to min(10, 20) = 10.
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.IsEmpty()) {
    result = TRect{};
    return false;
  }
  result = r;
  return true;
}

void OffsetRect(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

void InflateRect(TRect& r, int dx, int dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
}

}  // namespace platform
