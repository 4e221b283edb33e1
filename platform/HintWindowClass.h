#pragma once
// A class reference of the hint window: the function that makes a hint window of one class
// (THintWindow or a class derived from it), owned by the given component. A control that shows
// hints in a window of its client's choice keeps one of these.

#include "platform/HintWindow.h"

namespace platform {

using THintWindowClass = THintWindow* (*)(TComponent* owner);

// The class reference of the plain hint window.
inline THintWindow* NewHintWindow(TComponent* owner) { return new THintWindow(owner); }

}  // namespace platform
