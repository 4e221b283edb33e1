/*
 * Runs the start-up card: a borderless window with a picture, labels, check boxes, a log and a
 * progress bar, which turns into an update prompt when a newer version is found. The constructor
 * builds the window and the hidden prompt controls, and the Adicionar methods then add items that
 * later calls find by ID. VerificarUpdate opens the prompt and returns; the user's answer arrives
 * through AtualizarClick or ManterClick. Both close the prompt before they tell the host the
 * outcome through events.
 */
#include "splash/WelcomeCard/clSplashScreen.h"

#include <exception>

#include "framework/RttiRegistro.h"
#include "platform/Alerts.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/ThisModule.h"
#include "splash/controls/clBarraProgresso.h"
#include "splash/controls/clMegaTCheckBox.h"
#include "splash/controls/clMegaTMemo.h"
#include "splash/controls/clRitmoProgresso.h"
#include "splash/update/unitCommandLine.h"
#include "splash/update/unitVersion.h"

using namespace platform;

namespace WelcomeCard {

TClass TSplashScreen::ClassInfo() {
  using C = TSplashScreen;
  // Built on the first call and kept, so the returned address stays valid. The published names
  // matter: events are handed over from the plug-in object to the card by name, so renaming one
  // here breaks that link.
  static const TClassInfo info = rtti::Classe<C, TClasseBase>("TSplashScreen")
                                     .Publicar("OnDadosAtualizados", &C::fOnDadosAtualizados)
                                     .Publicar("OnUpdateIniciado", &C::fOnUpdateIniciado)
                                     .Publicar("OnUpdateConcluido", &C::fOnUpdateConcluido)
                                     .Publicar("OnUpdateCancelado", &C::fOnUpdateCancelado)
                                     .Montar();
  return &info;
}

TSplashScreen::TSplashScreen(int pLeft, int pTop, int pLargura, int pAltura) {
  Janela = std::make_unique<TForm>(nullptr);
  Janela->SetBorderStyle(bsNone);
  Janela->SetPosition(poScreenCenter);
  Janela->DoubleBuffered = true;
  Janela->OnPaint = [this](platform::TObject* Sender) { ReDesenhar(Sender); };
  // Must come before the progress bar is built below, because it fills fLargura and fAltura, from
  // which the bar takes its place.
  Posiciona(pLeft, pTop, pLargura, pAltura);

  bmpLogo = std::make_unique<TBitmap>();
  bmpFundo = std::make_unique<TBitmap>();

  mmUpdates = std::make_unique<TMegaTMemo>(nullptr, Janela.get(), 0, 0, 0, 0);
  mmUpdates->SetVisible(false);
  mmUpdates->SetScrollBars(ssVertical);
  mmUpdates->SetReadOnly(true);
  mmUpdates->SetOcultarCaret(true);
  mmUpdates->SetWordWrap(true);
  // Passes the focus on to the update button, so the text never keeps it. cmdOK is created further
  // down, which works because the handler reads the member when it fires, not when it is assigned.
  // CanFocus covers the time when the button is hidden.
  mmUpdates->fOnGotFocus = [this] {
    if (cmdOK->CanFocus()) cmdOK->SetFocus();
  };

  cmdOK = std::make_unique<TButton>(nullptr);
  cmdOK->SetParent(Janela.get());
  cmdOK->SetVisible(false);
  cmdOK->OnClick = [this](platform::TObject* Sender) { AtualizarClick(Sender); };
  cmdCancel = std::make_unique<TButton>(nullptr);
  cmdCancel->SetParent(Janela.get());
  cmdCancel->SetVisible(false);
  cmdCancel->OnClick = [this](platform::TObject* Sender) { ManterClick(Sender); };

  BarraProgressoUpdate = std::make_unique<TBarraProgresso>(Janela.get(), 0, fAltura - 11, fLargura, 11);
  // While the installer downloads, the bar shows the progress every 50 ms and the window keeps
  // answering, at a cost far below the download's.
  RitmoUpdate = std::make_unique<TRitmoProgresso>(*BarraProgressoUpdate);
  ClientUpdate.fOnUpdateProgress = [this](double p) { RitmoUpdate->Atualizar(p); };
}

// Takes the card down from the inside out. The boxes in the two lists are raw pointers that belong
// to the card, so they are deleted by hand. RitmoUpdate was built on BarraProgressoUpdate and goes
// before it, and the window goes last because it is the parent of the controls.
TSplashScreen::~TSplashScreen() {
  Janela->Hide();
  for (TCheckItem& item : CheckItens) delete item.Box;
  for (TLabelItem& item : LabelItens) delete item.Box;
  CheckItens.clear();
  LabelItens.clear();
  Log.reset();
  mmUpdates.reset();
  cmdOK.reset();
  cmdCancel.reset();
  RitmoUpdate.reset();
  BarraProgresso.reset();
  BarraProgressoUpdate.reset();
  Janela.reset();
}

void TSplashScreen::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  // A negative argument keeps the current value: (-1, -1, 600, -1) changes the width to 600 and
  // nothing else.
  Janela->SetBounds(pLeft >= 0 ? pLeft : Janela->Left(), pTop >= 0 ? pTop : Janela->Top(),
                    pLargura >= 0 ? pLargura : Janela->Width(), pAltura >= 0 ? pAltura : Janela->Height());
  // Read back from the window rather than copied from the arguments, so the fields hold real
  // values even where an argument was negative.
  fEsquerda = Janela->Left();
  fSuperior = Janela->Top();
  fLargura = Janela->Width();
  fAltura = Janela->Height();
}

