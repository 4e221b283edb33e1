#include "platform/Colors.h"

#include <QColor>

#include "platform/QtBridge.h"

namespace platform {

namespace {
// The system colours of the layer, by system colour index, as $RRGGBB (the classic defaults of
// the components' original platform, so drawings look the same on every machine).
constexpr unsigned kSystemColors[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};
}  // namespace

TColor ColorToRGB(TColor color) {
  if (color == clNone || color == clDefault) return clBlack;
  if ((unsigned(color) & 0xFF000000u) == 0xFF000000u) {
    unsigned index = unsigned(color) & 0xFFu;
    if (index >= std::size(kSystemColors)) return clBlack;
    unsigned rgb = kSystemColors[index];
    return RGB(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
  }
  return color & 0x00FFFFFF;
}

namespace bridge {

QColor ToQColor(TColor color) {
  TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQRgb(unsigned rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace bridge

}  // namespace platform
