/*
 * Draws a row of captioned tabs and lets a left click choose one. No tab positions are stored:
 * TabRect works them out from the captions and font at each call, and painting and hit testing
 * both use it, so they agree. A click runs through ItemAtPos to SetTabIndex, where OnChange can
 * refuse it.
 */
#include "platform/Tabs.h"

namespace platform {

namespace {
constexpr int kTabPadding = 8;  // space left and right of a tab's caption
}

TTabSet::TTabSet(TComponent* owner)
    : TCustomControl(owner), tabs_(std::make_unique<TStringList>()) {
  // When the list shrinks below the index, the last tab is selected, or -1 when none is left. The
  // control's own OnChange is not raised for this.
  tabs_->OnChange = [this](TObject*) {
    if (tabIndex_ >= tabs_->Count()) tabIndex_ = tabs_->Count() - 1;
    Invalidate();
  };
  SetBounds(0, 0, 185, 21);
}

// The handler captures this, so it is detached before the members go.
TTabSet::~TTabSet() { tabs_->OnChange = nullptr; }

void TTabSet::SetTabIndex(int value) {
  if (value < -1 || value >= tabs_->Count() || value == tabIndex_) return;
  bool allow = true;
  // Runs while tabIndex_ still holds the old tab; a handler that clears allow keeps it.
  if (OnChange) OnChange(this, value, allow);
  if (!allow) return;
  tabIndex_ = value;
  Invalidate();
}

void TTabSet::SetStyle(TTabStyle value) {
  style_ = value;
  Invalidate();
}
void TTabSet::SetSelectedColor(TColor value) {
  selectedColor_ = value;
  Invalidate();
}
void TTabSet::SetUnselectedColor(TColor value) {
  unselectedColor_ = value;
  Invalidate();
}
void TTabSet::SetBackgroundColor(TColor value) {
  backgroundColor_ = value;
  Invalidate();
}

TRect TTabSet::TabRect(int index) {
  if (index < 0 || index >= tabs_->Count()) return {};
  TCanvas& canvas = *Canvas();
  canvas.Font.Assign(Font);
  int left = 0;
  // Captions 30 and 50 pixels wide give tabs from 0 to 46 and from 46 to 112.
  for (int i = 0; i < index; ++i) left += canvas.TextWidth(tabs_->Get(i)) + 2 * kTabPadding;
  return Rect(left, 0, left + canvas.TextWidth(tabs_->Get(index)) + 2 * kTabPadding, Height());
}

int TTabSet::ItemAtPos(TPoint p) {
  for (int i = 0; i < tabs_->Count(); ++i)
    if (TabRect(i).Contains(p)) return i;
  return -1;
}

void TTabSet::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush.SetColor(backgroundColor_);
  canvas.FillRect(ClientRect());
  canvas.Font.Assign(Font);
  for (int i = 0; i < tabs_->Count(); ++i) {
    TRect r = TabRect(i);
    const bool selected = i == tabIndex_;
    // The tab in front stands full height and open at the bottom, joining the page under it;
    // the others sit two pixels lower behind the line that closes the bar.
    if (!selected) r.Top += 2;
    canvas.Brush.SetColor(selected ? selectedColor_ : unselectedColor_);
    canvas.Pen.SetColor(clBtnShadow);
    canvas.Rectangle(r);
    if (selected) {
      canvas.Pen.SetColor(selectedColor_);
      canvas.MoveTo(r.Left + 1, r.Bottom - 1);
      canvas.LineTo(r.Right - 1, r.Bottom - 1);
    }
    canvas.Brush.SetStyle(bsClear);
    // At height 21 with text 13 high, y is 4 in the selected tab and 5 in the others.
    int y = (r.Top + r.Bottom - canvas.TextHeight(tabs_->Get(i))) / 2;
    canvas.TextRect(r, r.Left + kTabPadding, y, tabs_->Get(i));
  }
}

void TTabSet::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    int index = ItemAtPos({x, y});
    // SetTabIndex takes -1 as no selection, so a click beside the tabs must not reach it.
    if (index >= 0) SetTabIndex(index);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

}  // namespace platform