void TSplashScreen::Mostrar() {
  Janela->Show();
  Janela->BringToFront();
  Janela->Refresh();
}

void TSplashScreen::Ocultar() { Janela->Hide(); }

void TSplashScreen::AdicionarFundoBitmap(const std::string& pFundoID) {
  bmpFundo->LoadFromResourceName(HInstance(), pFundoID);
}

void TSplashScreen::AdicionarLogoBitmap(const std::string& pLogoID) {
  bmpLogo->LoadFromResourceName(HInstance(), pLogoID);
}

void TSplashScreen::PintarFundo() {
  TCanvas& tela = *Janela->Canvas();
  // The picture covers the whole card; without one the card's colour does.
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(Janela->Color());
  tela.FillRect(Rect(0, 0, fLargura, fAltura));
  // Later drawing covers earlier drawing, so the logo must follow the background. It is stretched
  // to a square of 90 by 90, from (20, 10) to (110, 100), whatever its own size.
  if (!bmpFundo->Empty()) tela.StretchDraw(Rect(0, 0, fLargura, fAltura), *bmpFundo);
  if (!bmpLogo->Empty()) tela.StretchDraw(Rect(20, 10, 110, 100), *bmpLogo);
}

void TSplashScreen::ReDesenhar(platform::TObject*) { PintarFundo(); }

// The start-up bar.

void TSplashScreen::AdicionarBarraProgresso() {
  BarraProgresso = std::make_unique<TBarraProgresso>(Janela.get(), 0, fAltura - 11, fLargura, 11);
}

void TSplashScreen::AtualizarProgresso(double pValor) {
  if (BarraProgresso) BarraProgresso->SetValor1(pValor);
}

void TSplashScreen::AtualizarDeltaProgresso(int pItem, int pTotalItens) {
  // Also keeps the division below from meeting a total of zero.
  if (!BarraProgresso || pTotalItens <= 0) return;
  // The items fill the part of the bar from 0.15 to 0.98: item 5 of 10 gives 0.15 + 0.415 = 0.565.
  // The product with 0.83 comes first, so the division is not an integer one.
  BarraProgresso->SetValor1(0.15 + 0.83 * pItem / pTotalItens);
  BarraProgresso->Refresh();
}

// Labels.

