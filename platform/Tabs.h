#pragma once
// The tab set: a row of tabs painted by the control itself; a derived control may paint them
// its own way by overriding Paint and placing them with TabRect.

#include <functional>

#include "platform/Controls.h"

namespace platform {

enum TTabStyle { tsStandard, tsOwnerDraw, tsSoftTabs, tsModernTabs, tsModernPopout };
using TTabChangeEvent = std::function<void(TObject* Sender, int NewTab, bool& AllowChange)>;

class TTabSet : public TCustomControl {
 public:
  explicit TTabSet(TComponent* owner);
  ~TTabSet() override;
  TStrings* Tabs() const { return tabs_.get(); }
  int TabIndex() const { return tabIndex_; }
  // Asks OnChange first; the change happens only when it allows it.
  void SetTabIndex(int value);
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle value);
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor value);
  TColor UnselectedColor() const { return unselectedColor_; }
  void SetUnselectedColor(TColor value);
  TColor BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TColor value);
  // The rectangle of a tab in client coordinates (empty when there is no such tab).
  TRect TabRect(int index);
  // The tab under a point, -1 for none.
  int ItemAtPos(TPoint p);
  TTabChangeEvent OnChange;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  std::unique_ptr<TStringList> tabs_;
  int tabIndex_ = -1;
  TTabStyle style_ = tsStandard;
  TColor selectedColor_ = clBtnFace;
  TColor unselectedColor_ = clWindow;
  TColor backgroundColor_ = clBtnFace;
};

}  // namespace platform
