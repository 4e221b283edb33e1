#pragma once
// Sizes that the window system's style decides and that controls drawing their own layout need:
// the glyph of a check box (the square a check box paints left of its caption) and the width of
// a thin window border. Both are read from the application's style, so a layout computed with
// them matches what the standard check box really paints.

namespace platform {

// The width and height of one check-box glyph, in pixels.
int CheckBoxGlyphWidth();
int CheckBoxGlyphHeight();
// The width of a thin border line around a window, in pixels.
int BorderWidth();

}  // namespace platform
