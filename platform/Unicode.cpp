/*
 * Upper-cases UTF-8 text one code point at a time. ASCII bytes are changed directly; other
 * sequences are decoded, mapped by Qt and encoded again. When decoding fails, one byte is copied
 * and the scan resumes at the next, so the loop always advances.
 */
#include "platform/Unicode.h"

#include <QChar>

namespace platform {

namespace {

// Decodes the code point at text[i]; returns its byte length, 0 for a malformed sequence.
int Decodificar(std::string_view text, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int n = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  // ASCII bytes also get n == 0, so the caller must handle them before decoding. The second test
  // stops a sequence cut short by the end of the text.
  if (n == 0 || i + n > text.size()) return 0;
  // The lead byte gives the top bits and each later byte adds six: C3 A7 gives 3, then 3 * 64 + 39
  // = 231, which is U+00E7.
  cp = n == 2 ? b0 & 0x1F : n == 3 ? b0 & 0x0F : b0 & 0x07;
  for (int k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

void Codificar(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string MaiusculasSimples(std::string_view texto) {
  std::string out;
  // Only a first guess: an upper-case form may take a different number of bytes, as U+0131 (two
  // bytes) becomes plain I.
  out.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if (b < 0x80) {  // ASCII: the common case, without Qt
      out += static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
      ++i;
      continue;
    }
    char32_t cp = 0;
    const int n = Decodificar(texto, i, cp);
    if (n == 0) {
      out += texto[i];
      ++i;
      continue;
    }
    Codificar(QChar::toUpper(cp), out);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

}  // namespace platform
