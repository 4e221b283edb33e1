/*
 * Collects the controls under a window by recursion and counts a picture's pixels by colour. The
 * memo search filters the full control walk, and both counters scan a rectangle whose Right and
 * Bottom edges are excluded, so an empty one gives 0.
 */
#include "tests/diagram/blockeditor/EditorTestSupport.h"

#include <algorithm>

namespace editortest {

using namespace platform;

std::vector<TControl*> Descendentes(TWinControl& janela) {
  std::vector<TControl*> todos;
  for (int i = 0; i < janela.ControlCount(); ++i) {
    TControl* filho = janela.Controls(i);
    // Added before its own children, so a parent precedes its descendants in the result.
    todos.push_back(filho);
    if (auto* w = dynamic_cast<TWinControl*>(filho)) {
      std::vector<TControl*> netos = Descendentes(*w);
      todos.insert(todos.end(), netos.begin(), netos.end());
    }
  }
  return todos;
}

std::vector<TMemo*> Memos(TWinControl& janela, bool showing) {
  std::vector<TMemo*> memos;
  for (TControl* c : Descendentes(janela))
    if (auto* memo = dynamic_cast<TMemo*>(c); memo && (!showing || memo->Showing())) memos.push_back(memo);
  return memos;
}

int PixelsComMatiz(const TBitmap& imagem, const TRect& area, Matiz matiz) {
  int n = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      const TColor c = imagem.Canvas()->Pixel(x, y);
      // A negative value is not a plain RGB colour, so its bytes are not read as channels.
      if (c < 0) continue;
      const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
      const int canal = matiz == Matiz::Vermelho ? r : matiz == Matiz::Verde ? g : b;
      const int outros = matiz == Matiz::Vermelho ? std::max(g, b)
                         : matiz == Matiz::Verde  ? std::max(r, b)
                                                  : std::max(r, g);
      // Measured against the stronger other channel: for Vermelho, (200, 150, 160) gives 40 and
      // counts, while any grey gives 0.
      if (canal - outros >= 40) ++n;
    }
  return n;
}

int PixelsDaCor(const TBitmap& imagem, const TRect& area, TColor cor) {
  int n = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (imagem.Canvas()->Pixel(x, y) == cor) ++n;
  return n;
}

}  // namespace editortest
