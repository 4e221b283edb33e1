// The style's sizes that self-drawn layouts use: the check-box glyph and the thin border.
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/SystemMetrics.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

class SystemMetrics : public testsupport::GuiTest {};

// A check box as wide as a layout that counts four borders, the glyph, the caption and two
// pixels shows its caption whole: something is painted in the caption's last columns.
TEST_F(SystemMetrics, AGlyphBorderAndCaptionLayoutHoldsTheCheckBox) {
  EXPECT_GE(CheckBoxGlyphWidth(), 8);
  EXPECT_LE(CheckBoxGlyphWidth(), 32);
  EXPECT_GE(CheckBoxGlyphHeight(), 8);
  EXPECT_LE(CheckBoxGlyphHeight(), 32);
  EXPECT_GE(BorderWidth(), 1);

  TForm form(nullptr);
  form.SetBounds(40, 40, 300, 80);
  form.SetColor(clWhite);
  auto* caixa = new TCheckBox(&form);
  caixa->SetParent(&form);
  caixa->SetColor(clWhite);
  caixa->Font.SetName("Tahoma");
  caixa->Font.SetSize(8);
  caixa->SetCaption("WWW");
  TBitmap medida;
  medida.SetSize(10, 10);
  medida.Canvas()->Font.SetName("Tahoma");
  medida.Canvas()->Font.SetSize(8);
  const int largura = 4 * BorderWidth() + CheckBoxGlyphWidth() + medida.Canvas()->TextWidth("WWW") + 2;
  caixa->SetBounds(0, 0, largura, 2 * CheckBoxGlyphHeight());
  testsupport::ShowForm(form);
  const TBitmap imagem = testsupport::Snapshot(*caixa);
  bool tinta = false;
  for (int x = largura - 8; x < largura - 2; ++x)
    for (int y = 0; y < imagem.Height(); ++y) tinta = tinta || testsupport::PixelAt(imagem, x, y) != clWhite;
  EXPECT_TRUE(tinta);
}

}  // namespace
