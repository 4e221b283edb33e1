// The drawing helpers on bitmaps: colours and brushes, the markers' geometry (recorded calls),
// text fitted to a width, key-colour bitmaps, greying, dotted lines, angles, translucent fills and
// the horizontal gradient (pixels).
#include "framework/controls/unitImagens.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

using Imagens = testsupport::GuiTest;

// A white bitmap to draw on.
TBitmap Tela(int largura = 40, int altura = 40) {
  TBitmap b(largura, altura);
  b.Canvas()->Brush.SetColor(clWhite);
  b.Canvas()->FillRect(Rect(0, 0, largura, altura));
  return b;
}

// The pixels of the bitmap that are not white.
std::vector<TPoint> Marcados(const TBitmap& b) {
  // Points are gathered row by row and from left to right, so expected lists have to be written in
  // that order.
  std::vector<TPoint> pontos;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas()->Pixel(x, y) != clWhite) pontos.push_back(Point(x, y));
  return pontos;
}

TEST(ImagensCores, AjustarCorMovesEachChannelAndHoldsItInRange) {
  struct Caso {
    TColor cor;
    int delta;
    TColor esperado;
  };
  // Channels are held between 0 and 255 separately. With -40, the channels 16 and 32 stop at 0
  // while 48 becomes 8; with +40, 240 would be 280 and stops at 255.
  const Caso casos[] = {{0x102030, 40, 0x384858}, {0x102030, -40, 0x000008}, {0xF0F0F0, 40, 0xFFFFFF}, {0, 0, 0}};
  for (const Caso& c : casos) EXPECT_EQ(AjustarCor(c.cor, c.delta), c.esperado) << std::hex << c.cor << " " << c.delta;
}

TEST(ImagensCores, CriarPincelGivesSolidHatchedGreyOrWhiteBrushes) {
  struct Caso {
    int estilo;
    TBrushStyle estiloEsperado;
    TColor corEsperada;
  };
  // Only style 0 uses the colour passed in. The hatched styles, here 4 and 7, are always grey, and
  // numbers outside the known styles, here -1 and 8, give solid white instead of failing.
  const Caso casos[] = {{0, bsSolid, clRed},      {1, bsSolid, clWhite},       {4, bsFDiagonal, 0x808080},
                        {7, bsDiagCross, 0x808080}, {8, bsSolid, clWhite},     {-1, bsSolid, clWhite}};
  for (const Caso& c : casos) {
    const TBrush pincel = CriarPincel(c.estilo, clRed);
    EXPECT_EQ(pincel.Style(), c.estiloEsperado) << c.estilo;
    EXPECT_EQ(pincel.Color(), c.corEsperada) << c.estilo;
  }
}

