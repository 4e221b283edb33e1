#pragma once
// The scroll panel's bar: a platform scroll bar that takes the focus when the pointer enters it
// (unless its owner says no), and that lets its owner decide which wheel turns and keys it
// handles by itself. Wheel and keys count only while the bar is visible and focused.

#include <cstdint>

#include "framework/Evento.h"
#include "platform/StdCtrls.h"

namespace GlideView {

class TMegaTScrollBar : public platform::TScrollBar {
 public:
  using EOnDeveReceberFocus = TEvento<bool()>;
  using EOnKeyDown = TEvento<void(int pVK_Key)>;
  using EOnMouseWheel = TEvento<void()>;

  // Min 0, Max 0, SmallChange 1, LargeChange 1.
  explicit TMegaTScrollBar(platform::TComponent* pOwner);

  EOnDeveReceberFocus fOnDeveReceberFocus;  // asked before the bar takes the focus by itself
  EOnKeyDown fOnKeyDown;                    // every key the focused, visible bar receives
  EOnMouseWheel fOnMouseWheelUp;            // a notch away from the user
  EOnMouseWheel fOnMouseWheelDown;          // a notch towards the user
  bool fAutoFocusWhenMouseIn = false;
  bool fAutoSmallScrollTeclado = true;    // arrows move the bar by SmallChange
  bool fAutoLargeScrollTeclado = true;    // Page Up / Page Down by LargeChange
  bool fAutoExtremeScrollTeclado = true;  // Home / End to the ends
  bool fAutoScrollMouse = true;           // a wheel notch moves the bar by LargeChange

 protected:
  void MouseEnter() override;
  bool DoMouseWheel(platform::TShiftState pShift, int pDelta, platform::TPoint pPos) override;
  void KeyDown(std::uint16_t& pKey, platform::TShiftState pShift) override;

 private:
  bool Ativa() const { return Visible() && Focused(); }
};

}  // namespace GlideView
