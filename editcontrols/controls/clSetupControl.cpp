/*
 * Draws a hooked control's face and turns its notifications into callbacks. The hook set in the
 * constructor sends events to evWindowProc, which updates the focus and pointer flags, invalidates
 * the control and calls the owner's handlers; a later paint event reaches PintarFace, which
 * derives colours, text and geometry afresh from the current state. Setters do the same from the
 * other side: store, then invalidate. Changes registered through IniciarMudanca pass through the
 * delayed_ flag and a timer, and EfetivarMudanca delivers them. Measuring and drawing share
 * UsarFonte, so computed positions match the text painted.
 */
#include "editcontrols/controls/clSetupControl.h"

#include "framework/Rounding.h"
#include "framework/controls/unitImagens.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timers.h"

using namespace platform;

TSetupControl::TSetupControl(TWinControl* pControle)
    : Control(pControle),
      fCorBotao(RGB(192, 192, 192)),
      fCorArrow(RGB(119, 119, 119)),
      fCorMarcaError(RGB(255, 0, 0)),
      fCorTextoAtivo(RGB(0, 0, 0)),
      fCorTextoInativo(RGB(127, 127, 127)),
      fCorFundoError(RGB(255, 0, 0)),
      fCorFundoAtivo(RGB(255, 255, 255)),
      fCorFundoInativo(RGB(255, 255, 255)),
      fCorFundoFocused(RGB(150, 186, 205)),
      fCorFundoIluminado(RGB(255, 255, 255)),
      fCorFundoIluminadoFocused(RGB(150, 186, 205)),
      fCorBordaError(RGB(255, 0, 0)),
      fCorBordaAtivo(RGB(0, 0, 0)),
      fCorBordaInativo(RGB(127, 127, 127)),
      fCorBordaFocused(RGB(0, 0, 0)),
      fCorBordaIluminado(RGB(194, 205, 205)),
      fCorBordaIluminadoFocused(RGB(194, 205, 205)),
      medidor_(std::make_unique<TBitmap>(1, 1)) {
  // The lambda captures this, so the hook must not outlive the object; the destructor removes it.
  // The colours and the measuring bitmap are already set by the initialiser list when the first
  // event can arrive.
  InstallControlHook(*Control, [this](THookMessage& m) { return evWindowProc(m); });
  Control->DoubleBuffered = true;
  Control->SetTabStop(true);
  // Owned by Control, but its handler also captures this, so the destructor deletes it explicitly
  // instead of leaving it to the owner. It starts disabled, and only IniciarMudanca switches it
  // on.
  Cronometro = new TTimer(Control);
  Cronometro->SetEnabled(false);
  Cronometro->SetInterval(1);
  Cronometro->OnTimer = [this](TObject*) { EfetivarMudanca(); };
}

// A pending change is dropped, not delivered; the hook goes first, so nothing the control still
// receives while it is being destroyed reaches this object.
TSetupControl::~TSetupControl() {
  delayed_ = false;
  fDelayChange = false;
  RemoveControlHook(*Control);
  delete Cronometro;
}

// --- Properties --------------------------------------------------------------------------------

void TSetupControl::Invalidar() { Control->Invalidate(); }

// pCampo is a reference to one of the colour fields, so a single body serves every colour setter.
// An equal value returns early and causes no repaint.
void TSetupControl::SetCor(TColor& pCampo, TColor pValor) {
  if (pCampo == pValor) return;
  pCampo = pValor;
  Invalidar();
}

void TSetupControl::SetStyle(TSetupControlStyle pValor) {
  if (fStyle == pValor) return;
  fStyle = pValor;
  Invalidar();
}

void TSetupControl::SetStyleError(TSetupControlError pValor) {
  if (fStyleError == pValor) return;
  fStyleError = pValor;
  Invalidar();
}

void TSetupControl::SetAlignment(TAlignment pValor) {
  if (fAlignment == pValor) return;
  fAlignment = pValor;
  Invalidar();
}

