#include "editcontrols/controls/clMegaTEdit.h"

#include "framework/Rounding.h"
#include "framework/Utf8.h"
#include "framework/controls/unitImagens.h"

using namespace platform;

// --- TMegaTEdit --------------------------------------------------------------------------------

TMegaTEdit::TMegaTEdit(TComponent* owner) : TEdit(owner) {
  OnKeyDown = [this](TObject*, std::uint16_t&, TShiftState) {
    // With the delayed change every key that goes down registers a change. The decorator has
    // already reported the key; reporting it again here would make a client act on it twice.
    if (SetupControl->DelayChange()) SetupControl->IniciarMudanca();
  };
  fOnTextoToShow = [](const std::string& pTexto) { return pTexto; };
  // The decorator paints the border; the edit lays its text out from its own left edge.
  SetBorderStyle(bsNone);
  SetText("");
  SetupControl = std::make_unique<TSetupControl>(this);
  SetupControl->fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect r, const std::string& t) {
    DesenharTexto(dc, r, t);
  };
  SetupControl->fOnModificado = [this] { Modificado(); };
  SetupControl->fOnFontAtual = [this] { return &Font; };
  SetupControl->SetStyle(scTextBox);
  // The edit's own handling sits behind the decorator, which sees every event first.
  InstallControlHook(*this, [this](THookMessage& m) { return Mensagem(m); });
}

TMegaTEdit::~TMegaTEdit() {
  Hide();
  SetupControl.reset();
}

TVetorStr TMegaTEdit::Valor() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fValor);
  return copia;
}

void TMegaTEdit::SetValor(TVetorStr pValor) {
  if (pValor.Length() >= 1) SetText(pValor[0]);
  CopiarVetorStr(fValor, pValor);
}

void TMegaTEdit::Modificado() {
  StrToVetorStr(fValor, Text());
  if (fOnModificado) fOnModificado();
}

bool TMegaTEdit::Mensagem(THookMessage& m) {
  if (m.Kind == hkMouseButton && fAllowMouseOnlyToFocus) {
    // A click may focus the edit but never places the caret or selects.
    if (m.Button == mbLeft && m.Released && !m.DoubleClick) {
      if (CanFocus()) SetFocus();
      return true;
    }
    return true;
  }
  if (SetupControl->evWindowProc(m)) return true;
  if (m.Kind == hkFocusIn) {
    m.PassOn();
    // The decorator puts the margins back and reports the size, as after a size change.
    THookMessage tamanho;
    tamanho.Kind = hkSize;
    tamanho.PassOn = [] {};
    SetupControl->evWindowProc(tamanho);
    SetSelStart(PosSelCursor);
    Invalidate();
    return true;
  }
  if (m.Kind == hkFocusOut) {
    m.PassOn();
    PosSelCursor = SelStart();
    Invalidate();
    return true;
  }
  return false;
}

// Lines the painted text up with the text the edit shows, scrolled or not.
void TMegaTEdit::DesenharTexto(TCanvas& pDC, TRect pR, const std::string&) {
  TSetupControl& s = *SetupControl;
  pDC.Font.Assign(Font);
  pDC.Font.SetColor(s.CorTextoAtual());
  pDC.Brush.SetStyle(bsSolid);
  pDC.Brush.SetColor(s.CorFundoAtual());
  std::string t = fOnTextoToShow(Text());
  int largura = s.TextWidth(t);
  int x;
  if (largura > pR.Width()) {
    int cursor = SelStart();
    x = cursor < 1 ? s.MargemEsquerda() + 2
                   : EditCharacterX(*this, cursor - 1) - s.TextWidth(PrimeirosCaracteres(t, std::size_t(cursor - 1)));
  } else {
    switch (s.Alignment()) {
      case taRightJustify: x = pR.Left + pR.Width() - largura; break;
      case taCenter: x = int(Round(pR.Left + pR.Width() / 2.0 - largura / 2.0)); break;
      default: x = s.MargemEsquerda() + 2;
    }
  }
  pDC.TextRect(pR, x, s.MargemSuperior(), t);
}

// --- TMegaTEditPassword ------------------------------------------------------------------------

TMegaTEditPassword::TMegaTEditPassword(TComponent* owner) : TMegaTEdit(owner) {
  fOnTextoToShow = [this](const std::string& pTexto) { return TextoMascarado(pTexto); };
  SetupControl->fOnNonClientMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
    CliqueOlho(b, s, x, y);
  };
  SetupControl->fOnOwnerDrawComplemento = [this] { DesenharOlho(); };
  SetupControl->SetBordaEspessura(0);
  SetAllowMouseOnlyToFocus(true);
  SetPasswordChar(kMascara);
}

void TMegaTEditPassword::AjustarTamanho() {
  if (Parent()) SetWidth(Parent()->Width() - 16);
}

// Masked: one 'o' a character. Shown: the last value delivered; nothing while there is none.
std::string TMegaTEditPassword::TextoMascarado(const std::string& pTexto) {
  if (Mascarado()) return std::string(ContarCaracteres(pTexto), 'o');
  TVetorStr v = Valor();
  return v.Length() >= 1 ? v[0] : std::string();
}

void TMegaTEditPassword::CliqueOlho(TMouseButton, TShiftState, int X, int) {
  if (X < Width()) return;
  SetPasswordChar(Mascarado() ? 0 : kMascara);
  Repaint();
}

void TMegaTEditPassword::DesenharOlho() {
  TCanvas* tela = fOnGetParentCanvas ? fOnGetParentCanvas() : nullptr;
  if (!tela) return;
  TSetupControl& s = *SetupControl;
  int W = Width(), H = Height();
  tela->Pen.SetStyle(psSolid);
  tela->Pen.SetColor(s.CorBordaAtual());
  tela->Brush.SetStyle(bsSolid);
  tela->Brush.SetColor(s.CorBotao());
  tela->Rectangle(W + 1, 0, W + 16, H + 2);
  tela->Pen.SetColor(s.CorArrow());
  tela->Brush.SetStyle(bsClear);
  int e = W + 8, f = int(Round(H / 2.0));
  tela->Ellipse(e - 1, f - 1, e + 2, f + 2);
  tela->Ellipse(e - 5, f - 3, e + 6, f + 4);
  if (!Mascarado()) {
    tela->MoveTo(e + 5, f - 5);
    tela->LineTo(e - 6, f + 6);
  }
  if (s.Travado()) PreencherRetanguloTransparente(*tela, 0.3, W + 1, 0, W + 16, H + 2, clBlack);
}