TSplashScreen::TLabelItem* TSplashScreen::Label(const std::string& pID) {
  // The first match wins, so a second label with the same ID could not be reached. An unknown ID
  // is reported and gives null, which the callers turn into no action. Use the pointer at once,
  // since adding a label may move the items.
  for (TLabelItem& item : LabelItens)
    if (item.ID == pID) return &item;
  AlertarErroProgramacao(pID);
  return nullptr;
}

void TSplashScreen::AdicionarLabelBox(const std::string& pID, const std::string& pTexto) {
  // Starts hidden until ExibirLabelBox shows it. Automatic sizing is off so that the size given by
  // PosicionarLabelBox holds. LabelItens owns the label from here on.
  auto* label = new TLabel(nullptr);
  label->SetVisible(false);
  label->SetAutoSize(false);
  label->SetCaption(pTexto);
  label->SetParent(Janela.get());
  LabelItens.push_back({pID, label});
}

void TSplashScreen::PosicionarLabelBox(const std::string& pID, int pPx, int pPy, int pLargura, int pAltura) {
  if (TLabelItem* item = Label(pID)) {
    TLabel& l = *item->Box;
    l.SetBounds(pPx, pPy, pLargura >= 0 ? pLargura : l.Width(), pAltura >= 0 ? pAltura : l.Height());
  }
}

void TSplashScreen::VisualLabelBox(const std::string& pID, TColor pCorFundo) {
  if (TLabelItem* item = Label(pID)) {
    // Zero and negative colours mean transparent, and this includes black, whose value is 0.
    item->Box->SetTransparent(pCorFundo <= 0);
    if (pCorFundo > 0) item->Box->SetColor(pCorFundo);
  }
}

void TSplashScreen::ExibirLabelBox(const std::string& pID, bool pValor) {
  if (TLabelItem* item = Label(pID)) item->Box->SetVisible(pValor);
}

// A transparent label shows the card's picture behind it, and the window system repaints the
// picture under the old text when the caption changes, so no trace of the old text is left.
void TSplashScreen::SetLabelBox(const std::string& pID, const std::string& pTexto) {
  if (TLabelItem* item = Label(pID)) {
    item->Box->SetCaption(pTexto);
    item->Box->Repaint();
  }
}

void TSplashScreen::FontLabelBox(const std::string& pID, int pFontSize, TColor pFontColor) {
  if (TLabelItem* item = Label(pID)) {
    item->Box->Font.SetSize(pFontSize);
    item->Box->Font.SetColor(pFontColor);
  }
}

void TSplashScreen::AlignmentLabelBox(const std::string& pID, int pAlignment) {
  if (TLabelItem* item = Label(pID)) item->Box->SetAlignment(static_cast<TAlignment>(pAlignment));
}

void TSplashScreen::AutoSizeLabelBox(const std::string& pID, bool pAutoSize) {
  if (TLabelItem* item = Label(pID)) item->Box->SetAutoSize(pAutoSize);
}

// Check boxes.

TSplashScreen::TCheckItem* TSplashScreen::Check(const std::string& pID) {
  for (TCheckItem& item : CheckItens)
    if (item.ID == pID) return &item;
  AlertarErroProgramacao(pID);
  return nullptr;
}

void TSplashScreen::AdicionarCheckBox(const std::string& pID, const std::string& pTexto) {
  auto* caixa = new TMegaTCheckBox(nullptr);
  caixa->SetVisible(false);
  // Disabled so that the user can't change the mark; the program sets it through SetCheckBox.
  caixa->SetEnabled(false);
  caixa->SetCaption(pTexto);
  caixa->SetParent(Janela.get());
  CheckItens.push_back({pID, caixa});
}

void TSplashScreen::PosicionarCheckBox(const std::string& pID, int pPx, int pPy, int pLargura, int pAltura) {
  if (TCheckItem* item = Check(pID)) {
    TMegaTCheckBox& c = *item->Box;
    c.SetBounds(pPx, pPy, pLargura >= 0 ? pLargura : c.Width(), pAltura >= 0 ? pAltura : c.Height());
  }
}