void TSetupControl::SetVerticalAlignment(TVerticalAlignment pValor) {
  if (fVerticalAlignment == pValor) return;
  fVerticalAlignment = pValor;
  Invalidar();
}

void TSetupControl::SetBordaEspessura(int pValor) {
  if (fBordaEspessura == pValor) return;
  fBordaEspessura = pValor;
  Invalidar();
}

void TSetupControl::SetError(bool pValor) {
  if (fError == pValor) return;
  fError = pValor;
  Invalidar();
}

void TSetupControl::SetAtivo(bool pValor) {
  if (fAtivo == pValor) return;
  fAtivo = pValor;
  // The control is enabled only when active and not locked. SetTravado computes the same
  // condition, so the two setters can be called in either order: unlocking an inactive control
  // leaves it disabled.
  Control->SetEnabled(fAtivo && !fTravado);
  Invalidar();
}

void TSetupControl::SetTravado(bool pValor) {
  if (fTravado == pValor) return;
  fTravado = pValor;
  Control->SetEnabled(fAtivo && !fTravado);
  Invalidar();
}

// A click box takes the real focus back whenever its Focused property changes.
void TSetupControl::SetFocused(bool pValor) {
  if (fFocused == pValor) return;
  fFocused = pValor;
  if (fStyle == scClickBox && Control->CanFocus()) {
    Control->SetFocus();
    // Handles the queued events before returning, so owner handlers can run inside this setter,
    // after fFocused already has its new value.
    Application->ProcessMessages();
  }
  Invalidar();
}

void TSetupControl::SetHintStyle(THintStyle pValor) {
  if (fHintStyle == pValor) return;
  fHintStyle = pValor;
  // Only hstNone turns hints off at the control; for the other styles DecidirHint answers each
  // hint query.
  Control->SetShowHint(pValor != hstNone);
}

void TSetupControl::SetAutoAjustarAltura(bool pValor) {
  if (fAutoAjustarAltura == pValor) return;
  fAutoAjustarAltura = pValor;
  // Switching the option on fits the height at once; switching it off keeps the current height.
  // Later fits come from font changes in evWindowProc.
  if (pValor) AjustarAltura();
}

// --- Geometry, text and colours ----------------------------------------------------------------

int TSetupControl::Largura() const { return Control->Width(); }
int TSetupControl::Altura() const { return Control->Height(); }
TRect TSetupControl::ControlRect() const { return Rect(0, 0, Largura(), Altura()); }

// The area for the content: inside the border, with 4 pixels free on each side, or 18 on the right
// where a button is drawn. For a 100 x 20 control with border 1 it runs from 5 to 95 across and 1
// to 19 down; with a button it ends at 81, 4 pixels before the button's left edge at 85.
TRect TSetupControl::InternalRect() const {
  TRect r = ControlRect();
  InflateRect(r, -fBordaEspessura, -fBordaEspessura);
  r.Left += 4;
  r.Right -= (fStyle == scDropList || fStyle == scClickBox) ? 18 : 4;
  return r;
}

std::string TSetupControl::Texto() const {
  switch (fStyle) {
    case scDropList:
      if (auto* lista = dynamic_cast<TComboBox*>(Control)) {
        int i = lista->ItemIndex();
        // With nothing selected the index is negative and the text is empty; the upper bound
        // covers an index past the end of the list.
        return i >= 0 && i < lista->Items()->Count() ? lista->Items()->Get(i) : std::string();
      }
      return {};
    case scClickBox:
    case scTextBox: return Control->Text();
    default: return {};
  }
}

// Later rules win: focus, pointer, inactive, error shown by colour.
TColor TSetupControl::CorBordaAtual() const {
  TColor cor = fCorBordaAtivo;
  if (fFocused && !fMouseInControl) cor = fCorBordaFocused;
  if (fFocused && fMouseInControl) cor = fCorBordaIluminadoFocused;
  if (!fFocused && fMouseInControl) cor = fCorBordaIluminado;
  if (!fAtivo) cor = fCorBordaInativo;
  if (fError && fStyleError == scBackground) cor = fCorBordaError;
  return cor;
}

