/*
 * Measures, shows and paints a hint as a top-level tool-tip window. CalcHintRect and Paint use the
 * same margins and line heights, so a change to the layout of one must be made in the other.
 */
#include "platform/HintWindow.h"

#include <QWidget>

#include <algorithm>

#include "platform/ControlImpl.h"

namespace platform {

namespace {
constexpr int kMargin = 2;  // between the border and the text
}

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  Impl& impl = GetImpl();
  impl.topLevel = true;
  impl.widget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint |
                              Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint);
  impl.widget->setAttribute(Qt::WA_ShowWithoutActivating);
  impl.widget->hide();
  SetColor(clInfoBk);
  Font.SetColor(clInfoText);
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& text) {
  SetCaption(text);
  SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  Invalidate();
  // The control's own flag and the Qt widget's visibility are changed together, here and in
  // ReleaseHandle.
  GetImpl().visible = true;
  GetImpl().widget->show();
}

void THintWindow::ReleaseHandle() {
  GetImpl().visible = false;
  GetImpl().widget->hide();
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& text) {
  TCanvas& canvas = *Canvas();
  // Measuring needs the window's own font on the canvas, or the size would not match the text.
  canvas.Font.Assign(Font);
  int width = 0, height = 0;
  for (const std::string& line : SplitLines(text)) {
    width = std::max(width, canvas.TextWidth(line));
    height += canvas.TextHeight(line);
  }
  width = std::min(width, std::max(maxWidth - 2 * (kMargin + 1), 0));
  // Each side gets the margin of 2 plus 1 for the border, so text of 50 by 13 needs 56 by 19.
  return Rect(0, 0, width + 2 * (kMargin + 1), height + 2 * (kMargin + 1));
}

void THintWindow::Paint() {
  TCanvas& canvas = *Canvas();
  TRect r = ClientRect();
  // SetColor also makes a brush left clear by the end of Paint solid again.
  canvas.Brush.SetColor(Color());
  canvas.FillRect(r);
  if (Border) {
    canvas.Brush.SetColor(clWindowFrame);
    canvas.FrameRect(r);
  }
  canvas.Brush.SetStyle(bsClear);
  int y = kMargin + 1;
  for (const std::string& line : SplitLines(Caption())) {
    canvas.TextRect(r, kMargin + 1, y, line);
    y += canvas.TextHeight(line);
  }
}

}  // namespace platform
