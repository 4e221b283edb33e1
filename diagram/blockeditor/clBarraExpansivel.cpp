/*
 * Measures, draws and hit-tests a narrow bar whose content is pulled from its owner through
 * events. Atualizar starts each refresh: CalcularItens asks for the boxes and number texts, stores
 * them in MiniBox and Itens, and a repaint follows. Desenhar and MouseDown work from these stored
 * values, so a change in the owner's text shows and answers clicks correctly after Atualizar has
 * run. When the widest number changes, CalcularItens goes through CalcularLarguraBarra and
 * Posiciona back into Atualizar, and this loop ends once the measured width equals LarguraItens.
 */
#include "diagram/blockeditor/clBarraExpansivel.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/MemoWindow.h"

using namespace platform;

TClass TBarraExpansivel::ClassInfo() {
  using C = TBarraExpansivel;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TBarraExpansivel")
                                     .Publicar("OnModificarBox", &C::fOnModificarBox)
                                     .Publicar("OnModificarAll", &C::fOnModificarAll)
                                     .Publicar("OnGetQuantidadeBoxs", &C::fOnGetQuantidadeBoxs)
                                     .Publicar("OnGetStatusBox", &C::fOnGetStatusBox)
                                     .Publicar("OnGetPosYBox", &C::fOnGetPosYBox)
                                     .Publicar("OnGetNumItemInicial", &C::fOnGetNumItemInicial)
                                     .Publicar("OnGetNumItemFinal", &C::fOnGetNumItemFinal)
                                     .Publicar("OnGetTextoItem", &C::fOnGetTextoItem)
                                     .Publicar("OnLarguraBarraModificada", &C::fOnLarguraBarraModificada)
                                     .Montar();
  return &info;
}

// Without an owner's answers the bar shows no boxes and the single number line 1 with an empty
// text.
TBarraExpansivel::TBarraExpansivel(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnMouseDown = [this](platform::TObject*, TMouseButton b, TShiftState, int x, int y) { MouseDown(b, x, y); };
  fOnTamanhoModificado = [this] { Atualizar(); };
  fOnDesenharComplemento = [this] { Desenhar(); };
  // These defaults must be in place before CalcularLarguraBarra below, which reaches CalcularItens
  // through Posiciona and Atualizar and so raises the events while the bar is still being
  // constructed.
  fOnModificarBox = [](int, bool) {};
  fOnModificarAll = [](bool) {};
  fOnLarguraBarraModificada = [] {};
  fOnGetQuantidadeBoxs = [] { return 0; };
  fOnGetStatusBox = [](int) { return false; };
  fOnGetPosYBox = [](int n) { return n * 100; };
  fOnGetNumItemInicial = [] { return 1; };
  fOnGetNumItemFinal = [] { return 1; };
  fOnGetTextoItem = [](int) { return std::string(); };
  FonteBarra.Assign(Tela()->Font);
  ConfiguraCores(clWhite, clBlack, clBlack);
  Setup.ShowItens = true;
  Setup.ShowBoxs = true;
  LarguraItens = 0;
  CalcularLarguraBarra();
  Mostrar();
}

TBarraExpansivel::~TBarraExpansivel() { BeforeDestruction(); }

// Numbers only: LarguraItens + 5; boxes only: 17; both: LarguraItens + 20; neither: 0.
void TBarraExpansivel::CalcularLarguraBarra() {
  LarguraBarraBox = 14;
  LarguraBarra = 0;
  if (Setup.ShowItens) LarguraBarra = LarguraItens + 2;
  if (Setup.ShowBoxs) LarguraBarra += LarguraBarraBox;
  if (Setup.ShowItens && Setup.ShowBoxs) LarguraBarra += 1;
  if (LarguraBarra > 0) LarguraBarra += 3;
  Posiciona(Esquerda(), Superior(), LarguraBarra, Altura());
}

void TBarraExpansivel::Posiciona(int pLeft, int pTop, int, int pAltura) {
  // The base is moved first because CalcularBoxAll reads the new size back through Largura() and
  // Altura().
  TControleBase::Posiciona(pLeft, pTop, LarguraBarra, pAltura);
  CalcularBoxAll();
  Atualizar();
}

