#pragma once
// What the editor tests share: finding the controls that an editor built inside a window, and
// telling coloured text from grey or black text in a picture.

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/StdCtrls.h"

namespace editortest {

// The memos below the window, depth first; only those on screen when `showing` is set.
std::vector<platform::TMemo*> Memos(platform::TWinControl& janela, bool showing);
// The controls of any kind below the window, depth first.
std::vector<platform::TControl*> Descendentes(platform::TWinControl& janela);

enum class Matiz { Vermelho, Verde, Azul };
// The pixels of the rectangle whose hue is clearly that one: the channel stands 40 above the
// other two, as the anti-aliased pixels of text in that colour do on a light background.
int PixelsComMatiz(const platform::TBitmap& imagem, const platform::TRect& area, Matiz matiz);
// The pixels of the rectangle that are exactly that colour.
int PixelsDaCor(const platform::TBitmap& imagem, const platform::TRect& area, platform::TColor cor);

}  // namespace editortest
