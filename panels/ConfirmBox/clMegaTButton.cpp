/*
 * Paints a push button from stored state instead of leaving the drawing to the platform. Setters
 * and the pointer, font and enabled notices change that state and call Invalidate; the next
 * DrawItem reads it afresh, so no chosen colour is cached. CorAtual holds the one rule that picks
 * a colour out of five, and fill, frame and text pass their own five through it. The pressed look
 * and the lock's veil lie outside that rule and are settled in DrawItem.
 */
#include "panels/ConfirmBox/clMegaTButton.h"

#include "framework/Rounding.h"
#include "framework/controls/unitImagens.h"

using namespace platform;

namespace ConfirmBox {

namespace {
// The veil of a locked button lets 30 % of the button show through.
constexpr double kTransparenciaVeu = 0.3;
}  // namespace

// Owner drawing has to be on for the platform to call DrawItem; without it the standard button
// face would appear.
TMegaTButton::TMegaTButton(TComponent* pOwner) : TButton(pOwner) { SetOwnerDraw(true); }

void TMegaTButton::SetTravado(bool pValor) {
  if (fTravado == pValor) return;
  fTravado = pValor;
  Invalidate();
}

void TMegaTButton::SetAlignment(TAlignment pValor) {
  if (fAlignment == pValor) return;
  fAlignment = pValor;
  Invalidate();
}

void TMegaTButton::SetVerticalAlignment(TVerticalAlignment pValor) {
  if (fVerticalAlignment == pValor) return;
  fVerticalAlignment = pValor;
  Invalidate();
}

void TMegaTButton::AtribuirCor(TColor& pCampo, TColor pValor) {
  if (pCampo == pValor) return;
  pCampo = pValor;
  Invalidate();
}

TColor TMegaTButton::CorAtual(TColor pAtivo, TColor pInativo, TColor pFocused, TColor pIluminado,
                              TColor pIluminadoFocused) const {
  if (!Enabled()) return pInativo;
  if (Focused()) return fMouseDentro ? pIluminadoFocused : pFocused;
  return fMouseDentro ? pIluminado : pAtivo;
}

TColor TMegaTButton::CorFundoAtual() const {
  return CorAtual(fCorFundoAtivo, fCorFundoInativo, fCorFundoFocused, fCorFundoIluminado, fCorFundoIluminadoFocused);
}

TColor TMegaTButton::CorSquareAtual() const {
  return CorAtual(fCorSquareAtivo, fCorSquareInativo, fCorSquareFocused, fCorSquareIluminado,
                  fCorSquareIluminadoFocused);
}

TColor TMegaTButton::CorTextoAtual() const {
  return CorAtual(fCorTextoAtivo, fCorTextoInativo, fCorTextoFocused, fCorTextoIluminado, fCorTextoIluminadoFocused);
}

void TMegaTButton::SetEnabled(bool pValor) {
  TButton::SetEnabled(pValor);
  Invalidate();
}

void TMegaTButton::MouseEnter() {
  TButton::MouseEnter();
  fMouseDentro = true;
  Invalidate();
}

void TMegaTButton::MouseLeave() {
  TButton::MouseLeave();
  fMouseDentro = false;
  Invalidate();
}

void TMegaTButton::FontChanged() {
  TButton::FontChanged();
  Invalidate();
}

void TMegaTButton::DrawItem(TCanvas& pCanvas, const TOwnerDrawState& pEstado) {
  const int largura = Width(), altura = Height();
  pCanvas.Pen.SetWidth(1);
  pCanvas.Pen.SetStyle(psSolid);
  pCanvas.Brush.SetStyle(bsSolid);
  // Pressed wins over the colours of CorAtual for frame and fill. The text has no pressed colour
  // and keeps the one CorTextoAtual gives.
  pCanvas.Pen.SetColor(pEstado.Selected ? fCorSquarePush : CorSquareAtual());
  pCanvas.Brush.SetColor(pEstado.Selected ? fCorFundoPush : CorFundoAtual());
  pCanvas.Rectangle(0, 0, largura, altura);

  if (pEstado.Focus) {
    // A dotted frame; the brush fills the gaps between the dots.
    pCanvas.Pen.SetStyle(psDot);
    pCanvas.Pen.SetColor(clWindowFrame);
    pCanvas.Brush.SetColor(clBtnFace);
    // Polyline does not close a figure, hence the fifth point. At a width of 75 the right side
    // falls on column 72, leaving two columns outside it, as on the left.
    pCanvas.Polyline({Point(2, 2), Point(largura - 3, 2), Point(largura - 3, altura - 3), Point(2, altura - 3),
                      Point(2, 2)});
    pCanvas.Pen.SetStyle(psSolid);
  }

  const std::string texto = Caption();
  pCanvas.Font.Assign(Font);
  pCanvas.Font.SetColor(CorTextoAtual());
  // A clear brush keeps the text from painting a box over the fill.
  pCanvas.Brush.SetStyle(bsClear);
  const int larguraTexto = pCanvas.TextWidth(texto), alturaTexto = pCanvas.TextHeight(texto);
  // A text 20 wide in a button 76 wide starts at 28; one 120 wide in 100 starts at -10 and loses
  // both ends equally.
  const int x = fAlignment == taLeftJustify    ? 0
                : fAlignment == taRightJustify ? largura - larguraTexto
                                               : int(Round((largura - larguraTexto) / 2.0));
  const int y = fVerticalAlignment == taAlignTop      ? 0
                : fVerticalAlignment == taAlignBottom ? altura - alturaTexto
                                                      : int(Round((altura - alturaTexto) / 2.0));
  pCanvas.TextRect(Rect(0, 0, largura, altura), x, y, texto);

  // Drawn last so that the veil covers frame, fill and text alike.
  if (fTravado) PreencherRetanguloTransparenteDC(pCanvas, kTransparenciaVeu, 0, 0, largura, altura, clBlack);
}

}  // namespace ConfirmBox
