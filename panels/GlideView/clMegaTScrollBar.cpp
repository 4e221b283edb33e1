#include "panels/GlideView/clMegaTScrollBar.h"

#include "platform/Keys.h"

using namespace platform;

namespace GlideView {

TMegaTScrollBar::TMegaTScrollBar(TComponent* pOwner) : TScrollBar(pOwner) {
  SetParams(0, 0, 0);
  SetSmallChange(1);
  SetLargeChange(1);
}

void TMegaTScrollBar::MouseEnter() {
  if (fAutoFocusWhenMouseIn && (!fOnDeveReceberFocus || fOnDeveReceberFocus()) && CanFocus()) SetFocus();
  TScrollBar::MouseEnter();
}

// Only the sign of the delta counts: one call, one notch. The turn goes no further, whether the
// bar used it or not.
bool TMegaTScrollBar::DoMouseWheel(TShiftState, int pDelta, TPoint) {
  if (!Ativa() || pDelta == 0) return true;
  if (pDelta < 0) {
    if (fAutoScrollMouse) SetPosition(Position() + LargeChange());
    if (fOnMouseWheelDown) fOnMouseWheelDown();
  } else {
    if (fAutoScrollMouse) SetPosition(Position() - LargeChange());
    if (fOnMouseWheelUp) fOnMouseWheelUp();
  }
  return true;
}

void TMegaTScrollBar::KeyDown(std::uint16_t& pKey, TShiftState) {
  const std::uint16_t tecla = pKey;
  pKey = 0;  // no key reaches the bar's default handling except through ScrollByKey below
  if (!Ativa()) return;
  bool propria = false;
  switch (tecla) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: propria = fAutoSmallScrollTeclado; break;
    case VK_PRIOR: case VK_NEXT: propria = fAutoLargeScrollTeclado; break;
    case VK_HOME: case VK_END: propria = fAutoExtremeScrollTeclado; break;
    default: break;
  }
  if (propria) ScrollByKey(tecla);
  if (fOnKeyDown) fOnKeyDown(tecla);
}

}  // namespace GlideView
