/*
 * Shows a column of text commands, follows the mouse over them and reports the one pressed.
 * Changes to the items go through Posicionar, which gives each row its Yi and Yf and sizes the
 * list; painting and hit testing both read those values. MouseMove sets ItemSelecionado, Desenhar
 * frames that row, and MouseDown accepts a press on it alone, so a command has to be highlighted
 * before it can be chosen.
 */
#include "bars/menu/clMenuTask.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/Forms.h"

using namespace platform;

TClass TMenuTask::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMenuTask, TControleBaseFlutuante>("TMenuTask")
                                     .Publicar("OnAtivarOpcao", &TMenuTask::fOnAtivarOpcao)
                                     .Publicar("OnItemSelecionado", &TMenuTask::fOnItemSelecionado)
                                     .Montar();
  return &info;
}

TMenuTask::TMenuTask(const std::string& pID, TWinControl* pParente)
    : TControleBaseFlutuante(pParente, 0, 0, 0, 0), IDMenu(pID) {
  Janela()->SetName("pa" + pID);
  SetMargemEsquerda(2);
  SetMargemDireita(25);
  SetMargemSuperior(2);
  SetMargemInferior(2);
  Flutuante = true;
  fOnDesenharComplemento = [this] { Desenhar(); };
  fOnEditando = [this](bool pValor) {
    // Posicionar switches editing on and off itself for a hidden list; without the fSoTamanho
    // test, ending that edit would call it again without end.
    if (!pValor && !fSoTamanho) Posicionar();
  };
  TControleBase::fOnMouseMove = [this](platform::TObject*, TShiftState, int, int y) { MouseMove(y); };
  TControleBase::fOnMouseDown = [this](platform::TObject*, TMouseButton, TShiftState, int, int y) { MouseDown(y); };
  TControleBaseFlutuante::fOnMouseLeave = [this] { MouseSaiu(); };
}

TMenuTask::~TMenuTask() { BeforeDestruction(); }

int TMenuTask::Localizar(const std::string& pID) {
  for (std::size_t i = 0; i < Itens.size(); ++i)
    if (Itens[i].ID == pID) return int(i);
  AlertarErroProgramacao(pID);
  return -1;
}

// With rows 2 to 23 and 23 to 44, y = 22 gives 0, y = 24 gives 1 and y = 23 gives -1.
int TMenuTask::ItemEm(int y) const {
  for (std::size_t i = 0; i < Itens.size(); ++i)
    if (Itens[i].Yi < y && y < Itens[i].Yf) return int(i);
  return -1;
}

void TMenuTask::LimparConteudo() {
  Itens.clear();
  // The index would otherwise point at a command that is gone, or at a different one after a
  // refill.
  ItemSelecionado = -1;
  ReDesenhar();
}

void TMenuTask::AddItem(const std::string& pID, const std::string& pTexto, bool pAtivo) {
  TMenuTaskItem item;
  item.ID = pID;
  item.Texto = pTexto;
  item.Ativado = pAtivo;
  Itens.push_back(item);
  Posicionar();
}

void TMenuTask::ModificarItemTexto(const std::string& pID, const std::string& pTexto) {
  const int n = Localizar(pID);
  if (n < 0) return;
  Itens[std::size_t(n)].Texto = pTexto;
  Posicionar();
}

void TMenuTask::ModificarItemStatus(const std::string& pID, bool pAtivo) {
  const int n = Localizar(pID);
  if (n < 0) return;
  Itens[std::size_t(n)].Ativado = pAtivo;
  Posicionar();
}

bool TMenuTask::IsOpcaoMenuAtiva(const std::string& pID) {
  const int n = Localizar(pID);
  return n >= 0 && Itens[std::size_t(n)].Ativado;
}

// Returns a copy, so changing the result leaves the list as it is.
TMenuTaskItem TMenuTask::getItem(const std::string& pID) {
  const int n = Localizar(pID);
  return n < 0 ? TMenuTaskItem{} : Itens[std::size_t(n)];
}

TMenuTaskItem TMenuTask::getItemSelecionado() const {
  if (ItemSelecionado < 0 || ItemSelecionado >= int(Itens.size())) return {};
  return Itens[std::size_t(ItemSelecionado)];
}

std::string TMenuTask::getItemSelecionadoID() const { return getItemSelecionado().ID; }

void TMenuTask::AjustarFonte() {
  Tela()->Font.SetName("Tahoma");
  Tela()->Font.SetSize(8);
}

