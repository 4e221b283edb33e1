#pragma once
// Letter case of UTF-8 text, the same on every machine whatever its locale.

#include <string>
#include <string_view>

namespace platform {

// Each character replaced by its simple (one-to-one) Unicode upper case: "ação" gives "AÇÃO",
// "ß" stays one character. Bytes that are not valid UTF-8 are kept as they are.
std::string MaiusculasSimples(std::string_view texto);

}  // namespace platform
