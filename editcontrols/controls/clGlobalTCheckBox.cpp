/*
 * Holds a yes/no state twice, as fChecked and as its text fValor, and paints it as a box or a
 * switch. Mouse, Space and SetValor all end in SetChecked, which brings both in line, asks for a
 * repaint and raises OnModificado. The decorator supplies colours, alignment and the locked state,
 * and calls DesenharCaixa to paint.
 */
#include "editcontrols/controls/clGlobalTCheckBox.h"

#include "framework/clRegional.h"
#include "framework/Rounding.h"

using namespace platform;

TGlobalTCheckBox::TGlobalTCheckBox(TComponent* owner) : TCustomControl(owner) {
  SetupControl = std::make_unique<TSetupControl>(this);
  SetupControl->fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect, const std::string&) {
    DesenharCaixa(dc);
  };
  // The whole control in the resting background, without a border, whatever the state.
  SetupControl->fOnOwnerDrawConteudoBasico = [this](TCanvas& dc) {
    dc.Brush.SetStyle(bsSolid);
    dc.Brush.SetColor(SetupControl->CorFundoAtivo());
    dc.FillRect(SetupControl->ControlRect());
  };
  SetupControl->fOnFontAtual = [this] { return &Font; };
  SetupControl->fOnModificado = [this] {
    if (fOnModificado) fOnModificado();
  };
  SetupControl->SetStyle(scCheckBox);
}

TGlobalTCheckBox::~TGlobalTCheckBox() { SetupControl.reset(); }

void TGlobalTCheckBox::SetValor(const std::string& pValor) {
  bool b = TextoToBool(pValor);
  std::string t = BoolToTexto(b);
  // Whatever the input, only the normalised text is compared and stored. On a new box "False"
  // replaces the empty value without an event, since SetChecked sees no change; "True" goes on to
  // repaint and raise it.
  if (t == fValor) return;
  fValor = t;
  SetChecked(b);
}

void TGlobalTCheckBox::SetChecked(bool pValor) {
  if (pValor == fChecked) return;
  fChecked = pValor;
  // Both forms are set before the event, so a handler reads a matching pair, and one that sets the
  // same state again returns at once.
  fValor = BoolToTexto(pValor);
  Invalidate();
  if (fOnModificado) fOnModificado();
}

void TGlobalTCheckBox::SetStyle(TCheckBoxStyle pValor) {
  if (pValor == fStyle) return;
  fStyle = pValor;
  Invalidate();
}

void TGlobalTCheckBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (Travado()) return;
  if (CanFocus()) SetFocus();
  SetupControl->SetFocused(true);
  TCustomControl::MouseDown(button, shift, x, y);
}

void TGlobalTCheckBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (Travado()) return;
  SetChecked(!fChecked);
  TCustomControl::MouseUp(button, shift, x, y);
}

void TGlobalTCheckBox::KeyUp(std::uint16_t& key, TShiftState shift) {
  if (Travado()) return;
  if (key == VK_SPACE) SetChecked(!fChecked);
  TCustomControl::KeyUp(key, shift);
}

void TGlobalTCheckBox::DesenharCaixa(TCanvas& pDC) {
  TSetupControl& s = *SetupControl;
  int W = Width(), H = Height();
  pDC.Pen.SetStyle(psSolid);
  pDC.Brush.SetStyle(bsSolid);
  if (fStyle == cbsClassico) {
    // The box is 13 pixels square and centred in height: with H 21, y is 5 and the box runs from 4
    // to 17. With W 100 it starts at 86 when right-aligned and at 44 when centred.
    int y = (H - 11) / 2;
    int x = s.Alignment() == taRightJustify ? W - 14 : s.Alignment() == taCenter ? int(Round(W / 2.0)) - 6 : 0;
    pDC.Pen.SetWidth(1);
    pDC.Pen.SetColor(s.CorBordaAtual());
    pDC.Brush.SetColor(s.CorFundoAtual());
    pDC.Rectangle(x, y - 1, x + 13, y + 12);
    if (fChecked) {
      // Three copies of the tick, each one pixel lower, give it its thickness.
      for (int i = 0; i < 3; ++i) pDC.Polyline({{x + 3, y + 4 + i}, {x + 5, y + 6 + i}, {x + 10, y + 1 + i}});
    }
    return;
  }
  TRect r = s.InternalRect();
  r.Top += 2;
  r.Bottom -= 2;
  int h = r.Height();
  pDC.Pen.SetColor(s.CorBordaAtual());
  pDC.Brush.SetColor(s.CorBordaAtual());
  pDC.RoundRect(r.Left, r.Top, r.Right, r.Bottom, h, h);
  pDC.Pen.SetColor(s.CorFundoAtual());
  pDC.Brush.SetColor(s.CorFundoAtual());
  // The knob is a circle as wide as the track is high: for an inner rectangle of 40 by 20, h is 16
  // and the knob spans 24 to 40 when checked, 0 to 16 when not.
  int esquerda = fChecked ? r.Right - h : r.Left;
  pDC.Ellipse(esquerda, r.Top, esquerda + h, r.Bottom);
}