void TBarraExpansivel::CalcularBoxAll() {
  const int w = Largura(), h = Altura(), seta = HorizontalScrollBarHeight();
  // The strip is as high as a horizontal scroll bar and is split into two halves. With w = 40, h =
  // 200 and seta = 17, b is 18: the left box spans x 2 to 20, the right one 22 to 39, and both y
  // 185 to 198. LarguraMarca is then min(Trunc((9 - 1) / 2), 3) = 3.
  const int b = int(Round((w - 4) / 2.0));
  TBoxAll& f = BoxAll;
  f.Xi = 0;
  f.Xf = w + 1;
  f.Yi = h - seta + 1;
  f.Yf = h - 1;
  f.Xci = 2;
  f.Xcf = b + 2;
  f.Yci = f.Yi + 1;
  f.Ycf = h - 2;
  f.Xei = b + 4;
  f.Xef = w - 1;
  f.Yei = f.Yi + 1;
  f.Yef = h - 2;
  f.Xcc = int(Round((f.Xci + f.Xcf) / 2.0));
  f.Ycc = int(Round((f.Yci + f.Ycf) / 2.0));
  f.Xec = int(Round((f.Xei + f.Xef) / 2.0));
  f.Yec = int(Round((f.Yei + f.Yef) / 2.0));
  f.LarguraMarca = std::min(int(Trunc((std::min(f.Ycf - f.Yci - 4, f.Xef - f.Xei - 4) - 1) / 2.0)), 3);
}

void TBarraExpansivel::CalcularItens() {
  // The column sits 8 pixels in from the right edge: with numbers 20 wide and both parts shown,
  // LarguraBarra is 40, the column is at x = 32 and each box spans 27 to 37.
  Setup.XcBoxs = LarguraBarra - 8;
  MiniBox.clear();
  const int boxes = fOnGetQuantidadeBoxs();
  for (int i = 0; i < boxes; ++i) {
    const int y = fOnGetPosYBox(i);
    MiniBox.push_back({Setup.XcBoxs - 5, y - 5, Setup.XcBoxs + 5, y + 5, fOnGetStatusBox(i)});
  }
  const int inicial = fOnGetNumItemInicial();
  const int n = std::max(fOnGetNumItemFinal() - inicial + 1, 0);
  Itens.clear();
  for (int k = 0; k < n; ++k) Itens.push_back({fOnGetTextoItem(inicial + k)});

  TCanvas& cv = *Tela();
  cv.Font.Assign(FonteBarra);
  int largura = 0;
  for (const TItens& item : Itens) largura = std::max(largura, cv.TextWidth(item.Texto));
  // LarguraItens must be stored before CalcularLarguraBarra, which re-enters this method: the
  // nested pass then finds the width unchanged and stops, where the old value would recurse
  // without end. That pass also rebuilds MiniBox for the new bar width. The owner is told last,
  // when the bar already has its final size.
  if (largura != LarguraItens) {
    LarguraItens = largura;
    CalcularLarguraBarra();
    fOnLarguraBarraModificada();
  }
}

void TBarraExpansivel::Atualizar() {
  CalcularItens();
  Refresh();
}

void TBarraExpansivel::ConfiguraSetupLinhas(bool pShowItens) {
  // The owner is not told of a width change made by this switch itself, so it has to lay out its
  // controls again afterwards, as must a caller of ConfiguraSetupBoxs.
  Setup.ShowItens = pShowItens;
  CalcularLarguraBarra();
}

void TBarraExpansivel::ConfiguraSetupBoxs(bool pShowBoxs) {
  Setup.ShowBoxs = pShowBoxs;
  CalcularLarguraBarra();
}

void TBarraExpansivel::ConfiguraFonte(const std::string& pNome, int pTamanho, TColor pCor) {
  FonteBarra.SetName(pNome);
  FonteBarra.SetColor(pCor);
  FonteBarra.SetSize(pTamanho);
  FonteBarra.SetStyle(0);
  Tela()->Font.Assign(FonteBarra);
  // The width is first set from the old LarguraItens; the refresh it triggers measures the numbers
  // in the new font and corrects it.
  CalcularLarguraBarra();
}

