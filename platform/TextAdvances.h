#pragma once
// The advances of the printable ASCII characters in a font, for code that measures many texts.
// A text's TextWidth is the rounded sum of its characters' advances, less where the font draws
// two characters closer (kerning): so the sum bounds it from above, and a caller can skip
// measuring texts that cannot be wider than one it already knows.

#include <array>

namespace platform {

class TFont;

// The advance of each character of codes 32 to 126, in order, in fractional pixels.
std::array<double, 95> AsciiAdvances(const TFont& font);

}  // namespace platform
