#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/QtBridge.h"

namespace platform {

namespace {
QClipboard* System() {
  bridge::EnsureGuiApplication();
  return QGuiApplication::clipboard();
}
}  // namespace

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

// The text ends at its first NUL, as the system's clipboard text does: what another program put
// after one is no part of it, and a NUL inside a pasted cell or value would be kept as typed.
std::string TClipboard::AsText() const {
  std::string texto = System()->text().toStdString();
  texto.resize(std::min(texto.size(), texto.find('\0')));
  return texto;
}
void TClipboard::SetAsText(const std::string& text) {
  System()->setText(QString::fromStdString(text));
}

void TClipboard::Assign(const TBitmap& bitmap) { System()->setImage(bridge::ReadImage(bitmap).copy()); }

bool TClipboard::GetBitmap(TBitmap& target) const {
  QImage image = System()->image();
  if (image.isNull()) return false;
  bridge::ReplaceImage(target, image.convertToFormat(QImage::Format_RGB32));
  return true;
}

bool TClipboard::HasFormat(unsigned format) const {
  const QMimeData* data = System()->mimeData();
  if (!data) return false;
  if (format == CF_TEXT || format == CF_UNICODETEXT) return data->hasText();
  if (format == CF_BITMAP) return data->hasImage();
  return false;
}

void TClipboard::Clear() { System()->clear(); }

}  // namespace platform
