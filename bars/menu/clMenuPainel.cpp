/*
 * Keeps a list of option items, turns it into rows and shows it partly through child controls and
 * partly by its own painting. Adding, removing or retexting an item ends in Posicionar, which
 * writes the rectangles into Itens, places the controls and sizes the panel; Desenhar later paints
 * from those same rectangles. Both do nothing while Editando holds, so a group of changes costs
 * one layout when editing ends. Clicks come back from the controls through ControleClicado, which
 * finds the item by control name and reports its ID.
 */
#include "bars/menu/clMenuPainel.h"

#include <algorithm>

#include "editcontrols/controls/clMegaTEdit.h"
#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/controls/clMegaTPanel.h"
#include "platform/StdCtrls.h"
#include "platform/SystemMetrics.h"

using namespace platform;

TClass TMenuPainel::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMenuPainel, TControleBaseFlutuante>("TMenuPainel")
                                     .Publicar("OnItemStatusModificado", &TMenuPainel::fOnItemStatusModificado)
                                     .Montar();
  return &info;
}

TMenuPainel::TMenuPainel(const std::string& pID, TWinControl* pParente)
    : TControleBaseFlutuante(pParente, 0, 0, 0, 0), IDMenu(pID) {
  SysCheckWidth = CheckBoxGlyphWidth();
  SysCheckHeight = CheckBoxGlyphHeight();
  Borda = BorderWidth();
  fOnDesenharComplemento = [this] { Desenhar(); };
  fOnEditando = [this](bool pValor) {
    // Layout calls made during editing returned at once, so the end of editing has to lay the
    // items out.
    if (!pValor) Posicionar();
  };
}

// The nested windows belong to their own box lists: they leave this panel's window before it
// goes, so they are never freed twice.
TMenuPainel::~TMenuPainel() {
  BeforeDestruction();
  for (TItemPanel& item : Itens) {
    if (!item.Controle) continue;
    if (item.Tipo == kSubPainel) {
      auto* janela = static_cast<TMegaTPanel*>(item.Controle);
      // The handler captures this panel, so it is cleared before the window is touched; a later
      // size change would otherwise call into a destroyed object.
      janela->fOnTamanhoModificado = nullptr;
      janela->SetVisible(false);
      janela->SetParent(nullptr);
    } else {
      // These controls were created without an owner, so nothing but this delete frees them.
      delete item.Controle;
    }
    item.Controle = nullptr;
  }
}

// With d = 3, 10 leaves remainder 1, not above 1.5, and gives 9, while 11 leaves 2 and gives 12.
// With d = 4, 10 is exactly half way and gives 8.
int TMenuPainel::AjustarPasso(int a, int d) {
  if (d == 0 || a % d == 0) return a;
  const int q = a / d, r = a % d;
  return r > d / 2.0 ? (q + 1) * d : q * d;
}

int TMenuPainel::Localizar(const std::string& pID) {
  for (std::size_t i = 0; i < Itens.size(); ++i)
    if (Itens[i].ID == pID) return int(i);
  AlertarErroProgramacao(pID);
  return -1;
}

void TMenuPainel::AddSubPainel(const std::string& pID, int pNivel, TMegaTPanel* pPainel) {
  TItemPanel item;
  // The prefix is part of the stored ID: in menu "A", sub-panel "B" is found as "AB". IDs given to
  // AddItem are stored without it.
  item.ID = IDMenu + pID;
  item.Tipo = kSubPainel;
  item.Nivel = pNivel;
  item.Controle = pPainel;
  pPainel->SetParent(Janela());
  pPainel->SetVisible(true);
  // Rows below a nested window depend on its height, so a change of its size must run the layout
  // again.
  pPainel->fOnTamanhoModificado = [this] { Posicionar(); };
  Itens.push_back(item);
  Posicionar();
}

void TMenuPainel::RemoverSubPainel(TMegaTPanel* pPainel) {
  // Matches by window and not by ID. The window is neither freed nor given another parent here;
  // the panel just lets go of it.
  auto it = std::find_if(Itens.begin(), Itens.end(),
                         [&](const TItemPanel& item) { return item.Tipo == kSubPainel && item.Controle == pPainel; });
  if (it == Itens.end()) return;
  pPainel->fOnTamanhoModificado = nullptr;
  Itens.erase(it);
  Posicionar();
}

void TMenuPainel::AddItem(const std::string& pID, int pTipo, int pNivel, const std::string& pTexto, bool pAtivo) {
  TItemPanel item;
  item.ID = pID;
  item.Texto = pTexto;
  item.Tipo = pTipo;
  item.Nivel = pNivel;
  // The control must exist before the item enters the list, because Posicionar uses the control of
  // a check box, radio button or edit box without testing for null.
  CriarControle(item, pAtivo);
  Itens.push_back(item);
  Posicionar();
}

