#pragma once
// The small borderless window that shows a hint. It floats above the other windows and never
// takes the focus. A derived class may paint it its own way.

#include <string>

#include "platform/Controls.h"

namespace platform {

class THintWindow : public TCustomControl {
 public:
  explicit THintWindow(TComponent* owner);
  // Shows the text in the rectangle (screen coordinates).
  virtual void ActivateHint(const TRect& rect, const std::string& text);
  // Hides the window.
  void ReleaseHandle();
  // The rectangle (at 0, 0) that the text needs, lines broken to fit maxWidth.
  virtual TRect CalcHintRect(int maxWidth, const std::string& text);
  // Whether a one-pixel border is drawn around the window.
  bool Border = true;

 protected:
  void Paint() override;
};

}  // namespace platform