// Same precedence as CorBordaAtual, each later test overwriting the earlier choice. A focused
// control under the pointer starts as fCorFundoIluminadoFocused, becomes fCorFundoInativo if it is
// inactive, and becomes fCorFundoError if it is also in error with scBackground. With scMarca the
// error leaves the colours alone.
TColor TSetupControl::CorFundoAtual() const {
  TColor cor = fCorFundoAtivo;
  if (fFocused && !fMouseInControl) cor = fCorFundoFocused;
  if (fFocused && fMouseInControl) cor = fCorFundoIluminadoFocused;
  if (!fFocused && fMouseInControl) cor = fCorFundoIluminado;
  if (!fAtivo) cor = fCorFundoInativo;
  if (fError && fStyleError == scBackground) cor = fCorFundoError;
  return cor;
}

// Only the active flag counts here: a locked control keeps the active text colour and is marked by
// the shade instead.
TColor TSetupControl::CorTextoAtual() const { return fAtivo ? fCorTextoAtivo : fCorTextoInativo; }

void TSetupControl::UsarFonte(TCanvas& pDC) {
  // Both an unassigned callback and one that returns null lead to the control's own font.
  const TFont* fonte = fOnFontAtual ? fOnFontAtual() : nullptr;
  pDC.Font.Assign(fonte ? *fonte : Control->Font);
}

// Measures on the private bitmap's canvas, so it works outside a paint event. The font is assigned
// on each call because the callback may return a different one each time.
int TSetupControl::TextWidth(const std::string& pValor) {
  TCanvas& c = *medidor_->Canvas();
  UsarFonte(c);
  return c.TextWidth(pValor);
}

int TSetupControl::TextHeight(const std::string& pValor) {
  TCanvas& c = *medidor_->Canvas();
  UsarFonte(c);
  return c.TextHeight(pValor);
}

// The x where pTexto starts in R. Centred, a text 40 wide in a rectangle from 5 to 95 starts at 5
// + 45 - 20 = 30. A centred or right-aligned text wider than R starts to the left of R.Left.
int TSetupControl::CalcularItemPosX(TRect R, const std::string& pTexto) {
  switch (fAlignment) {
    case taRightJustify: return R.Left + R.Width() - TextWidth(pTexto);
    case taCenter: return int(Round(R.Left + R.Width() / 2.0 - TextWidth(pTexto) / 2.0));
    default: return R.Left;
  }
}

// The y of the text's top in R; the default branch centres. A text 12 high in a rectangle from 1
// to 19 starts at 1 + 9 - 6 = 4. The painting code passes a fixed sample here, not the text drawn,
// so the line stays at one height whatever the content, even when it is empty.
int TSetupControl::CalcularItemPosY(TRect R, const std::string& pTexto) {
  switch (fVerticalAlignment) {
    case taAlignTop: return R.Top;
    case taAlignBottom: return R.Top + R.Height() - TextHeight(pTexto);
    default: return int(Round(R.Top + R.Height() / 2.0 - TextHeight(pTexto) / 2.0));
  }
}

void TSetupControl::AjustarMargens() {
  // Margins apply only when the control really is a TEdit; for other controls this call just
  // invalidates.
  if (auto* edit = dynamic_cast<TEdit*>(Control)) SetEditMargins(*edit, 2, 2);
  Invalidar();
}

void TSetupControl::AjustarAltura() {
  // The sample text has tall letters and a descender, so the height does not depend on the
  // content. A text height of 13 gives 13 + 2 * 2 = 17.
  int altura = TextHeight("TamY") + 2 * MargemSuperior();
  if (altura == Control->Height()) return;
  Control->SetHeight(altura);
  Invalidar();
}

// --- Events ------------------------------------------------------------------------------------