void TSplashScreen::ExibirCheckBox(const std::string& pID, bool pValor) {
  if (TCheckItem* item = Check(pID)) item->Box->SetVisible(pValor);
}

void TSplashScreen::SetCheckBox(const std::string& pID, bool pValor) {
  if (TCheckItem* item = Check(pID)) item->Box->SetChecked(pValor);
}

bool TSplashScreen::GetCheckBox(const std::string& pID) {
  TCheckItem* item = Check(pID);
  // An unknown ID counts as not checked, after Check has reported it.
  return item && item->Box->Checked();
}

void TSplashScreen::VisualCheckBox(const std::string& pID, TColor pCorBox, TColor pCorSquare, TColor pCorFundo) {
  if (TCheckItem* item = Check(pID)) {
    TMegaTCheckBox& c = *item->Box;
    // Works on a copy of the colour set and changes just its Inativo entry, so the colours of the
    // other states survive when the set is written back.
    auto inativo = [](TMegaTCheckBox::TCoresEstado cores, TColor cor) {
      cores.Inativo = cor;
      return cores;
    };
    c.SetCorBox(inativo(c.CorBox(), pCorBox));
    // The mark takes the same colour as the box; there is no separate argument for it.
    c.SetCorCheck(inativo(c.CorCheck(), pCorBox));
    c.SetCorSquare(inativo(c.CorSquare(), pCorSquare));
    c.SetCorFundo(inativo(c.CorFundo(), pCorFundo));
  }
}

void TSplashScreen::FontCheckBox(const std::string& pID, int pFontSize, TColor pFontColor) {
  if (TCheckItem* item = Check(pID)) {
    TMegaTCheckBox& c = *item->Box;
    c.SetFontSize(pFontSize);
    TMegaTCheckBox::TCoresEstado texto = c.CorTexto();
    texto.Inativo = pFontColor;
    c.SetCorTexto(texto);
  }
}

// Memos.

void TSplashScreen::AdicionarMemo(const std::string&) {
  // There is a single log whatever ID is passed, and a second call replaces it together with its
  // text.
  Log = std::make_unique<TTransparentMemo>(nullptr);
  Log->SetParent(Janela.get());
  Log->SetText("");
  Log->SetEnabled(false);
}

void TSplashScreen::PosicionarMemo(int pPx, int pPy, int pLargura, int pAltura) {
  if (Log) Log->SetBounds(pPx, pPy, pLargura >= 0 ? pLargura : Log->Width(), pAltura >= 0 ? pAltura : Log->Height());
}

void TSplashScreen::AdicionarTextoMemo(const std::string& pTexto) {
  if (!Log) return;
  std::string texto = Log->Text();
  // The break goes between entries and never before the first: "a" then "b" gives two lines with
  // no blank one. An empty first entry leaves no line at all.
  if (!texto.empty()) texto += "\r\n";
  Log->SetText(texto + pTexto);
  Log->Repaint();
}

void TSplashScreen::PosicionarMemoUpdate(int pPx, int pPy, int pLargura, int pAltura) {
  mmUpdates->Posiciona(pPx, pPy, pLargura, pAltura);
}

void TSplashScreen::MostrarMemoUpdate(const TVetorStr& pTexto) {
  // Without a description the memo stays hidden and the prompt shows the buttons alone.
  if (pTexto.Length() == 0) return;
  std::string texto;
  for (int i = 0; i < pTexto.Length(); ++i) texto += (i > 0 ? "\r\n" : "") + pTexto[i];
  mmUpdates->SetText(texto);
  mmUpdates->SetVisible(true);
}

// Version.

void TSplashScreen::SetVersaoAtual(const std::string& pValor) {
  if (pValor == fVersaoAtual) return;
  // Stored before the event fires, so a handler that reads the version gets the new one. Setting
  // the same value again fires nothing.
  fVersaoAtual = pValor;
  if (fOnDadosAtualizados) fOnDadosAtualizados();
}

// The update.

