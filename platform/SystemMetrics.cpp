#include "platform/SystemMetrics.h"

#include <QApplication>
#include <QStyle>

#include "platform/QtBridge.h"

namespace platform {

namespace {
int Metrica(QStyle::PixelMetric metrica) {
  bridge::EnsureGuiApplication();
  return QApplication::style()->pixelMetric(metrica);
}
}  // namespace

int CheckBoxGlyphWidth() { return Metrica(QStyle::PM_IndicatorWidth); }
int CheckBoxGlyphHeight() { return Metrica(QStyle::PM_IndicatorHeight); }

// The styles draw a thin frame one pixel wide; the gap they leave between a check box's glyph
// and its caption is counted as four such borders by the layouts that use it, so the border
// is a quarter of that gap, and never less than one pixel.
int BorderWidth() {
  const int espaco = Metrica(QStyle::PM_CheckBoxLabelSpacing);
  return espaco >= 4 ? espaco / 4 : 1;
}

}  // namespace platform