TEST(ImagensAngulos, CalcularAnguloRunsCounterClockwiseOnScreenFromTheRight) {
  constexpr double pi = std::numbers::pi;
  struct Caso {
    double x2, y2, esperado;
  };
  // Angles run from 0 up to 2 pi, growing from positive x towards positive y, and are never
  // negative: (1, -1) gives 7 pi / 4 and not -pi / 4. Two equal points have no direction and give
  // 0.
  const Caso casos[] = {{1, 0, 0},  {0, 1, pi / 2},      {-1, 0, pi},          {0, -1, 3 * pi / 2},
                        {1, -1, 7 * pi / 4}, {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {0, 0, 0}};
  for (const Caso& c : casos) EXPECT_NEAR(CalcularAngulo(0, 0, c.x2, c.y2), c.esperado, 1e-12) << c.x2 << "," << c.y2;
}

TEST_F(Imagens, MarkersTakeHalfTheirSizeRoundedToEvenAndRestoreThePenAndBrush) {
  TBitmap b = Tela();
  TCanvas& c = *b.Canvas();
  c.Pen.SetColor(clBlue);
  c.Brush.SetColor(clYellow);
  TMarca marca;
  marca.Plotar = true;
  marca.CorBorda = clRed;
  marca.CorFundo = clGreen;
  // The first of the fields is the size. Half of it, called a here, is the reach on each side of
  // the centre, so the square runs from 20 - 2 = 18 to 22.
  marca.Tamanho = "5;0;10;1";  // a = 2 (2.5 to even)
  c.StartRecording();
  DesenharMarca(c, 20, 20, marca);
  marca.Tamanho = "7;0;10;1";  // a = 4
  marca.Tipo = msTrianguloUp;
  DesenharMarcaDC(c, 20, 20, marca);
  marca.Tipo = msCruz;
  DesenharMarcaDC(c, 20, 20, marca);
  marca.Plotar = false;
  DesenharMarcaDC(c, 20, 20, marca);

  const std::vector<TCanvasCall>& chamadas = c.Recording();
  // One call for the square, one for the triangle and four for the cross. The last marker, with
  // Plotar off, adds none.
  ASSERT_EQ(chamadas.size(), 6u);
  EXPECT_EQ(chamadas[0].name, "Rectangle");
  EXPECT_EQ(chamadas[0].args, (std::vector<int>{18, 18, 22, 22}));
  EXPECT_EQ(chamadas[0].penColor, clRed);
  EXPECT_EQ(chamadas[0].brushColor, clGreen);
  EXPECT_EQ(chamadas[1].name, "Polygon");  // apex 4a/3 above, base 2a/3 below, both rounded
  // With a = 4 the apex lies 5.33, rounded to 5, above the centre at y = 15, and the base 2.67,
  // rounded to 3, below it at y = 23. The base reaches 4 to each side, from x = 16 to 24.
  EXPECT_EQ(chamadas[1].args, (std::vector<int>{20, 15, 16, 23, 24, 23}));
  EXPECT_EQ(chamadas[2].args, (std::vector<int>{16, 20}));  // the cross: MoveTo, LineTo twice
  EXPECT_EQ(chamadas[5].args, (std::vector<int>{20, 24}));
  // The markers drew in red and green, so the caller's colours must have been put back after them.
  EXPECT_EQ(c.Pen.Color(), clBlue);
  EXPECT_EQ(c.Brush.Color(), clYellow);
}

TEST_F(Imagens, AbreviarTextoGrowsHeadAndTailInTurnUntilTheWidthIsReached) {
  TBitmap b = Tela();
  TCanvas& c = *b.Canvas();
  const std::string texto = "abcdefghij";
  EXPECT_EQ(AbreviarTexto(c, texto, "...", c.TextWidth(texto)), texto);
  // The marker is the least that is returned, even where it is wider than the room asked for.
  EXPECT_EQ(AbreviarTexto(c, texto, "...", c.TextWidth("...") - 1), "...");
  // The first candidate at least as wide as asked for: the tail grows first, then the head.
  EXPECT_EQ(AbreviarTexto(c, texto, "...", c.TextWidth("a...j") + 1), "a...ij");
  // One pixel more than the candidate just measured rules that candidate out, so the next step is
  // taken: after the tail has grown to "ij" it is the head's turn. The result may therefore be
  // wider than the width asked for.
  EXPECT_EQ(AbreviarTexto(c, texto, "...", c.TextWidth("a...ij") + 1), "ab...ij");
  // Characters are code points, never cut in two.
  EXPECT_EQ(AbreviarTexto(c, "ãéíõúç", "~", c.TextWidth("ã~ç") + 1), "ã~úç");
  // With an empty marker and too little room for the only character, nothing remains.
  EXPECT_EQ(AbreviarTexto(c, "W", "", c.TextWidth("W") - 1), "");
}

TEST_F(Imagens, TextIsCentredOnItsPointAndFittedTextBetweenItsEnds) {
  TBitmap b = Tela(200, 40);
  TCanvas& c = *b.Canvas();
  const TSize t = c.TextExtent("Eixo");
  c.StartRecording();
  EscreverTextoCentralizado(c, 100, 20, "Eixo");
  EscreverTextoAjustado(c, "Eixo", "..", 60, 140, 20);
  const std::vector<TCanvasCall>& chamadas = c.Recording();
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[0].name, "TextRect");
  // A clear brush leaves the picture behind the letters as it was.
  EXPECT_EQ(chamadas[0].brushStyle, bsClear);
  EXPECT_EQ(chamadas[0].args[4], chamadas[0].args[0]);
  // Half of an odd text width is not a whole pixel, so the edge may be off by half a pixel either
  // way.
  EXPECT_NEAR(chamadas[0].args[0], 100 - t.cx / 2.0, 0.5);
  EXPECT_NEAR(chamadas[0].args[1], 20 - t.cy / 2.0, 0.5);
  EXPECT_NEAR(chamadas[0].args[2], 100 + t.cx / 2.0, 0.5);
  EXPECT_EQ(chamadas[1].args, chamadas[0].args);  // centred between 60 and 140, and it fits
  EXPECT_EQ(chamadas[1].text, "Eixo");
}

