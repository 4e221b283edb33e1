/*
 * Draws the small shapes, texts and fills that controls and charts need on a platform canvas.
 * Routines of a kind share their steps: markers go through one selection and one shape routine,
 * fitted text ends in the centring routine, and both translucent fills use the same solid layer
 * and opacity conversion. What remains on the canvas differs: markers put pen and brush back,
 * while centred text, pen lines and the gradient leave their settings behind. Colour shifting and
 * the gradient resolve system colours before splitting them into channels.
 */
#include "framework/controls/unitImagens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "framework/Rounding.h"
#include "framework/Utf8.h"
#include "framework/tpEscala.h"

using namespace platform;

namespace {

// The grey of hatch brushes, whatever colour was asked for.
constexpr TColor kCinzaHachura = 0x808080;

// Puts the canvas's pen and brush back when the drawing that changed them ends.
class PincelCanetaSalvos {
 public:
  // Pen and brush are copied by value, so later changes to the canvas do not reach the saved ones.
  // The pen position is not saved.
  explicit PincelCanetaSalvos(TCanvas& c) : canvas_(c), pen_(c.Pen), brush_(c.Brush) {}
  ~PincelCanetaSalvos() {
    canvas_.Pen = pen_;
    canvas_.Brush = brush_;
  }
  // A copy would put the old pen and brush back a second time, at the end of its own life.
  PincelCanetaSalvos(const PincelCanetaSalvos&) = delete;
  PincelCanetaSalvos& operator=(const PincelCanetaSalvos&) = delete;

 private:
  TCanvas& canvas_;
  TPen pen_;
  TBrush brush_;
};

int Canal(int valor) { return std::clamp(valor, 0, 255); }

// A bitmap of the rectangle's size filled with the colour, pen and brush solid.
TBitmap CamadaDeCor(int largura, int altura, TColor cor) {
  TBitmap camada(largura, altura);
  TCanvas& c = *camada.Canvas();
  c.Brush.SetColor(cor);
  c.Brush.SetStyle(bsSolid);
  // The outline takes the fill's colour too, otherwise the layer would show a border in the
  // default pen.
  c.Pen.SetStyle(psSolid);
  c.Pen.SetColor(cor);
  c.Rectangle(0, 0, largura, altura);
  return camada;
}

std::uint8_t Opacidade(double t) { return std::uint8_t(std::clamp<std::int64_t>(Round((1 - t) * 255), 0, 255)); }

}  // namespace

TBrush CriarPincel(int estilo, TColor cor) {
  TBrush pincel;
  if (estilo == bsSolid) {
    pincel.SetColor(cor);
  } else if (estilo >= bsHorizontal && estilo <= bsDiagCross) {
    pincel.SetColor(kCinzaHachura);
    pincel.SetStyle(TBrushStyle(estilo));
  } else {
    pincel.SetColor(clWhite);
  }
  return pincel;
}

// System colours are shifted from the colour they stand for.
TColor AjustarCor(TColor cor, int delta) {
  const TColor rgb = ColorToRGB(cor);
  // Each channel is held on its own, so a large shift can change the hue: red 250 and green 100
  // moved by 10 become 255 and 110.
  return RGB(Canal(GetRValue(rgb) + delta), Canal(GetGValue(rgb) + delta), Canal(GetBValue(rgb) + delta));
}

namespace {

void SelecionarMarca(TCanvas& dc, const TMarca& marca) {
  dc.Pen.SetStyle(psSolid);
  dc.Pen.SetWidth(1);
  dc.Pen.SetColor(marca.CorBorda);
  dc.Brush = CriarPincel(marca.Estilo, marca.CorFundo);
}

// Only the first field of the size counts: "8;1;20;1" gives 4.
int MeioLadoMarca(const TMarca& marca) { return int(Round(GetEscalaValor(marca.Tamanho) / 2)); }

// The marker of half-size a centred on (x, y), with the pen and brush in force.
void DesenharFormaMarca(TCanvas& dc, int x, int y, int a, TMarcaStyle tipo) {
  // The triangles put their centre of mass on the point: apex 4a/3 away from it, base 2a/3.
  const int yApiceUp = int(Round(y - 4.0 * a / 3)), yBaseUp = int(Round(y + 2.0 * a / 3));
  // With a = 6 and y = 100 the upward triangle has its apex at 92 and base at 104, the downward
  // one its apex at 108 and base at 96.
  const int yApiceDown = int(Round(y + 4.0 * a / 3)), yBaseDown = int(Round(y - 2.0 * a / 3));
  switch (tipo) {
    case msQuadrado: dc.Rectangle(x - a, y - a, x + a, y + a); break;
    case msCirculo: dc.Ellipse(x - a, y - a, x + a, y + a); break;
    case msCruz:
      dc.MoveTo(x - a, y);
      dc.LineTo(x + a, y);
      dc.MoveTo(x, y - a);
      dc.LineTo(x, y + a);
      break;
    case msLosango: dc.Polygon({{x - a, y}, {x, y + a}, {x + a, y}, {x, y - a}}); break;
    case msTrianguloUp: dc.Polygon({{x, yApiceUp}, {x - a, yBaseUp}, {x + a, yBaseUp}}); break;
    case msTrianguloDown: dc.Polygon({{x, yApiceDown}, {x - a, yBaseDown}, {x + a, yBaseDown}}); break;
  }
}

}  // namespace

