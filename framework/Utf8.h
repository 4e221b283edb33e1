#pragma once
// Strings are UTF-8; where the components count characters they count code points.

#include <cstddef>
#include <string>
#include <string_view>

// The number of code points (bytes that do not continue a sequence).
std::size_t ContarCaracteres(std::string_view text);
