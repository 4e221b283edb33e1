#include "framework/Utf8.h"

std::size_t ContarCaracteres(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}
