#pragma once
// The fixture of the solvers' window tests: a form shown off screen that stands for the window
// in which the host or the property grid places a solver's test window.

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "tests/support/GuiTestSupport.h"

namespace solvertest {

class FormularioSolver : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 600, 320);
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    form.reset();
    GuiTest::TearDown();
  }
  std::unique_ptr<platform::TForm> form;
};

// The pixels of the picture in which one channel (0 red, 1 green, 2 blue) clearly dominates the
// other two: the strokes of the log's coloured words, whatever the smoothing of their edges.
inline int PixelsDominados(const platform::TBitmap& imagem, int canal) {
  int n = 0;
  for (int y = 0; y < imagem.Height(); ++y)
    for (int x = 0; x < imagem.Width(); ++x) {
      const platform::TColor c = testsupport::PixelAt(imagem, x, y);
      const int rgb[] = {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
      const int outro1 = rgb[(canal + 1) % 3], outro2 = rgb[(canal + 2) % 3];
      n += rgb[canal] > outro1 + 60 && rgb[canal] > outro2 + 60;
    }
  return n;
}

}  // namespace solvertest