// Bars and spaces leave with Controle still null, which other methods take to mean that there is
// nothing to enable, show or free.
void TMenuPainel::CriarControle(TItemPanel& pItem, bool pAtivo) {
  TWinControl* controle = nullptr;
  if (pItem.Tipo == kCheck || pItem.Tipo == kRadio) {
    if (pItem.Tipo == kCheck) controle = new TCheckBox(nullptr);
    else controle = new TRadioButton(nullptr);
    controle->SetColor(CorFundo());
    controle->SetCaption(pItem.Texto);
    controle->Font.SetName("Tahoma");
    controle->Font.SetSize(8);
    controle->Font.SetStyle(0);
    controle->Font.SetColor(clBlack);
    controle->OnClick = [this](platform::TObject* Sender) { ControleClicado(Sender); };
  } else if (pItem.Tipo == kEditSobreposto || pItem.Tipo == kEditFinal) {
    auto* edit = new TMegaTEdit(nullptr);
    edit->Font.SetSize(7);
    edit->SetAlignment(taRightJustify);
    edit->SetupControl->SetCorFundoAtivo(CorFundo());
    controle = edit;
  }
  if (!controle) return;
  // ControleClicado recognises the sender by this name, so two items with the same ID would both
  // be reported as the first.
  controle->SetName(IDMenu + pItem.ID);
  controle->SetParent(Janela());
  controle->SetEnabled(pAtivo);
  controle->SetVisible(true);
  pItem.Controle = controle;
}

// The controls' own click event, so a change of the checked state made by the program reports
// too (a check box on every change, a radio button when it becomes checked).
void TMenuPainel::ControleClicado(platform::TObject* Sender) {
  auto* componente = dynamic_cast<TComponent*>(Sender);
  if (!componente) return;
  for (const TItemPanel& item : Itens) {
    if (item.Controle && item.Controle->Name() == componente->Name()) {
      const std::string id = item.ID;  // the handler may change the items
      if (fOnItemStatusModificado) fOnItemStatusModificado(IDMenu, id);
      // Leaving at once matters: a handler that added or removed items has made the loop's
      // iterators invalid.
      return;
    }
  }
}

// The item has neither ID nor control; pDy becomes its row height through AlturaItem.
void TMenuPainel::AddEspaco(int pDy) {
  TItemPanel item;
  item.Tipo = kEspaco;
  item.Dy = pDy;
  Itens.push_back(item);
  Posicionar();
}

void TMenuPainel::ModificarItemTexto(const std::string& pID, const std::string& pTexto) {
  const int n = Localizar(pID);
  if (n < 0) return;
  TItemPanel& item = Itens[std::size_t(n)];
  item.Texto = pTexto;
  // Bars and edit lines have no caption to update. Their text is read again from the item by the
  // layout and the painting.
  if ((item.Tipo == kCheck || item.Tipo == kRadio) && item.Controle) item.Controle->SetCaption(pTexto);
  Posicionar();
}

void TMenuPainel::ModificarItemStatus(const std::string& pID, bool pStatus) {
  const int n = Localizar(pID);
  if (n < 0) return;
  TItemPanel& item = Itens[std::size_t(n)];
  if (item.Tipo != kSubPainel && item.Controle) item.Controle->SetEnabled(pStatus);
  // A repaint is enough, since enabling changes the text colour of a kEditFinal row but no size.
  ReDesenhar();
}

bool TMenuPainel::IsOpcaoMenuAtiva(const std::string& pID) {
  const int n = Localizar(pID);
  if (n < 0) return false;
  const TItemPanel& item = Itens[std::size_t(n)];
  return item.Tipo != kSubPainel && item.Controle && item.Controle->Enabled();
}

namespace {
// The casts are unchecked, so callers must first make sure with Marcavel that the item is a check
// box or radio button.
bool Marcado(TWinControl* pControle, int pTipo) {
  if (pTipo == TMenuPainel::kCheck) return static_cast<TCheckBox*>(pControle)->Checked();
  return static_cast<TRadioButton*>(pControle)->Checked();
}
void Marcar(TWinControl* pControle, int pTipo, bool pValor) {
  if (pTipo == TMenuPainel::kCheck) static_cast<TCheckBox*>(pControle)->SetChecked(pValor);
  else static_cast<TRadioButton*>(pControle)->SetChecked(pValor);
}
bool Marcavel(int pTipo) { return pTipo == TMenuPainel::kCheck || pTipo == TMenuPainel::kRadio; }
bool Editavel(int pTipo) { return pTipo == TMenuPainel::kEditSobreposto || pTipo == TMenuPainel::kEditFinal; }
}  // namespace

