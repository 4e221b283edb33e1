#pragma once
// A picture of a message box as the desktop program shows it (its title, icon, text and buttons,
// laid out by the window system in the interface language's style), drawn off screen: the tests
// save such pictures to look at the boxes, whose answers they otherwise only queue.

#include "platform/Alerts.h"
#include "platform/Bitmap.h"

namespace platform {

// The box of the request, an OK button filled in when none is given.
TBitmap AlertPicture(AlertRequest request);

}  // namespace platform
