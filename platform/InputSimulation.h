#pragma once
// Input made by the program and delivered the way the window system's input is: through the
// window under the control, so focus, mouse capture, double clicks and the application's key
// hook all take part. Tests drive forms with it. Coordinates are the control's client
// coordinates; the control's window must be shown.

#include <cstdint>
#include <string>

#include "platform/Keys.h"

namespace platform {

class TControl;

void SimulateMouseDown(TControl& control, int x, int y, TMouseButton button = mbLeft,
                       TShiftState shift = 0);
void SimulateMouseUp(TControl& control, int x, int y, TMouseButton button = mbLeft,
                     TShiftState shift = 0);
// Moves the mouse with the buttons that are down held.
void SimulateMouseMove(TControl& control, int x, int y, TShiftState shift = 0);
// A press and release; successive clicks are far enough apart in time not to make a double click.
void SimulateClick(TControl& control, int x, int y, TMouseButton button = mbLeft,
                   TShiftState shift = 0);
void SimulateDoubleClick(TControl& control, int x, int y);
// The wheel turned by `delta` (120 a notch, positive away from the user).
void SimulateMouseWheel(TControl& control, int x, int y, int delta, TShiftState shift = 0);

// Keys go to the window that has the focus (else the main form's).
void SimulateKeyDown(std::uint16_t virtualKey, TShiftState shift = 0);
void SimulateKeyUp(std::uint16_t virtualKey, TShiftState shift = 0);
void SimulateKeyPress(std::uint16_t virtualKey, TShiftState shift = 0);
// Types the text character by character.
void SimulateText(const std::string& text);

// Whether a mouse button is held down by the input made here (between a press and its release).
bool MouseButtonsHeld();
// Lets go of the buttons held down, where the mouse last was.
void ReleaseMouseButtons();

// Whether a popup menu shows (a control's context menu, in its own loop).
bool PopupMenuShowing();
// Closes the innermost popup menu that shows, as Escape does.
void ClosePopupMenu();

}  // namespace platform