// A check that fails in any way is no update: the start-up view stays as it is.
bool TSplashScreen::VerificarUpdate() {
  // The command-line switch is tested first, so with it the connection isn't even looked at.
  if (ExisteParametro("-NoUpdate") || !IsInternetConectada()) return false;
  try {
    ClientUpdate.SetUpdateSetup(GetUpdateSetup(fUpdateVersaoDll));
    if (!ClientUpdate.ExisteUpdate()) return false;
  } catch (const std::exception&) {
    return false;
  }
  // Returns without waiting for the user: true means that the prompt is on display, and the
  // decision comes later through a button click.
  MostrarPrompt();
  return true;
}

void TSplashScreen::MostrarPrompt() {
  if (BarraProgresso) BarraProgresso->Ocultar();
  // The two buttons are 150 wide with a gap of 20 and a right margin of 23: on a card 600 wide
  // they span 257 to 407 and 427 to 577.
  cmdOK->SetBounds(fLargura - 343, fAltura - 62, 150, 32);
  cmdOK->SetDefault(true);
  cmdOK->SetCaption("Atualizar programa");
  cmdOK->SetVisible(true);
  cmdCancel->SetBounds(fLargura - 173, fAltura - 62, 150, 32);
  cmdCancel->SetCancel(true);
  cmdCancel->SetCaption("Manter a versão atual");
  cmdCancel->SetVisible(true);
  // Placed over the same strip as the buttons and ending at the same bottom edge, 30 above the
  // card's. AtualizarClick hides the buttons before it shows the bar.
  BarraProgressoUpdate->Posiciona(23, fAltura - 55, fLargura - 46, 25);
  if (BarraProgresso) BarraProgressoUpdate->SetCorFundo(BarraProgresso->CorFundo());
  for (TCheckItem& item : CheckItens) item.Box->SetVisible(false);
  MostrarMemoUpdate(ClientUpdate.UpdateDescricao);
  // Comes last because the button must already be visible to take the focus.
  if (cmdOK->CanFocus()) cmdOK->SetFocus();
}

void TSplashScreen::FecharPrompt() {
  mmUpdates->SetVisible(false);
  cmdOK->SetVisible(false);
  cmdCancel->SetVisible(false);
  for (TCheckItem& item : CheckItens) item.Box->SetVisible(true);
  BarraProgressoUpdate->Ocultar();
  if (BarraProgresso) BarraProgresso->Mostrar();
}

void TSplashScreen::AtualizarClick(platform::TObject*) {
  // Hidden before the download starts: the window keeps answering meanwhile, and a second click
  // would start another update inside this one.
  cmdOK->SetVisible(false);
  cmdCancel->SetVisible(false);
  BarraProgressoUpdate->Mostrar();
  Janela->Repaint();
  if (fOnUpdateIniciado) fOnUpdateIniciado();
  // Restarted before EfetivarUpdate, which reports its progress through RitmoUpdate.
  RitmoUpdate->Reiniciar();
  bool iniciado = false;
  try {
    iniciado = ClientUpdate.EfetivarUpdate();
  } catch (const std::exception&) {
    // An exception and a plain false take the same path: warning, prompt closed, cancel event.
    iniciado = false;
  }
  if (!iniciado) {
    // The installer that arrived is not the one described (or none arrived): nothing runs.
    AlertRequest aviso;
    aviso.caption = "Atualização do programa";
    aviso.text = "Não foi possível baixar a nova versão. O programa continua na versão atual.";
    aviso.kind = AlertKind::Warning;
    ShowAlert(aviso);
  }
  // Closed before the events, so the host's handler finds the start-up view restored.
  FecharPrompt();
  if (iniciado) {
    if (fOnUpdateConcluido) fOnUpdateConcluido();
  } else if (fOnUpdateCancelado) {
    fOnUpdateCancelado();
  }
}

void TSplashScreen::ManterClick(platform::TObject*) {
  FecharPrompt();
  // Declining fires the same event as a failed update, so the host can't tell the two apart by it.
  if (fOnUpdateCancelado) fOnUpdateCancelado();
}

}  // namespace WelcomeCard