void TSetupControl::Refresh() { Control->Repaint(); }

void TSetupControl::NonClientMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (fOnNonClientMouseDown) fOnNonClientMouseDown(Button, Shift, X, Y);
}

void TSetupControl::IniciarMudanca() {
  // Must be set before EfetivarMudanca, which does nothing without it.
  delayed_ = true;
  if (fDelayChange) {
    // A timer already running is left alone, so several changes before it fires are delivered as
    // one fOnModificado.
    if (!Cronometro->Enabled()) Cronometro->SetEnabled(true);
  } else {
    EfetivarMudanca();
  }
}

void TSetupControl::EfetivarMudanca() {
  if (!delayed_) return;
  // Flag and timer are cleared before the callback, so a change registered by the handler counts
  // as a new one and is not wiped on return. Stopping the timer also makes it fire once per
  // pending change.
  delayed_ = false;
  Cronometro->SetEnabled(false);
  if (fOnModificado) fOnModificado();
}

// Result true suppresses the hint.
bool TSetupControl::DecidirHint() {
  // The lock suppresses hints except under hstAlways, which returns before this value is used.
  // Under hstOnlyOverMark an unassigned test refuses nothing, so only the lock decides.
  bool suprimir = Locked();
  switch (fHintStyle) {
    case hstNone: return true;
    case hstAlways: return false;
    case hstOnlyOverMark: return (fOnHintShow && !fOnHintShow()) || suprimir;
  }
  return suprimir;
}

bool TSetupControl::evWindowProc(THookMessage& Mensagem) {
  switch (Mensagem.Kind) {
    case hkSize:
      // While locked, the size event is consumed without being passed on, and the owner is not
      // told.
      if (Locked()) return true;
      Mensagem.PassOn();
      // Runs after PassOn, so the parent's size has the last word: a drop list fills its parent.
      if (fStyle == scDropList && Control->Parent())
        Control->SetBounds(0, 0, Control->Parent()->Width(), Control->Parent()->Height());
      if (fStyle == scTextBox) AjustarMargens();
      Invalidar();
      if (fOnTamanhoModificado) fOnTamanhoModificado();
      return true;
    case hkPaint: PintarFace(*Mensagem.Canvas); return true;
    case hkKeyDown:
      if (fOnKeyDown) fOnKeyDown(Mensagem.Key);
      if (fStyle == scTextBox) Invalidar();
      // Enter and Escape make no character and press no default or cancel button.
      if (Mensagem.Key == VK_RETURN || Mensagem.Key == VK_ESCAPE) Mensagem.NoCharacter = true;
      return false;
    case hkTabKey:
      // The control handles Tab first, and the owner's key handler runs afterwards.
      Mensagem.PassOn();
      if (fOnKeyDown) fOnKeyDown(VK_TAB);
      return true;
    case hkWheel:
      if (!Locked()) {
        if (Mensagem.WheelDelta < 0 && fOnMouseWheelDown) fOnMouseWheelDown();
        if (Mensagem.WheelDelta > 0 && fOnMouseWheelUp) fOnMouseWheelUp();
        Invalidar();
      }
      // Consumed even while locked; the lock only silences the handlers.
      return true;
    case hkEnabledChanged:
      if (fStyle == scTextBox) AjustarMargens();
      Invalidar();
      return false;
    case hkFontChanged:
      if (!Locked() && fStyle == scTextBox) {
        AjustarMargens();
        if (fAutoAjustarAltura) AjustarAltura();
      }
      return false;
    case hkTextChanged: Invalidar(); return false;
    case hkMouseEnter:
      if (!Locked()) {
        fMouseInControl = true;
        Invalidar();
        if (fOnMouseEnter) fOnMouseEnter();
      }
      return true;
    case hkMouseLeave:
      if (Locked()) return true;
      fMouseInControl = false;
      Invalidar();
      if (fOnMouseLeave) fOnMouseLeave();
      return false;
    case hkFocusIn:
    case hkFocusOut:
      if (Locked()) return true;
      fFocused = Mensagem.Kind == hkFocusIn;
      Invalidar();
      // A pending change is delivered before fOnEnter or fOnExit, so an exit handler runs with the
      // modification already reported.
      EfetivarMudanca();
      if (fFocused && fOnEnter) fOnEnter();
      if (!fFocused && fOnExit) fOnExit();
      return false;
    case hkHintQuery: Mensagem.HintSuppressed = DecidirHint(); return false;
    case hkContentChanged:
      if (Locked()) return true;
      if (fStyle == scTextBox) AjustarMargens();
      Invalidar();
      // Reports directly, without delayed_ or the timer. With fDelayChange set this path stays
      // silent, and fOnModificado comes only through EfetivarMudanca.
      if (!fDelayChange && fOnModificado) fOnModificado();
      return false;
    case hkDrawItem: DesenharLinhaDropList(Mensagem); return true;
    case hkCloseUp: Invalidar(); return false;
    case hkMouseButton: return false;
  }
  return false;
}

