/*
 * Combines a text edit and a choice list in one frame and shows one of them at a time. Setting the
 * options picks the mode, and layout, focus, font reads and state colours then go to the control
 * that IsEditBox selects. Values, colours, fonts and error state are written to both, so the
 * hidden control is up to date when the mode changes. Events of both inner decorators come out
 * through the composite's own events.
 */
#include "editcontrols/controls/clMegaTEditWithComboBox.h"

#include "framework/Rounding.h"
#include "framework/Utf8.h"

using namespace platform;

TMegaTEditWithComboBox::TMegaTEditWithComboBox(TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                               int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // Both controls are hidden before a resize; Posicionar, run once the size has changed, shows
  // only the one in use.
  fOnBeforeModificarTamanho = [this](int, int) {
    EditBox->Hide();
    ComboBox->Hide();
  };
  fOnTamanhoModificado = [this] { Posicionar(); };
  fOnAtivado = [this](bool pValor) {
    EditBox->SetupControl->SetAtivo(pValor);
    ComboBox->SetupControl->SetAtivo(pValor);
  };
  fOnTravarConteudo = [this](bool pValor) {
    EditBox->SetupControl->SetTravado(pValor);
    ComboBox->SetupControl->SetTravado(pValor);
  };

  // Created without an owner component, so the destructor here deletes both inner controls itself.
  ComboBox = new TEscolhaDropList(nullptr);
  ComboBox->SetParent(Janela());
  ComboBox->Font.Assign(Tela()->Font);
  LigarEventos(*ComboBox->SetupControl);
  // This replaces the forwarding handler that TMegaTComboBox installed on its decorator, so the
  // list's own fOnModificado is no longer raised. The edit is hooked one level higher, on its own
  // event, because its decorator handler must first refresh the stored vector.
  ComboBox->SetupControl->fOnModificado = [this] {
    if (fOnModificado) fOnModificado();
  };

  EditBox = new TMegaTEdit(nullptr);
  EditBox->SetParent(Janela());
  EditBox->Font.Assign(Tela()->Font);
  LigarEventos(*EditBox->SetupControl);
  EditBox->fOnModificado = [this] {
    // The edit's own change handler has already made its value the one-element vector of its
    // text; the composite reports it.
    if (fOnModificado) fOnModificado();
  };
  EditBox->SetupControl->fOnTamanhoModificado = [this] { Posicionar(); };
  EditBox->SetupControl->fOnOwnerDrawComplemento = [this] { SeguirControleInterno(); };

  // Starts in edit mode. It comes last because it touches both inner controls and their
  // decorators.
  SetOpcoes(TVetorStr());
}

TMegaTEditWithComboBox::~TMegaTEditWithComboBox() {
  Ocultar();
  delete EditBox;
  EditBox = nullptr;
  delete ComboBox;
  ComboBox = nullptr;
}

// The composite's events are tested when they are raised, not here, so the owner may assign them
// after construction.
void TMegaTEditWithComboBox::LigarEventos(TSetupControl& pSetup) {
  pSetup.fOnEnter = [this] {
    if (fOnEnter) fOnEnter();
  };
  pSetup.fOnExit = [this] {
    if (fOnExit) fOnExit();
  };
  pSetup.fOnMouseWheelUp = [this] {
    if (fOnMouseWheelUp) fOnMouseWheelUp();
  };
  pSetup.fOnMouseWheelDown = [this] {
    if (fOnMouseWheelDown) fOnMouseWheelDown();
  };
  pSetup.fOnKeyDown = [this](int pTecla) {
    if (fOnKeyDown) fOnKeyDown(pTecla);
  };
}

TSetupControl* TMegaTEditWithComboBox::Visivel_() const {
  return IsEditBox ? EditBox->SetupControl.get() : ComboBox->SetupControl.get();
}

TWinControl* TMegaTEditWithComboBox::ControleVisivel() const {
  return IsEditBox ? static_cast<TWinControl*>(EditBox) : static_cast<TWinControl*>(ComboBox);
}

// Each time the edit has painted, the composite's frame takes the colours in force.
void TMegaTEditWithComboBox::SeguirControleInterno() {
  TColor borda = Visivel_()->CorBordaAtual(), fundo = Visivel_()->CorFundoAtual();
  // This runs after every paint of the edit, so unchanged colours must return early instead of
  // redrawing the frame each time.
  if (borda == CorBordaEsquerda() && fundo == CorFundo()) return;
  SetCorBorda(borda);
  SetCorFundo(fundo);
  ReDesenhar();
}

// A list may keep the height its rows give it, so its top follows the alignment.
void TMegaTEditWithComboBox::Posicionar() {
  TWinControl* c = ControleVisivel();
  // The full usable height is requested first, and Height() is read back below because the control
  // may not accept it. With YUtil 1, AlturaUtil 30 and a resulting height of 20, top is 1, bottom
  // alignment gives 1 + 30 - 20 = 11 and centring gives 1 + 15 - 10 = 6.
  c->SetBounds(XUtil(), c->Top(), LarguraUtil(), AlturaUtil());
  int top = YUtil();
  if (fVerticalAlignment == taAlignBottom) top = YUtil() + AlturaUtil() - c->Height();
  if (fVerticalAlignment == taVerticalCenter) top = int(Round(YUtil() + AlturaUtil() / 2.0 - c->Height() / 2.0));
  c->SetTop(top);
  c->Show();
}