bool TMenuPainel::DeselecionaSeInativo(const std::string& pID) {
  const int n = Localizar(pID);
  if (n < 0) return false;
  const TItemPanel& item = Itens[std::size_t(n)];
  if (!Marcavel(item.Tipo) || item.Controle->Enabled() || !Marcado(item.Controle, item.Tipo)) return false;
  // Unchecking a check box fires its click event, so this change is reported through
  // fOnItemStatusModificado as well.
  Marcar(item.Controle, item.Tipo, false);
  return true;
}

void TMenuPainel::Put(const std::string& pID, const std::string& Valor) {
  const int n = Localizar(pID);
  if (n < 0) return;
  const TItemPanel& item = Itens[std::size_t(n)];
  // No layout follows, because an edit box's width comes from the bars in the item's text and not
  // from what is typed in it.
  if (Editavel(item.Tipo)) item.Controle->SetText(Valor);
}

void TMenuPainel::Put(const std::string& pID, int Tipo, bool Valor) {
  const int n = Localizar(pID);
  if (n < 0) return;
  const TItemPanel& item = Itens[std::size_t(n)];
  if (!item.Controle || item.Tipo == kSubPainel) return;
  switch (Tipo) {
    // A hidden control keeps its row: neither AlturaItem nor the layout looks at visibility.
    case 1: item.Controle->SetVisible(Valor); break;
    case 2:
      if (Marcavel(item.Tipo)) Marcar(item.Controle, item.Tipo, Valor);
      break;
    case 3: item.Controle->SetEnabled(Valor); break;
    default: break;
  }
}

std::string TMenuPainel::Get(const std::string& pID) {
  const int n = Localizar(pID);
  if (n < 0) return {};
  const TItemPanel& item = Itens[std::size_t(n)];
  return Editavel(item.Tipo) ? item.Controle->Text() : std::string();
}

bool TMenuPainel::Get(const std::string& pID, int Tipo) {
  const int n = Localizar(pID);
  if (n < 0) return false;
  const TItemPanel& item = Itens[std::size_t(n)];
  if (!item.Controle || item.Tipo == kSubPainel) return false;
  switch (Tipo) {
    case 1: return item.Controle->Visible();
    case 2: return Marcavel(item.Tipo) && Marcado(item.Controle, item.Tipo);
    case 3: return item.Controle->Enabled();
    default: return false;
  }
}

void TMenuPainel::AjustarFonte() {
  Tela()->Font.SetName("Tahoma");
  Tela()->Font.SetSize(8);
  Tela()->Font.SetStyle(0);
}

std::string TMenuPainel::TextoAntesBarras(const std::string& pTexto) {
  const std::size_t inicio = pTexto.find("||");
  return inicio == std::string::npos ? pTexto : pTexto.substr(0, inicio);
}

// Counts from the first "||" to the last "|", whatever lies between. "Raio |||| m" has them at 5
// and 8, giving 8 - 5 + 1 = 4 bars; a single "|" counts as plain text and gives none.
std::string TMenuPainel::Barras(const std::string& pTexto) {
  const std::size_t inicio = pTexto.find("||");
  if (inicio == std::string::npos) return {};
  return std::string(pTexto.rfind('|') - inicio + 1, '|');
}

// With Borda 1, a 13-pixel glyph and 13-pixel text, a check box row is max(4 + 13 - 1, 13) = 16
// high and a heading bar 13 + 2 * 2 = 17.
int TMenuPainel::AlturaItem(const TItemPanel& pItem) {
  switch (pItem.Tipo) {
    case kSubPainel: return pItem.Controle ? pItem.Controle->Height() : 0;
    case kBarra: return Tela()->TextHeight(pItem.Texto) + 2 * MargemTextoBarra;
    case kEspaco: return pItem.Dy;
    default: return std::max(4 * Borda + SysCheckHeight - 1, Tela()->TextHeight(pItem.Texto));
  }
}

// An edit line is measured with its bars included, which reserves the room for the edit box.
int TMenuPainel::LarguraItem(const TItemPanel& pItem) {
  switch (pItem.Tipo) {
    case kSubPainel: return pItem.Controle ? pItem.Controle->Width() : 0;
    case kBarra:
    case kEditFinal: return Tela()->TextWidth(pItem.Texto);
    case kEspaco: return 0;
    default: return 4 * Borda + SysCheckWidth + Tela()->TextWidth(pItem.Texto) + 2;
  }
}