void DesenharMarcaDC(TCanvas& dc, int x, int y, const TMarca& marca) {
  if (!marca.Plotar) return;
  // Must come before the selection, which overwrites pen and brush, and must be a named variable:
  // a temporary would restore them at once.
  PincelCanetaSalvos salvos(dc);
  SelecionarMarca(dc, marca);
  DesenharFormaMarca(dc, x, y, MeioLadoMarca(marca), marca.Tipo);
}

void DesenharMarcas(TCanvas& canvas, const std::vector<TPoint>& centros, const TMarca& marca) {
  if (!marca.Plotar || centros.empty()) return;
  PincelCanetaSalvos salvos(canvas);
  SelecionarMarca(canvas, marca);
  const int a = MeioLadoMarca(marca);
  // These rectangles must stay the same as the msQuadrado case of DesenharFormaMarca, or a series
  // would look different from a single marker.
  if (marca.Tipo == msQuadrado) {
    std::vector<TRect> quadrados;
    quadrados.reserve(centros.size());
    for (const TPoint& c : centros) quadrados.push_back(Rect(c.X - a, c.Y - a, c.X + a, c.Y + a));
    canvas.Rectangles(quadrados);
    return;
  }
  for (const TPoint& c : centros) DesenharFormaMarca(canvas, c.X, c.Y, a, marca.Tipo);
}

void DesenharMarca(TCanvas& canvas, int x, int y, const TMarca& marca) { DesenharMarcaDC(canvas, x, y, marca); }

std::string AbreviarTexto(TCanvas& canvas, const std::string& texto, const std::string& preenchimento, int largura) {
  if (canvas.TextWidth(texto) <= largura) return texto;
  if (canvas.TextWidth(preenchimento) > largura) return preenchimento;
  const std::size_t total = ContarCaracteres(texto);
  // i characters from the head; the tail starts at character n (counted from 1).
  std::size_t i = 1, n = total;
  // Each pass narrows the gap between i and n by one, so the loop ends, and i < n keeps head and
  // tail from overlapping. For six characters the pairs (i, n) are (1, 6), (1, 5), (2, 5), (2, 4),
  // (3, 4). An even gap lengthens the head, an odd one the tail.
  while (i < n) {
    std::string candidato =
        PrimeirosCaracteres(texto, i) + preenchimento + CopiarCaracteres(texto, n - 1, total - n + 1);
    if (canvas.TextWidth(candidato) >= largura) return candidato;
    if ((n - i) % 2 == 0) ++i;
    else --n;
  }
  // A single character that is too wide ends here when the filler fits, since the loop needs at
  // least two characters.
  return "";
}

void EscreverTextoCentralizado(TCanvas& canvas, int x, int y, const std::string& texto) {
  // The brush stays clear after the call; a caller that fills shapes next has to set its style
  // again.
  canvas.Brush.SetStyle(bsClear);
  const TSize tamanho = canvas.TextExtent(texto);
  // The halves stay fractional, so rounding happens only once the position is known.
  const double meiaLargura = tamanho.cx / 2.0, meiaAltura = tamanho.cy / 2.0;
  const int esquerda = int(Round(x - meiaLargura)), topo = int(Round(y - meiaAltura));
  canvas.TextRect(Rect(esquerda, topo, int(Round(x + meiaLargura)), int(Round(y + meiaAltura))), esquerda, topo,
                  texto);
}

void EscreverTextoAjustado(TCanvas& canvas, const std::string& texto, const std::string& preenchimento, int x1,
                           int x2, int y) {
  // Halving each end before adding avoids both integer truncation and an overflow of x1 + x2.
  EscreverTextoCentralizado(canvas, int(Round(x1 / 2.0 + x2 / 2.0)), y,
                            AbreviarTexto(canvas, texto, preenchimento, x2 - x1));
}

// The key-colour blit gives exactly the pixels of the classic combination of a mask (key pixels
// white) by AND and of the image with its key pixels blackened by OR: key pixels keep the
// target, all others take the image.
void DesenharBitmapTransparente(TCanvas& dc, const TBitmap& bitmap, TColor corTransparente, int x, int y) {
  if (bitmap.Empty()) return;
  const TRect origem = Rect(0, 0, bitmap.Width(), bitmap.Height());
  TransparentBlt(dc, Bounds(x, y, bitmap.Width(), bitmap.Height()), *bitmap.Canvas(), origem, corTransparente);
}

