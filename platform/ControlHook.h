#pragma once
// A companion hook on one control: an object that sees the control's events before the control
// does, and may consume them, as a replaced window procedure does on the original platform.
// Controls whose face another object paints and whose notifications it turns into events of
// its own (the edit controls' decorator) are built on it.
//
// The hook is a function given a THookMessage. Returning true consumes the event: the control
// never sees it. Returning false lets the control process it as usual afterwards. Calling
// PassOn() inside the hook runs the control's own processing at once (once), so the hook can act
// after it; the event then counts as consumed whatever the hook returns.
//
// What the hook sees, by kind:
// - hkSize: the control's size changed (after the fact: the window system cannot refuse it);
//   consuming it keeps the control's Resize and OnResize from running.
// - hkPaint: the control is to be painted. Canvas is a surface of the control's size; a hook
//   that consumes the event paints the whole face on it. An edit then shows its caret and its
//   selection over what the hook painted. Not consumed: the control paints itself.
// - hkKeyDown: a key went down (Key, Shift). Setting NoCharacter keeps the key from producing
//   a character or pressing the form's default or cancel button; the control still gets its
//   KeyDown.
// - hkTabKey: Tab or Shift+Tab is about to move the focus (Key = VK_TAB).
// - hkWheel: the wheel turned over the control (WheelDelta, 120 a notch, positive away from the
//   user).
// - hkEnabledChanged, hkFontChanged, hkTextChanged: the control's enabled state, font or text
//   changed (after the fact).
// - hkMouseEnter, hkMouseLeave: the pointer entered or left the control.
// - hkFocusIn, hkFocusOut: the control received or lost the input focus.
// - hkHintQuery: the control's hint is about to show; setting HintSuppressed keeps it hidden.
// - hkContentChanged: the content changed: every change of an edit's text, typed or set by the
//   program; a combo box row picked by the user (after the combo box's own OnSelect/OnChange).
// - hkDrawItem: a row of an owner-drawn combo box's open list is to be drawn (Item, ItemState,
//   Canvas, ItemRect). Consuming it means the hook drew the row; otherwise the list draws it.
// - hkCloseUp: a combo box's list closed.
// - hkMouseButton: a mouse button went down, up (Released) or down a second time (DoubleClick)
//   over the control (Button, Shift, X, Y in client coordinates). Consuming it keeps the click
//   from the control altogether.
//
// The hook is removed with RemoveControlHook (or by installing another); a hook is never called
// after its removal, nor once the control is being destroyed.

#include <cstdint>
#include <functional>

#include "platform/Keys.h"
#include "platform/Types.h"

namespace platform {

class TCanvas;
class TComboBox;
class TControl;
class TEdit;

enum THookKind {
  hkSize, hkPaint, hkKeyDown, hkTabKey, hkWheel, hkEnabledChanged, hkFontChanged,
  hkTextChanged, hkMouseEnter, hkMouseLeave, hkFocusIn, hkFocusOut, hkHintQuery,
  hkContentChanged, hkDrawItem, hkCloseUp, hkMouseButton
};

// Flags of a drawn row's ItemState.
enum : unsigned { odSelected = 0x0001, odFocus = 0x0010, odComboBoxEdit = 0x1000 };

struct THookMessage {
  THookKind Kind = hkSize;
  std::uint16_t Key = 0;
  TShiftState Shift;
  int WheelDelta = 0;
  TCanvas* Canvas = nullptr;
  int Item = -1;
  unsigned ItemState = 0;
  TRect ItemRect;
  TMouseButton Button = mbLeft;
  bool Released = false;
  bool DoubleClick = false;
  int X = 0;
  int Y = 0;
  bool NoCharacter = false;
  bool HintSuppressed = false;
  // Runs the control's own processing of the event now; see above.
  std::function<void()> PassOn;
};

using TControlHook = std::function<bool(THookMessage& message)>;

void InstallControlHook(TControl& control, TControlHook hook);
void RemoveControlHook(TControl& control);
bool HasControlHook(const TControl& control);

// What the decorated edits need of the edit control beyond TEdit.
// The inner left and right margins of the text, in pixels.
void SetEditMargins(TEdit& edit, int left, int right);
// The x-coordinate (client) at which the character at `index` is shown now, the text being
// scrolled as the edit shows it; an index at the end gives the x after the last character.
int EditCharacterX(const TEdit& edit, int index);

// Owner-drawn rows of fixed height for a combo box's open list: each row is offered to the
// control's hook as hkDrawItem.
void SetComboOwnerDrawRows(TComboBox& combo, int rowHeight);

}  // namespace platform
