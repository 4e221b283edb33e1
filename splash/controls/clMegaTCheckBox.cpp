/*
 * Paints a check box by hand, with a separate colour for each combination of disabled, focused and
 * mouse-over. Most setters go through Trocar, which stores a changed value and asks for a repaint;
 * Pintar then works out the whole picture from the fields, so no layout is cached. Click flips the
 * tick, and the space key leads to it too. Focus and caption changes ask for a repaint, while
 * mouse entry and exit just record the state that CorAtual reads.
 */
#include "splash/controls/clMegaTCheckBox.h"

#include "framework/Rounding.h"

#include "platform/Canvas.h"
#include "platform/Keys.h"

using namespace platform;

namespace {

// The size of the check-box glyph when the box takes the default size: the platform has no
// themed glyph to measure, so the size a theme-less system uses.
constexpr int kCaixaPadrao = 12;

// Stores the value and repaints when it changed.
template <typename T>
void Trocar(TMegaTCheckBox& caixa, T& campo, const T& valor) {
  // An unchanged value causes no repaint, so setters may be called repeatedly. The type stored
  // needs an equality operator.
  if (campo == valor) return;
  campo = valor;
  caixa.Invalidate();
}

}  // namespace

TMegaTCheckBox::TMegaTCheckBox(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TMegaTCheckBox::SetChecked(bool pValor) { Trocar(*this, fChecked, pValor); }
void TMegaTCheckBox::SetAlignment(TAlignment pValor) { Trocar(*this, fAlignment, pValor); }
void TMegaTCheckBox::SetVerticalAlignment(TVerticalAlignment pValor) { Trocar(*this, fVerticalAlignment, pValor); }
void TMegaTCheckBox::SetBoxFrameWidthAuto(bool pValor) { Trocar(*this, fBoxFrameWidthAuto, pValor); }
void TMegaTCheckBox::SetBoxSizeWidthDefault(bool pValor) { Trocar(*this, fBoxSizeWidthDefault, pValor); }
void TMegaTCheckBox::SetBoxSizeHeightDefault(bool pValor) { Trocar(*this, fBoxSizeHeightDefault, pValor); }
void TMegaTCheckBox::SetBoxSizeWidth(int pValor) { Trocar(*this, fBoxSizeWidth, pValor); }
void TMegaTCheckBox::SetBoxSizeHeight(int pValor) { Trocar(*this, fBoxSizeHeight, pValor); }
void TMegaTCheckBox::SetBoxFrameWidth(int pValor) { Trocar(*this, fBoxFrameWidth, pValor); }
void TMegaTCheckBox::SetFontSize(int pValor) { Trocar(*this, fFontSize, pValor); }
void TMegaTCheckBox::SetFontWeight(int pValor) { Trocar(*this, fFontWeight, pValor); }
void TMegaTCheckBox::SetGapBeforeTexto(int pValor) { Trocar(*this, fGapBeforeTexto, pValor); }
void TMegaTCheckBox::SetFontName(const std::string& pValor) { Trocar(*this, fFontName, pValor); }
void TMegaTCheckBox::SetCorTexto(const TCoresEstado& pValor) { Trocar(*this, fCorTexto, pValor); }
void TMegaTCheckBox::SetCorFundo(const TCoresEstado& pValor) { Trocar(*this, fCorFundo, pValor); }
void TMegaTCheckBox::SetCorSquare(const TCoresEstado& pValor) { Trocar(*this, fCorSquare, pValor); }
void TMegaTCheckBox::SetCorCheck(const TCoresEstado& pValor) { Trocar(*this, fCorCheck, pValor); }
void TMegaTCheckBox::SetCorBox(const TCoresEstado& pValor) { Trocar(*this, fCorBox, pValor); }

// Bold is kept as weight 700 and normal as 0. Pintar tests for 700 or more, so a weight of 600 set
// through SetFontWeight is drawn as normal.
void TMegaTCheckBox::SetFontBold(bool pValor) {
  fFontWeight = pValor ? 700 : 0;
  Invalidate();
}

TColor TMegaTCheckBox::CorAtual(const TCoresEstado& grupo) const {
  // Disabled wins over everything else; after that focus picks the pair of colours and the mouse
  // picks one of the two.
  if (!Enabled()) return grupo.Inativo;
  bool focado = Focused();
  if (focado) return fMouseSobre ? grupo.IluminadoFocused : grupo.Focused;
  return fMouseSobre ? grupo.Iluminado : grupo.Ativo;
}

// Width and height choose between default and own size separately, so a box may mix the two.
int TMegaTCheckBox::LarguraCaixa() const { return fBoxSizeWidthDefault ? kCaixaPadrao : fBoxSizeWidth; }
int TMegaTCheckBox::AlturaCaixa() const { return fBoxSizeHeightDefault ? kCaixaPadrao : fBoxSizeHeight; }

void TMegaTCheckBox::Paint() { Pintar(*Canvas()); }

void TMegaTCheckBox::Pintar(TCanvas& cv) {
  const int CW = ClientWidth(), CH = ClientHeight();
  const int BW = LarguraCaixa(), BH = AlturaCaixa();
  const int FW = fBoxFrameWidthAuto ? BW / 12 : fBoxFrameWidth;
  const bool direita = fAlignment == taRightJustify;
  // On the right the box stops 2 pixels short of the edge: a client width of 97 and a box of 12
  // put it from 83 to 95.
  const int L = direita ? CW - BW - 2 : 0;
  const int R = L + BW;
  const int T = fVerticalAlignment == taAlignTop      ? 0
                : fVerticalAlignment == taAlignBottom ? CH - BH
                                                      : int(Round(CH / 2.0 - BH / 2.0));
  const int B = T + BH;

  cv.Pen.SetStyle(psSolid);
  cv.Pen.SetWidth(1);
  cv.Brush.SetStyle(bsSolid);
  cv.Brush.SetColor(CorFundoAtual());
  // Clears the whole control first, which removes the previous tick and caption.
  cv.FillRect(Rect(0, 0, Width(), Height()));

  cv.Pen.SetColor(CorBoxAtual());
  cv.Brush.SetColor(CorSquareAtual());
  // The frame width moves the rectangle inwards; the pen stays 1 pixel wide. For a box of 12 at L
  // = 0 and T = 3, a frame width of 1 gives (0, 3) to (13, 16).
  cv.Rectangle(L + FW - 1, T + FW - 1, R - FW + 2, B - FW + 2);

  if (fChecked) {
    // Strokes stacked one pixel apart, so the tick thickens with the box.
    cv.Pen.SetColor(CorCheckAtual());
    // Twelfths of the box, multiplied before dividing to lose less in integer arithmetic. A box of
    // 12 draws from (3, 5) down to (5, 7) and up to (10, 2), relative to its corner, in 3 strokes;
    // one of 24 uses 5.
    const int X0 = L + 3 * BW / 12, Y0 = T + 5 * BH / 12;
    const int dx1 = 2 * BW / 12, dy1 = 2 * BH / 12, dx2 = 7 * BW / 12, dy2 = 3 * BH / 12;
    for (int i = 0; i <= 2 * BH / 12; ++i) {
      cv.MoveTo(X0, Y0 + i);
      cv.LineTo(X0 + dx1, Y0 + dy1 + i);
      cv.LineTo(X0 + dx2, Y0 + i - dy2);
    }
  }

  cv.Font.SetName(fFontName);
  // The size is set as the font's height, not in points. The font must be complete before the
  // caption is measured below.
  cv.Font.SetHeight(fFontSize);
  cv.Font.SetStyle(fFontWeight >= 700 ? TFontStyles(fsBold) : TFontStyles(0));
  cv.Font.SetColor(CorTextoAtual());
  // A clear brush keeps the text from painting its own background; the solid style is put back at
  // the end.
  cv.Brush.SetStyle(bsClear);
  const std::string texto = Caption();
  const int largura = cv.TextWidth(texto), altura = cv.TextHeight(texto);
  const int esquerda = direita ? CW - BW - fGapBeforeTexto - largura : BW + fGapBeforeTexto;
  const int topo = fVerticalAlignment == taAlignTop      ? 0
                   : fVerticalAlignment == taAlignBottom ? CH - altura
                                                         : (CH - altura) / 2;
  cv.TextRect(Rect(esquerda, 0, esquerda + largura, CH), esquerda, topo, texto);
  cv.Brush.SetStyle(bsSolid);
}

void TMegaTCheckBox::Click() {
  // Flipped before the inherited Click, so code that runs from it already sees the new state.
  // SetChecked does not pass through here and raises no click.
  fChecked = !fChecked;
  Invalidate();
  TCustomControl::Click();
}

void TMegaTCheckBox::KeyUp(std::uint16_t& key, TShiftState shift) {
  // Acting on release means that holding the space key down toggles once, not at every key repeat.
  if (key == VK_SPACE) Click();
  TCustomControl::KeyUp(key, shift);
}

void TMegaTCheckBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Taking the focus leads to DoEnter, whose repaint shows the focused colours.
  if (CanFocus()) SetFocus();
  TCustomControl::MouseDown(button, shift, x, y);
}

// The mouse state is read at the next paint; entering or leaving does not repaint by itself.
void TMegaTCheckBox::MouseEnter() {
  fMouseSobre = true;
  TCustomControl::MouseEnter();
}

void TMegaTCheckBox::MouseLeave() {
  fMouseSobre = false;
  TCustomControl::MouseLeave();
}

void TMegaTCheckBox::DoSetText(const std::string& value) {
  TCustomControl::DoSetText(value);
  Invalidate();
}

void TMegaTCheckBox::DoEnter() {
  // CorAtual depends on the focus, so gaining it needs a repaint, as losing it does in DoExit.
  Invalidate();
  TCustomControl::DoEnter();
}

void TMegaTCheckBox::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}
