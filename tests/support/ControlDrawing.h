#pragma once
// What code draws, read from the recording canvas: the calls an action makes on a canvas, and
// the calls of one repaint of a framework control. Tests of painting compare these calls
// instead of pixels where the figure (colour, pen, corners) is what matters.

#include <functional>
#include <vector>

#include "platform/Canvas.h"

class TControleBase;

namespace testsupport {

// The calls that the action makes on the canvas; the canvas keeps no recording afterwards.
std::vector<platform::TCanvasCall> RecordDrawing(platform::TCanvas& canvas, const std::function<void()>& action);

// The calls of the control's own painting (its OnDesenharComplemento) in one repaint: the
// background that the base control paints before it is left out.
std::vector<platform::TCanvasCall> RecordRepaint(TControleBase& control);

}  // namespace testsupport
