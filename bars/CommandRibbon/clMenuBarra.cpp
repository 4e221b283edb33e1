/*
 * Draws a horizontal row of text items and turns mouse movement and presses into open and close
 * events. Posicionar measures the captions and gives each item its horizontal range; painting and
 * mouse hit-testing both rely on those ranges. Two indexes hold the state: ItemSelecionado for the
 * item under the mouse and fItemAtivado for the open one, with -1 meaning none. A press acts on
 * the item that the last mouse movement selected, changes the open index and then fires the event.
 * The bar opens nothing itself; the listener shows or hides the drop-down.
 */
#include "bars/CommandRibbon/clMenuBarra.h"

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/Forms.h"

using namespace platform;

namespace CommandRibbon {

TClass TMenuBarra::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMenuBarra, TControleBase>("TMenuBarra")
                                     .Publicar("OnAtivarItem", &TMenuBarra::fOnAtivarItem)
                                     .Publicar("OnDesativarItem", &TMenuBarra::fOnDesativarItem)
                                     .Montar();
  return &info;
}

TMenuBarra::TMenuBarra(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // The handlers are attached before Visual and Mostrar, so painting requested by those calls
  // already finds the bar's own drawing code.
  fOnDesenharComplemento = [this] { Desenhar(); };
  fOnTamanhoModificado = [this] { Posicionar(); };
  fOnEditando = [this](bool pValor) {
    if (!pValor) Posicionar();
  };
  fOnMouseMove = [this](platform::TObject*, TShiftState, int x, int) { MouseMove(x); };
  fOnMouseDown = [this](platform::TObject*, TMouseButton, TShiftState, int, int) { MouseDown(); };
  fOnMouseLeave = [this] { MouseSaiu(); };
  Visual(clSilver, clWhite, clBlack, clSilver, clBlack, clGray);
  Mostrar();
}

TMenuBarra::~TMenuBarra() { BeforeDestruction(); }

void TMenuBarra::Visual(TColor pCorFundo, TColor pCorLinhaSuperior, TColor pCorLinhaInferiorItem,
                        TColor pCorLinhaInferiorBarra, TColor pCorMenuAtivado, TColor pCorMenuDesativado) {
  Setup.CorLinhaSuperior = pCorLinhaSuperior;
  Setup.CorLinhaInferiorItem = pCorLinhaInferiorItem;
  Setup.CorLinhaInferiorBarra = pCorLinhaInferiorBarra;
  Setup.CorMenuAtivado = pCorMenuAtivado;
  Setup.CorMenuDesativado = pCorMenuDesativado;
  SetCorFundo(pCorFundo);
  // The border takes the background colour, so it doesn't stand out as a frame.
  SetCorBorda(pCorFundo);
  ReDesenhar();
}

void TMenuBarra::Ativar() {
  SetAtivado(true);
  DeSelecionar();
}

// Clears both indexes as Ativar does, so the bar doesn't come back with an old item marked.
void TMenuBarra::Desativar() {
  SetAtivado(false);
  DeSelecionar();
}

// Fires no event, so a caller that wants the drop-down gone has to hide it itself, as TMegaMenu
// does.
void TMenuBarra::DeSelecionar() {
  ItemSelecionado = -1;
  fItemAtivado = -1;
  ReDesenhar();
}

int TMenuBarra::Localizar(const std::string& pID) {
  for (std::size_t i = 0; i < Itens.size(); ++i)
    if (Itens[i].ID == pID) return int(i);
  AlertarErroProgramacao(pID);
  return -1;
}

void TMenuBarra::AddItem(const std::string& pID, const std::string& pTexto, bool pAtivo) {
  TMenuItem item;
  item.ID = pID;
  item.Texto = pTexto;
  item.Ativado = pAtivo;
  Itens.push_back(item);
  Posicionar();
}

void TMenuBarra::ModificarItemTexto(const std::string& pID, const std::string& pTexto) {
  const int n = Localizar(pID);
  if (n < 0) return;
  Itens[std::size_t(n)].Texto = pTexto;
  Posicionar();
}

void TMenuBarra::ModificarItemStatus(const std::string& pID, bool pAtivo) {
  const int n = Localizar(pID);
  if (n < 0) return;
  Itens[std::size_t(n)].Ativado = pAtivo;
  // Repainting is enough, since being enabled affects the colour and not the width.
  ReDesenhar();
}

// Tells whether the item is enabled, not whether it is open; the open item is the one in
// fItemAtivado.
bool TMenuBarra::IsItemAtivado(const std::string& pID) {
  const int n = Localizar(pID);
  return n >= 0 && Itens[std::size_t(n)].Ativado;
}

bool TMenuBarra::IsMouseOverItemAtivado() const {
  // Covers both no open item and an index beyond the list.
  if (fItemAtivado < 0 || fItemAtivado >= int(Itens.size())) return false;
  // The cursor position is in screen coordinates and the item ranges are relative to the bar's
  // window, hence the conversion. Only X is compared.
  const int x = Janela()->ScreenToClient(Mouse->CursorPos()).X;
  const TMenuItem& item = Itens[std::size_t(fItemAtivado)];
  return item.Xi <= x && x <= item.Xf;
}

// Called before both measuring and painting, so the widths belong to the font that is drawn.
void TMenuBarra::AjustarFonte() {
  Tela()->Font.SetName("Tahoma");
  Tela()->Font.SetSize(8);
}