// Stacks the rows from MargemSuperior down, each starting where the one before ended. With the
// default margins the first row starts at y = 1, and a level-1 item at x = 1 * 20 + 8 = 28.
void TMenuPainel::Posicionar() {
  if (Editando()) return;
  AjustarFonte();
  int y = MargemSuperior;
  int xMax = 0, yMax = 0;
  for (std::size_t i = 0; i < Itens.size(); ++i) {
    TItemPanel& item = Itens[i];
    item.Yi = y;
    item.Xi = item.Nivel * MargemItemNivel + MargemEsquerda;
    item.Yf = item.Yi + AlturaItem(item);
    item.Xf = item.Xi + LarguraItem(item);
    TWinControl* controle = item.Controle;
    // Captures item by reference, so it centres on the row as it stands at the call, including one
    // just taken over from the item above.
    auto centrar = [&](int pLeft) {
      controle->SetBounds(pLeft, RoundToInt((item.Yi + item.Yf - controle->Height()) / 2.0), controle->Width(),
                          controle->Height());
    };
    switch (item.Tipo) {
      case kSubPainel:
        if (controle) centrar(item.Xi);
        break;
      case kCheck:
      case kRadio:
        // The width is set first because centrar keeps the control's current size.
        controle->SetBounds(controle->Left(), controle->Top(), item.Xf - item.Xi, controle->Height());
        centrar(item.Xi);
        break;
      case kEditSobreposto: {
        // The height must be taken from the item's own row before the coordinates of the row above
        // replace it.
        controle->SetBounds(controle->Left(), controle->Top(), Tela()->TextWidth(Barras(item.Texto)),
                            item.Yf - item.Yi);
        const TItemPanel* anterior = i > 0 ? &Itens[i - 1] : nullptr;
        if (anterior) {
          // Sharing the row above also leaves y at that row's end, so the overlaid edit box adds
          // no height to the panel.
          item.Yi = anterior->Yi;
          item.Yf = anterior->Yf;
          item.Xf = anterior->Xf;
          // The words measured are those of this item's Texto, so they must match the caption
          // above for the box to cover its bars. With Xi 8, glyph 13, Borda 1 and 50 pixels of
          // words, 8 + 13 + 4 + 50 + 1 = 76 snaps to 75.
          item.Xi = AjustarPasso(
              anterior->Xi + SysCheckWidth + 4 * Borda + Tela()->TextWidth(TextoAntesBarras(item.Texto)) + 1, DeltaH);
        }
        centrar(item.Xi);
        break;
      }
      case kEditFinal:
        // The box is as tall as the row, so the centring yields Yi and the top is Yi + 1: for a
        // row from 17 to 33, (50 - 16) / 2 + 1 = 18.
        controle->SetBounds(AjustarPasso(item.Xi + Tela()->TextWidth(TextoAntesBarras(item.Texto)), DeltaH),
                            RoundToInt((item.Yi + item.Yf - (item.Yf - item.Yi)) / 2.0) + 1,
                            Tela()->TextWidth(Barras(item.Texto)), item.Yf - item.Yi);
        break;
      default: break;
    }
    y = item.Yf;
    xMax = std::max(xMax, item.Xf);
    yMax = std::max(yMax, item.Yf);
  }
  // An empty panel shrinks to 0 by 0 instead of keeping its margins.
  const int largura = Itens.empty() ? 0 : xMax + MargemDireita;
  const int altura = Itens.empty() ? 0 : yMax + MargemInferior;
  if (largura != Largura() || altura != Altura()) Posiciona(Esquerda(), Superior(), largura, altura);  // repaints
  else Refresh();
}

// Paints heading bars and edit lines; the other kinds show themselves through their controls or
// are blank.
void TMenuPainel::Desenhar() {
  if (Editando()) return;
  AjustarFonte();
  TCanvas& tela = *Tela();
  const int largura = Largura();
  for (const TItemPanel& item : Itens) {
    const int yTexto = RoundToInt((item.Yi + item.Yf - tela.TextHeight(item.Texto)) / 2.0);
    if (item.Tipo == kBarra) {
      tela.Pen.SetStyle(psSolid);
      tela.Pen.SetColor(CorItemBarra);
      tela.Brush.SetStyle(bsSolid);
      tela.Brush.SetColor(CorItemBarra);
      tela.Rectangle(1, item.Yi, largura - 1, item.Yf);
      tela.Pen.SetColor(CorItemBarraInf);
      // Rectangle excludes its lower edge, so Yf - 1 is the bar's last pixel row, and the line
      // must be drawn after the fill.
      tela.MoveTo(1, item.Yf - 1);
      tela.LineTo(largura - 1, item.Yf - 1);
      // A solid brush would make TextOut fill a box behind the heading.
      tela.Brush.SetStyle(bsClear);
      tela.Font.SetColor(clBlack);
      tela.TextOut(RoundToInt((largura - tela.TextWidth(item.Texto)) / 2.0), yTexto, item.Texto);
    } else if (item.Tipo == kEditFinal) {
      tela.Brush.SetStyle(bsSolid);
      tela.Brush.SetColor(CorFundo());
      tela.Font.SetColor(item.Controle->Enabled() ? CorTextoAtivo : CorTextoInativo);
      // The bars are painted too, and the edit box lies over them.
      tela.TextOut(item.Xi, yTexto, item.Texto);
    }
  }
}