TEST_F(Imagens, KeyColouredPixelsOfABitmapLeaveTheTargetUntouched) {
  constexpr TColor kChave = 0x7D00FF;
  // Black is tried as well, so that the drawing cannot depend on one particular key colour.
  for (TColor chave : {kChave, TColor(clBlack)}) {
    TBitmap icone(3, 1);
    icone.Canvas()->SetPixel(0, 0, clBlue);
    icone.Canvas()->SetPixel(1, 0, chave);
    icone.Canvas()->SetPixel(2, 0, clGreen);
    TBitmap b = Tela(10, 10);
    // Lies under the middle pixel of the icon, which is drawn from (4, 4). A colour other than the
    // white background shows that the target's own pixel is kept.
    b.Canvas()->SetPixel(5, 4, clYellow);
    DesenharBitmapTransparente(*b.Canvas(), icone, chave, 4, 4);
    EXPECT_EQ(b.Canvas()->Pixel(4, 4), clBlue) << chave;
    EXPECT_EQ(b.Canvas()->Pixel(5, 4), clYellow) << chave;
    EXPECT_EQ(b.Canvas()->Pixel(6, 4), clGreen) << chave;
  }
}

TEST_F(Imagens, ConverterTonsCinzaWeighsTheChannelsAndStaysOnTheCanvas) {
  TBitmap b = Tela(4, 4);
  TCanvas& c = *b.Canvas();
  c.SetPixel(0, 0, clRed);
  // Full green is written out because clGreen is only half as bright, with a channel of 128.
  c.SetPixel(1, 0, RGB(0, 255, 0));
  c.SetPixel(3, 3, clBlue);
  ConverterTonsCinza(c, -5, -5, 3, 1);  // the part off the canvas is left out
  EXPECT_EQ(c.Pixel(0, 0), RGB(76, 76, 76));     // 299 * 255 / 1000 = 76.2
  EXPECT_EQ(c.Pixel(1, 0), RGB(150, 150, 150));  // 587 * 255 / 1000 = 149.7
  EXPECT_EQ(c.Pixel(3, 3), clBlue);              // outside the rectangle
  // This rectangle runs past the right and bottom edges of the 4 by 4 bitmap, where the first ran
  // past the left and top.
  ConverterTonsCinza(c, 3, 3, 10, 10);
  EXPECT_EQ(c.Pixel(3, 3), RGB(29, 29, 29));     // 114 * 255 / 1000 = 29.1
}