// Lays the items edge to edge. With a margin of 8 and captions 30 and 50 wide, the first runs from
// 0 to 46 and the second from 46 to 112. During an edit it returns at once, and the end of the
// edit calls it again.
void TMenuBarra::Posicionar() {
  if (Editando()) return;
  AjustarFonte();
  int x = 0;
  for (TMenuItem& item : Itens) {
    item.Xi = x;
    item.Xf = item.Xi + 2 * Setup.MargemItem + Tela()->TextWidth(item.Texto);
    x = item.Xf;
  }
  Refresh();
}

void TMenuBarra::Desenhar() {
  if (Editando()) return;
  AjustarFonte();
  TCanvas& tela = *Tela();
  const int H = Altura(), W = Largura(), M = Setup.MargemItem;
  auto linha = [&](TColor cor, int x1, int y1, int x2, int y2) {
    tela.Pen.SetColor(cor);
    tela.MoveTo(x1, y1);
    tela.LineTo(x2, y2);
  };
  tela.Pen.SetStyle(psSolid);
  linha(Setup.CorLinhaSuperior, 0, 0, W, 0);
  linha(Setup.CorLinhaInferiorBarra, 0, H - 1, W, H - 1);
  linha(clGray, 0, H - 2, W, H - 2);

  tela.Brush.SetStyle(bsClear);
  // Centres the text vertically: height 24 and text height 14 give 12 - 7 = 5.
  auto yTexto = [&](const TMenuItem& item) { return RoundToInt(H / 2.0 - tela.TextHeight(item.Texto) / 2.0); };
  for (const TMenuItem& item : Itens) {
    tela.Font.SetColor(Ativado() && item.Ativado ? Setup.CorMenuAtivado : Setup.CorMenuDesativado);
    tela.TextOut(item.Xi + M, yTexto(item), item.Texto);
  }
  // The frames start halfway into the margin. For an item from 46 to 112 with margin 8 they span
  // 50 to 108, while the text starts at 54.
  auto x1 = [&](const TMenuItem& item) { return RoundToInt(item.Xi + M / 2.0); };
  auto x2 = [&](const TMenuItem& item) { return RoundToInt(item.Xf - M / 2.0); };

  const int n = int(Itens.size());
  // The hover frame is left out for the open item, which gets its own box below.
  if (ItemSelecionado >= 0 && ItemSelecionado < n && ItemSelecionado != fItemAtivado &&
      Itens[std::size_t(ItemSelecionado)].Ativado) {
    const TMenuItem& item = Itens[std::size_t(ItemSelecionado)];
    const int TH = tela.TextHeight(item.Texto);
    // A third of the free height stays above and below: height 24 and text height 12 give 4 and
    // 20. The open item's box leaves a quarter, giving 3 and 21.
    const int yt = RoundToInt((H - TH) / 3.0), yb = RoundToInt(H - (H - TH) / 3.0);
    tela.Pen.SetColor(Setup.CorLinhaSuperior);
    tela.MoveTo(x1(item), yb);
    tela.LineTo(x1(item), yt);
    tela.LineTo(x2(item), yt);
    tela.Pen.SetColor(Setup.CorLinhaInferiorItem);
    tela.LineTo(x2(item), yb);
    tela.LineTo(x1(item), yb);
  }
  if (fItemAtivado >= 0 && fItemAtivado < n) {
    const TMenuItem& item = Itens[std::size_t(fItemAtivado)];
    const int TH = tela.TextHeight(item.Texto);
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(clWhite);
    tela.Pen.SetColor(clBlack);
    tela.Rectangle(x1(item), RoundToInt((H - TH) / 4.0), x2(item), RoundToInt(H - (H - TH) / 4.0));
    tela.Brush.SetStyle(bsClear);
    // The filled rectangle has covered the caption painted earlier, so it is written again on top.
    tela.TextOut(item.Xi + M, yTexto(item), item.Texto);
  }
}

// The base control reports the mouse only while the bar is enabled and not locked.
void TMenuBarra::MouseMove(int x) {
  // Both comparisons are strict, so the pixel shared by two neighbours selects neither.
  int n = -1;
  for (std::size_t i = 0; i < Itens.size(); ++i) {
    if (Itens[i].Xi < x && x < Itens[i].Xf) {
      n = int(i);
      break;
    }
  }
  // A disabled item is never selected, which is also what keeps MouseDown from acting on it.
  ItemSelecionado = n >= 0 && Itens[std::size_t(n)].Ativado ? n : -1;
  ReDesenhar();
}

void TMenuBarra::MouseSaiu() {
  if (ItemSelecionado == -1) return;
  ItemSelecionado = -1;
  ReDesenhar();
}

void TMenuBarra::MouseDown() {
  if (ItemSelecionado < 0) return;
  // A copy, so the ID and range passed to the handler survive changes that the handler makes to
  // Itens.
  const TMenuItem item = Itens[std::size_t(ItemSelecionado)];
  if (fItemAtivado == ItemSelecionado) {
    fItemAtivado = -1;
    ReDesenhar();
    if (fOnDesativarItem) fOnDesativarItem(item.ID);
  } else {
    // Set before the event fires, because TMegaMenu::AtivarItem reads ItemAtivado to decide which
    // drop-downs to hide.
    fItemAtivado = ItemSelecionado;
    ReDesenhar();
    if (fOnAtivarItem) fOnAtivarItem(item.ID, item.Xi, item.Xf);
  }
}

}  // namespace CommandRibbon
