#include "tests/support/ControlDrawing.h"

#include "framework/controls/clControleBase.h"

namespace testsupport {

std::vector<platform::TCanvasCall> RecordDrawing(platform::TCanvas& canvas, const std::function<void()>& action) {
  canvas.ClearRecording();
  canvas.StartRecording();
  action();
  canvas.StopRecording();
  std::vector<platform::TCanvasCall> calls = canvas.Recording();
  canvas.ClearRecording();
  return calls;
}

std::vector<platform::TCanvasCall> RecordRepaint(TControleBase& control) {
  std::vector<platform::TCanvasCall> calls;
  // The handler is wrapped for one repaint: the canvas it draws on is the control's at that
  // moment.
  auto original = control.fOnDesenharComplemento;
  control.fOnDesenharComplemento = [&] { calls = RecordDrawing(*control.Tela(), original); };
  control.Refresh();
  control.fOnDesenharComplemento = original;
  return calls;
}

}  // namespace testsupport
