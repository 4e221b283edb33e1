#pragma once
// Numbers read back from a saved state: a file anyone may have changed, so a number that is not
// what the program wrote is refused instead of overflowing the counters it sets.

#include <optional>
#include <string_view>

// A whole number between pMinimo and pMaximo, or nothing when the text is anything else.
std::optional<int> TextoToIntNoIntervalo(std::string_view pTexto, int pMinimo, int pMaximo);