void ConverterTonsCinza(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  const TRect clip = canvas.ClipRect();
  // The bounds are cut to the canvas first, so a rectangle reaching far outside costs no extra
  // passes.
  for (int i = std::max(x1, 0); i < std::min(x2, clip.Right); ++i) {
    for (int j = std::max(y1, 0); j < std::min(y2, clip.Bottom); ++j) {
      const TColor cor = canvas.Pixel(i, j);
      if (cor < 0) continue;  // outside the clip rectangle
      // The weights add up to 1000, so greys and white keep their value; pure red gives 76.245, so
      // 76.
      const int g = int(Round((299.0 * GetRValue(cor) + 587.0 * GetGValue(cor) + 114.0 * GetBValue(cor)) / 1000));
      canvas.SetPixel(i, j, RGB(g, g, g));
    }
  }
}

void DesenharLinha(TCanvas& canvas, int x1, int y1, int x2, int y2, bool tracejado) {
  if (!tracejado) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    return;
  }
  // Dots are set as pixels in the pen's colour; its width and style play no part. Both ends are
  // included: y from 3 to 8 colours 4, 6 and 8. A slanting line, or one whose second point comes
  // before the first, draws nothing.
  const TColor cor = canvas.Pen.Color();
  if (x1 == x2)
    for (int j = y1; j <= y2; ++j)
      if (j % 2 == 0) canvas.SetPixel(x1, j, cor);
  if (y1 == y2)
    for (int i = x1; i <= x2; ++i)
      if (i % 2 == 0) canvas.SetPixel(i, y1, cor);
}

void DesenharLinhaDC(TCanvas& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

void DesenharLinhaCaneta(TCanvas& canvas, int x1, int y1, int x2, int y2, const TCaneta& caneta) {
  // Espessura counts from zero, so 0 is a line one pixel wide.
  canvas.Pen.SetWidth(int(caneta.Espessura) + 1);
  canvas.Pen.SetStyle(caneta.Estilo);
  canvas.Pen.SetColor(caneta.Cor);
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

double CalcularAngulo(double x1, double y1, double x2, double y2) {
  constexpr double pi = std::numbers::pi;
  // Vertical directions are settled first, as the division below would have a zero divisor.
  if (x1 == x2) {
    if (y1 == y2) return 0;
    return y1 < y2 ? pi / 2 : 3 * pi / 2;
  }
  double e = std::atan((y2 - y1) / (x2 - x1));
  // The arctangent covers only directions with x growing, so the others are turned by half a
  // circle, and negative results are lifted by a full one. From (0, 0), the point (-1, 1) gives
  // -pi/4 + pi = 3 pi/4, and (1, -1) gives -pi/4 + 2 pi = 7 pi/4.
  if (y1 <= y2 && x2 < x1) e += pi;
  if (y1 > y2) e += x2 < x1 ? pi : 2 * pi;
  return e;
}

void PreencherRetanguloTransparente(TCanvas& canvas, double t, int x1, int y1, int x2, int y2, TColor cor) {
  // Returns before a layer of zero or negative size would be made.
  if (x2 <= x1 || y2 <= y1) return;
  canvas.Draw(x1, y1, CamadaDeCor(x2 - x1, y2 - y1, cor), Opacidade(t));
}

void PreencherRetanguloTransparenteDC(TCanvas& dc, double t, int x1, int y1, int x2, int y2, TColor cor) {
  if (x2 <= x1 || y2 <= y1) return;
  TBitmap camada = CamadaDeCor(x2 - x1, y2 - y1, cor);
  camada.SetPixelFormat(pf32bit);
  AlphaBlend(dc, Rect(x1, y1, x2, y2), *camada.Canvas(), Rect(0, 0, x2 - x1, y2 - y1), Opacidade(t));
}

// System colours run from the colours they stand for.
void PreencherGradienteHorizontal(TCanvas& canvas, TColor cor1, TColor cor2, int x1, int y1, int x2, int y2) {
  if (x2 < x1) return;
  const TColor c1 = ColorToRGB(cor1), c2 = ColorToRGB(cor2);
  const int e = x2 - x1;
  // Multiplying before dividing keeps the steps fine in integers: from 0 to 255 with e = 10, step
  // 5 gives 1275 / 10 = 127. The test for e = 0 avoids dividing by zero for a single column.
  auto canal = [e](int a, int b, int passo) { return e == 0 ? a : a + (b - a) * passo / e; };
  canvas.Brush.SetStyle(bsSolid);
  for (int m = x1; m <= x2; ++m) {
    const int passo = m - x1;
    canvas.Brush.SetColor(RGB(canal(GetRValue(c1), GetRValue(c2), passo), canal(GetGValue(c1), GetGValue(c2), passo),
                              canal(GetBValue(c1), GetBValue(c2), passo)));
    // FillRect leaves out the right and bottom edges, so m + 1 fills exactly one column and row y2
    // stays untouched.
    canvas.FillRect(Rect(m, y1, m + 1, y2));
  }
}
