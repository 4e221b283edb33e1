/*
 * Runs the pickers behind the click boxes. A click or an opening key leads to Abrir, which asks
 * the virtual Escolher for a new text, hands it to the virtual SetValor and then raises
 * OnModificado. The subclasses differ in the picker they open and in how they paint the face. The
 * decorator in SetupControl tells whether the box may open and calls back into the box for
 * painting.
 */
#include "editcontrols/controls/clClickBox.h"

#include "framework/clRegional.h"
#include "framework/tpGrafico.h"
#include "framework/unitStrings.h"
#include "platform/Dialogs.h"

using namespace platform;

// --- TClickBox ---------------------------------------------------------------------------------

TClickBox::TClickBox(TComponent* owner) : TPanelWithText(owner) {
  SetTabStop(true);
  SetupControl = std::make_unique<TSetupControl>(this);
  SetupControl->fOnFontAtual = [this] { return &Font; };
  SetupControl->fOnModificado = [this] {
    if (fOnModificado) fOnModificado();
  };
  SetupControl->SetStyle(scClickBox);
}

TClickBox::~TClickBox() {
  Hide();
  // The decorator's callbacks can read members such as fValor, which is declared after
  // SetupControl and would be destroyed before it; dropping the decorator here ends it while they
  // still live.
  SetupControl.reset();
}

void TClickBox::SetValor(const std::string& pValor) {
  fValor = pValor;
  if (fTextIgualValor) SetText(pValor);
}

void TClickBox::Abrir() {
  TSetupControl& s = *SetupControl;
  if (s.Travado() || !s.Ativo()) return;
  s.SetFocused(true);
  if (std::optional<std::string> novo = Escolher()) {
    // The value goes in before the event, so a handler reads the new Valor. Picking the same file
    // or colour again still raises it; only TEspecialEdit compares the texts.
    SetValor(*novo);
    if (fOnModificado) fOnModificado();
  }
  s.SetFocused(true);
  Repaint();
}

void TClickBox::Click() {
  Abrir();
  TPanelWithText::Click();
}

void TClickBox::KeyDown(std::uint16_t& key, TShiftState shift) {
  // Enter and Escape stay the owner's; these open the picker as a click does.
  bool abre = (key == VK_SPACE && !(shift & ssAlt)) || key == VK_F4 || (key == VK_DOWN && (shift & ssAlt));
  if (abre) {
    // Zeroed first, so the base class sees no key; a locked box swallows the key as well.
    key = 0;
    Abrir();
  }
  TPanelWithText::KeyDown(key, shift);
}

// --- TColorEdit --------------------------------------------------------------------------------

TColorEdit::TColorEdit(TComponent* owner) : TClickBox(owner) {
  SetupControl->fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect r, const std::string&) {
    DesenharAmostra(dc, r);
  };
}

TColor TColorEdit::Cor() const {
  if (!IsInteiro(Trim(fValor))) return clBlack;
  TColor c = TColor(TextoToInt(Trim(fValor)));
  return c < 0 ? clBlack : c;
}

// The dialog starts from Cor, so accepting it unchanged over an empty value stores the number of
// black.
std::optional<std::string> TColorEdit::Escolher() {
  TColorDialog dialogo(this);
  dialogo.Color = Cor();
  if (!dialogo.Execute()) return std::nullopt;
  return std::to_string(dialogo.Color);
}

void TColorEdit::DesenharAmostra(TCanvas& pDC, TRect R) {
  pDC.Brush.SetStyle(bsSolid);
  pDC.Brush.SetColor(Cor());
  pDC.FillRect(Rect(R.Left + 4, R.Top + 4, R.Right - 4, R.Bottom - 4));
}

// --- TEspecialEdit -----------------------------------------------------------------------------

std::optional<std::string> TEspecialEdit::Escolher() {
  if (!fOnEditarEspecial) return std::nullopt;
  // An editor that gives up must return the current Valor; an empty text counts as a new value
  // whenever Valor is not empty.
  std::string novo = fOnEditarEspecial();
  if (novo == fValor) return std::nullopt;
  return novo;
}

// --- TFonteEdit --------------------------------------------------------------------------------

TFonteEdit::TFonteEdit(TComponent* owner) : TClickBox(owner) {
  SetupControl->fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect r, const std::string&) {
    DesenharNome(dc, r);
  };
  SetTextIgualValor(false);
}

void TFonteEdit::SetValor(const std::string& pValor) {
  if (Trim(pValor).empty()) return;
  fValor = pValor;
  // A fresh font takes the parsing, so a conversion that throws leaves Font and the shown name
  // untouched.
  TFont fonte;
  AplicarTextoFonte(pValor, fonte);
  Font.Assign(fonte);
  SetText(Font.Name());
}

std::optional<std::string> TFonteEdit::Escolher() {
  TFontDialog dialogo(this);
  dialogo.Font.Assign(Font);
  if (!dialogo.Execute()) return std::nullopt;
  Font.Assign(dialogo.Font);
  // Abrir passes this text to SetValor, which parses it into a fresh font and assigns Font again,
  // so the text must carry whatever is to be kept of the choice.
  return GetTextoFonte(Font);
}

void TFonteEdit::DesenharNome(TCanvas& pDC, TRect R) {
  TSetupControl& s = *SetupControl;
  pDC.Font.Assign(Font);
  pDC.Brush.SetStyle(bsSolid);
  pDC.Brush.SetColor(s.CorFundoAtual());
  TRect r = Rect(R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2);
  pDC.TextRect(r, s.CalcularItemPosX(r, Text()), s.CalcularItemPosY(r, "TamY"), Text());
}

// --- TArquivoEdit, TAplicativoEdit -------------------------------------------------------------

TArquivoEdit::TArquivoEdit(TComponent* owner) : TClickBox(owner) { FiltroArquivos = "Arquivo de Entrada|*.*"; }

// TAplicativoEdit changes only FiltroArquivos; the dialog, its title and the must-exist rule are
// shared.
std::optional<std::string> TArquivoEdit::Escolher() {
  TOpenDialog dialogo(this);
  dialogo.Title = "Abrir Arquivo de Entrada";
  dialogo.Filter = FiltroArquivos;
  dialogo.FilterIndex = 1;
  dialogo.Options = ofFileMustExist;
  if (!dialogo.Execute()) return std::nullopt;
  return dialogo.FileName;
}

// Programs on this system have no common extension: the dialog shows every file.
TAplicativoEdit::TAplicativoEdit(TComponent* owner) : TArquivoEdit(owner) { FiltroArquivos = "Aplicativo|*"; }