// For one command with text 60 wide and 13 high, the width is 2 + 20 + 5 + 60 + 25 = 112, the row
// runs from 2 to 2 + 8 + 13 = 23, and the height is 4 + 21 = 25. An empty list becomes 0 wide and
// 4 high.
void TMenuTask::Posicionar() {
  if (Editando()) return;
  AjustarFonte();
  int y = MargemSuperior();
  int altura = MargemSuperior() + MargemInferior();
  int largura = 0;
  for (TMenuTaskItem& item : Itens) {
    const int alturaTexto = Tela()->TextHeight(item.Texto);
    largura = std::max(largura, MargemEsquerda() + LarguraIcones + MargemTexto + Tela()->TextWidth(item.Texto) +
                                    MargemDireita());
    item.Yi = y;
    y += 2 * MargemItem + alturaTexto;
    item.Yf = y;
    altura += 2 * MargemItem + alturaTexto;
  }
  if (Showing()) {
    Posiciona(Esquerda(), Superior(), largura, altura);  // which repaints
    return;
  }
  // A hidden list takes its size without painting: showing it paints it. A fly-out refilled
  // item by item would otherwise paint once per item.
  fSoTamanho = true;
  SetEditando(true);
  Posiciona(Esquerda(), Superior(), largura, altura);
  SetEditando(false);
  fSoTamanho = false;
}

// Paints in layers: the icon strip, every text, then the highlighted row over them.
void TMenuTask::Desenhar() {
  if (Editando()) return;
  AjustarFonte();
  TCanvas& tela = *Tela();
  if (Setup.BarraItens) {
    tela.Pen.SetStyle(psSolid);
    tela.Pen.SetColor(Setup.CorBarraItens);
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(Setup.CorBarraItens);
    tela.Rectangle(MargemEsquerda(), MargemSuperior(), LarguraIcones, Altura() - MargemInferior());
  }
  const int x = MargemEsquerda() + LarguraIcones + MargemTexto;
  auto escrever = [&](const TMenuTaskItem& item) {
    tela.TextOut(x, RoundToInt((item.Yi + item.Yf - tela.TextHeight(item.Texto)) / 2.0), item.Texto);
  };
  tela.Brush.SetStyle(bsClear);
  for (const TMenuTaskItem& item : Itens) {
    tela.Font.SetColor(item.Ativado ? Setup.CorTextoAtivo : Setup.CorTextoInativo);
    escrever(item);
  }
  if (ItemSelecionado >= 0 && ItemSelecionado < int(Itens.size()) && Itens[std::size_t(ItemSelecionado)].Ativado) {
    const TMenuTaskItem& item = Itens[std::size_t(ItemSelecionado)];
    tela.Pen.SetStyle(psSolid);
    tela.Pen.SetColor(Setup.CorBordaSelecionado);
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(Setup.CorFundoSelecionado);
    // The left margin is used on both sides, so the frame is inset equally; the wide right margin
    // applies to the text.
    tela.Rectangle(MargemEsquerda(), item.Yi, Largura() - MargemEsquerda(), item.Yf);
    tela.Font.SetColor(Setup.CorTextoSelecionado);
    tela.Brush.SetStyle(bsClear);
    // The fill has just covered this text, so it is written a second time, now in the highlight
    // colour.
    escrever(item);
  }
}

void TMenuTask::MouseMove(int y) {
  const int n = ItemEm(y);
  // Over a disabled row or a row boundary the last highlight stays. The event fires on each move
  // over an enabled row, even when the row has not changed.
  if (n >= 0 && Itens[std::size_t(n)].Ativado) {
    ItemSelecionado = n;
    if (fOnItemSelecionado) fOnItemSelecionado(IDMenu, Itens[std::size_t(n)].ID);
  }
  ReDesenhar();
}

void TMenuTask::MouseSaiu() {
  ItemSelecionado = -1;
  ReDesenhar();
}

// The list closes before the command is reported, so whatever the command opens (a dialog,
// another menu) finds the screen as the user left it.
void TMenuTask::MouseDown(int y) {
  // The highlight may still be on another row than the mouse, so the pressed row is compared with
  // it; a press on a disabled row thus does nothing.
  if (ItemSelecionado < 0 || ItemEm(y) != ItemSelecionado) return;
  // The ID is copied because message handling below may change Itens before the command is
  // reported.
  const std::string id = Itens[std::size_t(ItemSelecionado)].ID;
  Ocultar();
  ItemSelecionado = -1;
  // Handles the pending messages, repaints among them, so the closed list is off the screen before
  // the handler runs.
  Application->ProcessMessages();
  if (fOnAtivarOpcao) fOnAtivarOpcao(IDMenu, id);
}
