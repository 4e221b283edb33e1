/*
 * Measures each printable ASCII character alone with Qt's fractional font metrics, once the GUI
 * application that Qt fonts need exists.
 */
#include "platform/TextAdvances.h"

#include <QFontMetricsF>

#include "platform/GraphicsObjects.h"
#include "platform/QtBridge.h"

namespace platform {

std::array<double, 95> AsciiAdvances(const TFont& font) {
  bridge::EnsureGuiApplication();
  QFontMetricsF metrics(bridge::ToQFont(font));
  std::array<double, 95> advances{};
  for (int c = 32; c < 127; ++c) advances[static_cast<std::size_t>(c - 32)] = metrics.horizontalAdvance(QChar(c));
  return advances;
}

}  // namespace platform