TEST_F(Imagens, DottedLinesAreStraightAndSetThePixelsOfEvenCoordinates) {
  struct Caso {
    int x1, y1, x2, y2;
    std::vector<TPoint> esperado;
  };
  // Dots depend on the coordinate and not on where the line starts, so pieces of one line join
  // without a break in the pattern: from 5 to 9 the dots are 6 and 8. Unlike a solid line, a
  // dotted one includes its end point.
  const Caso casos[] = {
      {3, 10, 3, 14, {{3, 10}, {3, 12}, {3, 14}}},
      {5, 7, 9, 7, {{6, 7}, {8, 7}}},
      {4, 4, 4, 4, {{4, 4}}},
      {4, 10, 8, 12, {}},  // slanted
      {3, 14, 3, 10, {}},  // the end before the start
  };
  for (const Caso& c : casos) {
    TBitmap b = Tela(20, 20);
    b.Canvas()->Pen.SetColor(clRed);
    DesenharLinha(*b.Canvas(), c.x1, c.y1, c.x2, c.y2, true);
    EXPECT_EQ(Marcados(b), c.esperado) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  TBitmap b = Tela(20, 20);
  DesenharLinha(*b.Canvas(), 4, 10, 8, 10, false);  // solid: the end pixel left out
  EXPECT_EQ(Marcados(b), (std::vector<TPoint>{{4, 10}, {5, 10}, {6, 10}, {7, 10}}));
}

TEST_F(Imagens, DesenharLinhaCanetaTakesWidthStyleAndColourFromThePen) {
  TBitmap b = Tela();
  TCanvas& c = *b.Canvas();
  c.StartRecording();
  DesenharLinhaCaneta(c, 1, 1, 30, 1, TCaneta{pw3, psDash, clRed});
  // A move to the start and one line. The pen is checked on the line, the call that draws with it.
  ASSERT_EQ(c.Recording().size(), 2u);
  const TCanvasCall& linha = c.Recording()[1];
  EXPECT_EQ(linha.name, "LineTo");
  EXPECT_EQ(linha.penWidth, 3);
  EXPECT_EQ(linha.penStyle, psDash);
  EXPECT_EQ(linha.penColor, clRed);
}

TEST_F(Imagens, TranslucentRectanglesBlendByOneMinusTheirTransparency) {
  using Preencher = void (*)(TCanvas&, double, int, int, int, int, TColor);
  // Both functions have to pass the same checks, so a change to one must be made to the other.
  for (Preencher preencher :
       {Preencher(&PreencherRetanguloTransparente), Preencher(&PreencherRetanguloTransparenteDC)}) {
    TBitmap b = Tela(30, 10);
    preencher(*b.Canvas(), 0, 0, 0, 10, 10, clBlack);
    // Half transparency turns white into 255 * (255 - 128) / 255 = 127; with an opacity of 127 it
    // would be 128.
    preencher(*b.Canvas(), 0.5, 10, 0, 20, 10, clBlack);
    preencher(*b.Canvas(), 1, 20, 0, 30, 10, clBlack);
    EXPECT_EQ(b.Canvas()->Pixel(9, 9), clBlack);
    EXPECT_EQ(b.Canvas()->Pixel(10, 0), RGB(127, 127, 127));  // opacity Round(127.5) = 128
    EXPECT_EQ(b.Canvas()->Pixel(25, 5), clWhite);
  }
}

TEST_F(Imagens, TheHorizontalGradientRunsByWholeStepsAcrossBothEndColumns) {
  TBitmap b = Tela(120, 10);
  TCanvas& c = *b.Canvas();
  // Unlike the bottom row, the right column is included: 100 to 110 are eleven columns with ten
  // steps between them.
  PreencherGradienteHorizontal(c, clBlack, clWhite, 100, 0, 110, 5);
  EXPECT_EQ(c.Pixel(100, 0), clBlack);
  // Halfway, 255 * 5 / 10 = 127.5 is cut to 127 and not rounded to 128.
  EXPECT_EQ(c.Pixel(105, 4), RGB(127, 127, 127));
  EXPECT_EQ(c.Pixel(110, 0), clWhite);
  EXPECT_EQ(c.Pixel(111, 0), clWhite);
  EXPECT_EQ(c.Pixel(105, 5), clWhite);  // bottom exclusive
  // With equal ends there are no steps to divide the change of colour by, so this case needs an
  // answer of its own.
  PreencherGradienteHorizontal(c, clRed, clBlue, 5, 0, 5, 5);  // one column: the first colour
  EXPECT_EQ(c.Pixel(5, 0), clRed);
  PreencherGradienteHorizontal(c, clRed, clBlue, 30, 0, 20, 5);  // backwards: nothing
  EXPECT_EQ(c.Pixel(25, 0), clWhite);
}

}  // namespace