void TBarraExpansivel::ConfiguraCores(TColor pCorFundo, TColor pCorLinhas, TColor pCorTexto) {
  SetCorFundo(pCorFundo);
  SetCorBorda(pCorFundo);
  Setup.CorFundo = pCorFundo;
  Setup.CorLinhas = pCorLinhas;
  Setup.CorTexto = pCorTexto;
}

void TBarraExpansivel::ConfiguraAlturaItens(int pAltura) {
  Setup.AlturaItens = pAltura;
  Refresh();
}

int TBarraExpansivel::AlturaItem() {
  // The fallback measures with the font the canvas holds at that moment, which is why Desenhar
  // assigns FonteBarra before calling this.
  return Setup.AlturaItens > 0 ? Setup.AlturaItens : Tela()->TextHeight("A");
}

void TBarraExpansivel::TracarLinha(int x1, int y1, int x2, int y2) {
  Tela()->MoveTo(x1, y1);
  Tela()->LineTo(x2, y2);
}

void TBarraExpansivel::Desenhar() {
  TCanvas& cv = *Tela();
  if (Setup.ShowItens) {
    cv.Font.Assign(FonteBarra);
    cv.Font.SetColor(Setup.CorTexto);
    cv.Brush.SetStyle(bsClear);
    const int altura = AlturaItem();
    for (std::size_t k = 0; k < Itens.size(); ++k) cv.TextOut(2, int(k) * altura, Itens[k].Texto);
  }
  if (!Setup.ShowBoxs) return;
  cv.Pen.SetStyle(psSolid);
  cv.Pen.SetColor(Setup.CorLinhas);
  cv.Brush.SetStyle(bsSolid);
  cv.Brush.SetColor(Setup.CorFundo);
  // The line is drawn through the whole column first, and the filled boxes then cover it where
  // they stand.
  TracarLinha(Setup.XcBoxs, 2, Setup.XcBoxs, BoxAll.Yi);
  for (const TMiniBox& box : MiniBox) {
    // Rectangle and LineTo leave out their end coordinates, hence the + 1 here. For a box from 27
    // to 37 the stroke below covers pixels 29 to 35, centred on 32.
    cv.Rectangle(box.Xi, box.Yi, box.Xf + 1, box.Yf + 1);
    const int m = int(Round((box.Yi + box.Yf) / 2.0));
    TracarLinha(box.Xi + 2, m, box.Xf - 1, m);
    if (!box.Ativo) {
      const int c = int(Round((box.Xi + box.Xf) / 2.0));
      TracarLinha(c, box.Yi + 2, c, box.Yf - 1);
    }
  }
  // The foot strip is painted after the block boxes so that it covers those reaching into it.
  const TBoxAll& f = BoxAll;
  const int lm = f.LarguraMarca;
  cv.Pen.SetColor(0x00F0F0F0);
  cv.Brush.SetColor(0x00F0F0F0);
  cv.Rectangle(f.Xi, f.Yi, f.Xf, f.Yf);
  cv.Pen.SetColor(clBlack);
  TracarLinha(f.Xcc, f.Ycc - lm, f.Xcc, f.Ycc + lm + 1);
  TracarLinha(f.Xcc - lm, f.Ycc, f.Xcc + lm + 1, f.Ycc);
  TracarLinha(f.Xec - lm, f.Yec, f.Xec + lm + 1, f.Yec);
}

// A click strictly inside a box asks for the other state; inside a foot box, for every block.
// The boxes are copied first: answering a click changes the text, and with it the boxes.
void TBarraExpansivel::MouseDown(TMouseButton, int X, int Y) {
  if (!Ativado() || Travado() || !Setup.ShowBoxs) return;
  const std::vector<TMiniBox> boxes = MiniBox;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TMiniBox& box = boxes[i];
    if (box.Xi < X && X < box.Xf && box.Yi < Y && Y < box.Yf) fOnModificarBox(int(i), !box.Ativo);
  }
  // One copy serves both tests, because answering the first may resize the bar and move the foot
  // boxes.
  const TBoxAll f = BoxAll;
  if (f.Xci < X && X < f.Xcf && f.Yci < Y && Y < f.Ycf) fOnModificarAll(true);
  if (f.Xei < X && X < f.Xef && f.Yei < Y && Y < f.Yef) fOnModificarAll(false);
}