// Switching modes copies no value between the controls: text typed in the edit does not reach the
// list, which reselects from its own stored value. The border moves with the mode, so the
// composite's frame and the list's 1-pixel border are not both on. Posicionar runs last because it
// acts on the control that IsEditBox now selects.
void TMegaTEditWithComboBox::SetOpcoes(TVetorStr pValor) {
  ComboBox->SetOpcoes(pValor);
  if (pValor.Length() >= 1) {
    IsEditBox = false;
    EditBox->Hide();
    SetBordas(false);
    ComboBox->SetupControl->SetBordaEspessura(1);
    ComboBox->Show();
  } else {
    IsEditBox = true;
    ComboBox->Hide();
    SetBordas(true);
    EditBox->SetupControl->SetBordaEspessura(0);
    EditBox->Show();
  }
  Posicionar();
}

TVetorStr TMegaTEditWithComboBox::Valor() const {
  if (IsEditBox) return EditBox->Valor();
  TVetorStr v;
  // Choice mode returns exactly one element, even when the list's value is an empty string, so the
  // length does not tell whether something was chosen.
  v.Append(ComboBox->Valor());
  return v;
}

// The edit stores the whole vector but the list only the first element. After writing {"a", "b"},
// edit mode reads back both and choice mode reads back {"a"}.
void TMegaTEditWithComboBox::SetValor(TVetorStr pValor) {
  if (pValor.Length() < 1) return;
  EditBox->SetValor(pValor);
  ComboBox->SetValor(pValor[0]);
}

void TMegaTEditWithComboBox::SetError(bool pValor) {
  EditBox->SetupControl->SetError(pValor);
  ComboBox->SetupControl->SetError(pValor);
}

const TFont& TMegaTEditWithComboBox::Font() const { return ControleVisivel()->Font; }

void TMegaTEditWithComboBox::SetFont(const TFont& pValor) {
  EditBox->Font.Assign(pValor);
  ComboBox->Font.Assign(pValor);
}

void TMegaTEditWithComboBox::NonClientMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Visivel_()->NonClientMouseDown(Button, Shift, X, Y);
}

// The caret counts characters, not bytes.
void TMegaTEditWithComboBox::GoToTextEnd() { EditBox->SetSelStart(int(ContarCaracteres(EditBox->Text()))); }
bool TMegaTEditWithComboBox::CanFocus() const { return ControleVisivel()->CanFocus(); }
bool TMegaTEditWithComboBox::GetIsFocused() const { return ControleVisivel()->Focused(); }
void TMegaTEditWithComboBox::setFocus() { ControleVisivel()->SetFocus(); }

// Applies one decorator setter, passed as a member pointer, to both inner controls, so the colour
// setters below differ only in the setter they name.
void TMegaTEditWithComboBox::AoMudar(void (TSetupControl::*pSetter)(TColor), TColor pValor) {
  (EditBox->SetupControl.get()->*pSetter)(pValor);
  (ComboBox->SetupControl.get()->*pSetter)(pValor);
}

void TMegaTEditWithComboBox::setCorBordaAtivo(TColor v) { AoMudar(&TSetupControl::SetCorBordaAtivo, v); }
void TMegaTEditWithComboBox::setCorBordaInativo(TColor v) { AoMudar(&TSetupControl::SetCorBordaInativo, v); }
void TMegaTEditWithComboBox::setCorBordaFocused(TColor v) { AoMudar(&TSetupControl::SetCorBordaFocused, v); }
void TMegaTEditWithComboBox::setCorBordaIluminado(TColor v) { AoMudar(&TSetupControl::SetCorBordaIluminado, v); }
void TMegaTEditWithComboBox::setCorBordaIluminadoFocused(TColor v) {
  AoMudar(&TSetupControl::SetCorBordaIluminadoFocused, v);
}
void TMegaTEditWithComboBox::setCorFundoError(TColor v) { AoMudar(&TSetupControl::SetCorFundoError, v); }
void TMegaTEditWithComboBox::setCorFundoAtivo(TColor v) { AoMudar(&TSetupControl::SetCorFundoAtivo, v); }
void TMegaTEditWithComboBox::setCorFundoInativo(TColor v) { AoMudar(&TSetupControl::SetCorFundoInativo, v); }
void TMegaTEditWithComboBox::setCorFundoFocused(TColor v) { AoMudar(&TSetupControl::SetCorFundoFocused, v); }
void TMegaTEditWithComboBox::setCorFundoIluminado(TColor v) { AoMudar(&TSetupControl::SetCorFundoIluminado, v); }
void TMegaTEditWithComboBox::setCorFundoIluminadoFocused(TColor v) {
  AoMudar(&TSetupControl::SetCorFundoIluminadoFocused, v);
}

void TMegaTEditWithComboBox::setAlignment(TAlignment pValor) {
  // The edit needs the alignment twice: on the platform control, and on the decorator, whose value
  // DesenharTexto reads when it places the painted text.
  EditBox->SetAlignment(pValor);
  EditBox->SetupControl->SetAlignment(pValor);
  ComboBox->SetupControl->SetAlignment(pValor);
}

void TMegaTEditWithComboBox::setVerticalAlignment(TVerticalAlignment pValor) {
  // Stored before Posicionar runs, since that is where the new top is worked out from it.
  fVerticalAlignment = pValor;
  EditBox->SetupControl->SetVerticalAlignment(pValor);
  ComboBox->SetupControl->SetVerticalAlignment(pValor);
  Posicionar();
}
