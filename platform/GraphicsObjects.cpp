/*
 * Stores the values of pens, brushes and fonts, tells their owners of changes, and turns a font
 * into the Qt font that draws it. Setters raise OnChange only when a value really differs, while
 * Assign copies the values in one go and raises it once. Font sizes pass through MulDiv between
 * points and pixel heights, and ToQFont reads the resulting height by its sign.
 */
#include "platform/GraphicsObjects.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>
#include <cstdlib>

#include "platform/QtBridge.h"

namespace platform {

// The product is formed in 64 bits, so two large ints cannot overflow before the division. A zero
// divisor gives -1. MulDiv(8, 96, 72) is (768 + 36) / 72 = 11.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long product = static_cast<long long>(a) * b;
  long long half = std::llabs(static_cast<long long>(c)) / 2;
  // Rounding works on absolute values and the sign is put back afterwards, because integer
  // division truncates toward zero.
  long long rounded = (product >= 0) == (c > 0) ? (std::llabs(product) + half) / std::llabs(c)
                                                 : -((std::llabs(product) + half) / std::llabs(c));
  return static_cast<int>(rounded);
}

TPen& TPen::Assign(const TPen& other) {
  // Self-assignment raises no OnChange; assigning another pen raises it even if all values are
  // equal.
  if (this != &other) {
    CopyValues(other);
    Changed();
  }
  return *this;
}
void TPen::CopyValues(const TPen& other) {
  color_ = other.color_;
  width_ = other.width_;
  style_ = other.style_;
  mode_ = other.mode_;
}
void TPen::SetColor(TColor value) { Change(color_, value); }
// The width is clamped before the comparison, so SetWidth(0) on a pen of width 1 changes nothing
// and raises nothing.
void TPen::SetWidth(int value) { Change(width_, value < 1 ? 1 : value); }
void TPen::SetStyle(TPenStyle value) { Change(style_, value); }
void TPen::SetMode(TPenMode value) { Change(mode_, value); }

TBrush& TBrush::Assign(const TBrush& other) {
  if (this != &other) {
    CopyValues(other);
    Changed();
  }
  return *this;
}
void TBrush::CopyValues(const TBrush& other) {
  color_ = other.color_;
  style_ = other.style_;
}
void TBrush::SetColor(TColor value) {
  // A clear brush goes on even with the same colour, since it still has to become solid.
  if (color_ == value && style_ != bsClear) return;
  color_ = value;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}
void TBrush::SetStyle(TBrushStyle value) { Change(style_, value); }

TFont& TFont::Assign(const TFont& other) {
  if (this != &other) {
    CopyValues(other);
    Changed();
  }
  return *this;
}
void TFont::CopyValues(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  style_ = other.style_;
  orientation_ = other.orientation_;
}
bool TFont::SameAs(const TFont& other) const {
  return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
         style_ == other.style_ && orientation_ == other.orientation_;
}
void TFont::SetName(const std::string& value) { Change(name_, value); }
int TFont::Size() const { return -MulDiv(height_, 72, kPixelsPerInch); }
// The negative height marks an em size: 8 points become -11, and Size turns -11 back into 8.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, kPixelsPerInch, 72)); }
void TFont::SetHeight(int pixels) { Change(height_, pixels); }
void TFont::SetColor(TColor value) { Change(color_, value); }
void TFont::SetStyle(TFontStyles value) { Change(style_, value); }
void TFont::SetOrientation(int tenthsOfDegree) { Change(orientation_, tenthsOfDegree); }

namespace bridge {

// Colour and orientation are not part of the result; the code that draws must apply them itself.
QFont ToQFont(const TFont& font) {
  EnsureGuiApplication();
  QFont q(QString::fromStdString(font.Name()));
  q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  int height = font.Height();
  // Used for a height of 0, and equal to the default 8-point font.
  int pixelSize = 11;
  if (height < 0) {
    pixelSize = -height;
  } else if (height > 0) {
    // A positive height is the whole cell (ascent + descent): find the em size that gives it.
    QFont probe = q;
    probe.setPixelSize(100);
    QFontMetricsF metrics(probe);
    double cell = metrics.ascent() + metrics.descent();
    // Scales from the probe: if 100 pixels give a cell of 120, a height of 24 needs an em size of
    // 20.
    pixelSize = cell > 0 ? int(std::nearbyint(height * 100.0 / cell)) : height;
  }
  q.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
  TFontStyles style = font.Style();
  q.setBold(style & fsBold);
  q.setItalic(style & fsItalic);
  q.setUnderline(style & fsUnderline);
  q.setStrikeOut(style & fsStrikeOut);
  return q;
}

}  // namespace bridge

}  // namespace platform
