#pragma once
// The clipboard: text and images.

#include <string>

namespace platform {

class TBitmap;

enum : unsigned { CF_TEXT = 1, CF_BITMAP = 2, CF_UNICODETEXT = 13 };

class TClipboard {
 public:
  // The clipboard's text, up to its first NUL.
  std::string AsText() const;
  void SetAsText(const std::string& text);
  // Puts an image on the clipboard.
  void Assign(const TBitmap& bitmap);
  // Copies the clipboard's image into `target`; false when it holds none.
  bool GetBitmap(TBitmap& target) const;
  bool HasFormat(unsigned format) const;
  void Clear();
};

TClipboard* Clipboard();

}  // namespace platform