// --- Painting ----------------------------------------------------------------------------------

void TSetupControl::PintarFace(TCanvas& pDC) {
  // Steps run from back to front, each covering the earlier ones: border and background, button,
  // content, owner additions, error mark, locked shade. Reordering them changes what stays
  // visible.
  int W = Largura(), H = Altura(), B = fBordaEspessura;
  pDC.Pen.SetStyle(psSolid);
  pDC.Brush.SetStyle(bsSolid);
  if (fOnOwnerDrawConteudoBasico) {
    fOnOwnerDrawConteudoBasico(pDC);
  } else {
    // The border is what remains of a full fill after the inner rectangle is painted over it: with
    // B = 1 on a 100 x 20 control, the second fill covers 1 to 99 by 1 to 19.
    pDC.Brush.SetColor(CorBordaAtual());
    pDC.FillRect(ControlRect());
    pDC.Brush.SetColor(CorFundoAtual());
    pDC.FillRect(Rect(B, B, W - B, H - B));
    // The native parts of the control (text being typed) take the same background.
    if (fStyle == scTextBox || fStyle == scClickBox) Control->SetColor(CorFundoAtual());
  }
  if (fStyle == scDropList || fStyle == scClickBox) {
    if (fOnOwnerDrawRightIcon) fOnOwnerDrawRightIcon(pDC);
    else DesenharBotaoDireito(pDC, W, H, B);
  }
  TRect interno = InternalRect();
  std::string texto = Texto();
  if (fOnOwnerDrawConteudoInterno) {
    fOnOwnerDrawConteudoInterno(pDC, interno, texto);
  } else {
    UsarFonte(pDC);
    // Set after UsarFonte, whose Assign replaces the canvas font.
    pDC.Font.SetColor(CorTextoAtual());
    pDC.Brush.SetStyle(bsSolid);
    pDC.Brush.SetColor(CorFundoAtual());
    pDC.TextRect(interno, CalcularItemPosX(interno, texto), CalcularItemPosY(interno, "TamY"), texto);
  }
  if (fOnOwnerDrawConteudoExterno) fOnOwnerDrawConteudoExterno();
  if (fOnOwnerDrawComplemento) fOnOwnerDrawComplemento();
  if (fError && fStyleError == scMarca) {
    if (fOnOwnerDrawErro) {
      fOnOwnerDrawErro(pDC);
    } else {
      pDC.Pen.SetColor(fCorMarcaError);
      pDC.Brush.SetStyle(bsSolid);
      pDC.Brush.SetColor(fCorMarcaError);
      // A 6-pixel disc placed from the content's corner, painted after the text so that it lies on
      // top. With the content ending at 95 and starting at 1, it spans 87 to 93 across and 3 to 9
      // down.
      pDC.Ellipse(interno.Right - 8, interno.Top + 2, interno.Right - 2, interno.Top + 8);
    }
  }
  if (fTravado) {
    // Blended over the face just painted (the control's own image), never over the screen.
    if (fOnOwnerDrawTravado) fOnOwnerDrawTravado(pDC);
    else PreencherRetanguloTransparente(pDC, 0.3, 0, 0, W, H, clBlack);
  }
}

void TSetupControl::DesenharBotaoDireito(TCanvas& pDC, int W, int H, int B) {
  // The button is 14 pixels wide inside the border: with W = 100 and B = 1 it covers 85 to 99.
  // InternalRect's right inset of 18 is matched to this width, so change the two together.
  int esquerda = W - B - 14;
  pDC.Brush.SetStyle(bsSolid);
  pDC.Brush.SetColor(fCorBotao);
  pDC.FillRect(Rect(esquerda, B, W - B, H - B));
  pDC.Pen.SetColor(CorBordaAtual());
  pDC.MoveTo(esquerda, B);
  pDC.LineTo(esquerda, H - B);
  pDC.Pen.SetColor(fCorArrow);
  if (fStyle == scDropList) {
    // A 5-3-1 pixel triangle 10 pixels below the top, whatever the height.
    for (int i = 0; i < 3; ++i) {
      // LineTo leaves out its end pixel: for W = 100 the first row runs from 90 up to 95 and
      // paints 5 pixels, the next from 91 up to 94 paints 3.
      pDC.MoveTo(W - 10 + i, 10 + i);
      pDC.LineTo(W - 5 - i, 10 + i);
    }
  } else {
    pDC.Brush.SetColor(fCorArrow);
    int y1 = int(Round(H / 2.0 - 1)), y2 = int(Round(H / 2.0 + 1));
    // Three dots, 2 pixels wide and centred vertically: for W = 100 and H = 20 they start at 88,
    // 92 and 96, between y 9 and 11.
    for (int x : {W - 12, W - 8, W - 4}) pDC.Ellipse(x, y1, x + 2, y2);
  }
}

void TSetupControl::DesenharLinhaDropList(THookMessage& Mensagem) {
  auto* lista = dynamic_cast<TComboBox*>(Control);
  // An index past the end draws nothing, while a negative one goes on with an empty text, so its
  // background is still painted.
  if (!lista || Mensagem.Item >= lista->Items()->Count()) return;
  std::string texto = Mensagem.Item >= 0 ? lista->Items()->Get(Mensagem.Item) : std::string();
  TCanvas& dc = *Mensagem.Canvas;
  TRect r = Mensagem.ItemRect;
  TColor fundo = (Mensagem.ItemState & odSelected) ? fCorFundoFocused : fCorFundoAtivo;
  dc.Brush.SetStyle(bsSolid);
  dc.Brush.SetColor(fundo);
  // Filled before the owner's handler is called, so the handler receives a row with its background
  // done and a rectangle inset by 3 pixels on each side.
  dc.FillRect(r);
  r.Left += 3;
  r.Right -= 3;
  if (fOnOwnerDrawDropItem) {
    fOnOwnerDrawDropItem(dc, r, texto, Mensagem.ItemState);
    return;
  }
  UsarFonte(dc);
  dc.Font.SetColor(CorTextoAtual());
  dc.TextRect(r, CalcularItemPosX(r, texto), CalcularItemPosY(r, "TamY"), texto);
}

// --- TPanelWithText ----------------------------------------------------------------------------

TPanelWithText::TPanelWithText(TComponent* owner) : TPanel(owner) {}

void TPanelWithText::DoSetText(const std::string& value) {
  fText = value;
  Repaint();
}

// Reports the wheel as handled whether or not a handler is assigned; a delta of 0 calls neither.
bool TPanelWithText::DoMouseWheel(TShiftState, int wheelDelta, TPoint) {
  if (wheelDelta < 0 && fOnMouseWheelDown) fOnMouseWheelDown();
  if (wheelDelta > 0 && fOnMouseWheelUp) fOnMouseWheelUp();
  return true;
}
