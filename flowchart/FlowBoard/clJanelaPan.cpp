/*
 * Keeps a small mirror of the diagram, with nodes as points and links as pairs of node indexes,
 * and paints it scaled into the control. Apart from RemoverItens, the operations that change the
 * mirror or the view end in a repaint, which PintarMapa serves through fOnDesenharComplemento.
 * XMapa and YMapa turn diagram coordinates into pixels; CentralizarPan goes from a mouse point
 * back to a view position. Links name nodes by their place in Itens, so nodes must be added and
 * removed here in the diagram's own order.
 */
#include "flowchart/FlowBoard/clJanelaPan.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

namespace FlowBoard {

namespace {

// The view rectangle's colour: red 185, green 185, blue 255.
constexpr platform::TColor kCorVisao = 0xFFB9B9;

}  // namespace

TJanelaPan::TJanelaPan(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnDesenharComplemento = [this] { PintarMapa(); };
  fOnMouseDown = [this](platform::TObject*, platform::TMouseButton Button, platform::TShiftState, int X, int Y) {
    if (!fAtivado || fTravado || Button != platform::mbLeft) return;
    CentralizarPan(X, Y);
    MovendoPan = true;
  };
  fOnMouseMove = [this](platform::TObject*, platform::TShiftState, int X, int Y) {
    if (fAtivado && !fTravado && MovendoPan) CentralizarPan(X, Y);
  };
  fOnMouseUp = [this](platform::TObject*, platform::TMouseButton Button, platform::TShiftState, int, int) {
    if (fAtivado && !fTravado && Button == platform::mbLeft) MovendoPan = false;
  };
  ConfiguraAreaTotal(LarguraUtil(), AlturaUtil());
  ConfiguraAreaPlotagem(1, 1, LarguraUtil() - 1, AlturaUtil() - 1);
  Mostrar();
}

TJanelaPan::~TJanelaPan() { BeforeDestruction(); }

// With LarguraReal 2000 and LarguraUtil() 100, x = 500 lands 25 pixels right of XUtil(). The cast
// matters: an integer division would give 0 for x below LarguraReal.
int TJanelaPan::XMapa(int x) const { return XUtil() + RoundToInt(static_cast<double>(x) / LarguraReal * LarguraUtil()); }
int TJanelaPan::YMapa(int y) const { return YUtil() + RoundToInt(static_cast<double>(y) / AlturaReal * AlturaUtil()); }

void TJanelaPan::LimparConteudo() {
  RemoverItens();
  CentralizarPan(1, 1);
  ReDesenhar();
}

void TJanelaPan::RemoverItens() {
  LimparVetorPanLigacao(Ligacoes);
  LimparVetorPanItem(Itens);
}

// Takes the view as given and does not fire fOnJanelaPanMovimentada, so a scroll reported by the
// diagram is not sent back to it.
void TJanelaPan::ConfiguraAreaPlotagem(int pPanX, int pPanY, int pPanLargura, int pPanAltura) {
  PanX = pPanX;
  PanY = pPanY;
  PanLargura = pPanLargura;
  PanAltura = pPanAltura;
  ReDesenhar();
}

void TJanelaPan::ConfiguraAreaTotal(int pLarguraTotal, int pAlturaTotal) {
  // XMapa and YMapa divide by these values, so an empty diagram counts as 1 x 1.
  LarguraReal = std::max(pLarguraTotal, 1);
  AlturaReal = std::max(pAlturaTotal, 1);
  ReDesenhar();
}

void TJanelaPan::AdicionarItem(int pXReal, int pYReal) {
  AdicionarPanItem(Itens, TPanItem{pXReal, pYReal});
  ReDesenhar();
}

void TJanelaPan::MoverItem(int nItem, int pXReal, int pYReal) {
  if (nItem < 0 || nItem >= Itens.Length()) return;
  Itens.MakeUnique();
  Itens[nItem] = TPanItem{pXReal, pYReal};
  ReDesenhar();
}

void TJanelaPan::RemoverItem(int nItem) {
  if (nItem < 0 || nItem >= Itens.Length()) return;
  // Runs from the end because RemoverLigacao shortens the array during the loop.
  for (int i = Ligacoes.Length() - 1; i >= 0; --i)
    if (Ligacoes[i].ItemI == nItem || Ligacoes[i].ItemF == nItem) RemoverLigacao(i);
  Ligacoes.MakeUnique();
  // Renumbering must follow the removal above. When item 2 goes, a link 1 to 3 becomes 1 to 2;
  // renumbered earlier, it would be taken for a link to the removed item.
  for (TPanLigacao& l : Ligacoes) {
    if (l.ItemI > nItem) --l.ItemI;
    if (l.ItemF > nItem) --l.ItemF;
  }
  RemoverPanItem(Itens, nItem);
  ReDesenhar();
}

// The indexes are stored unchecked; PintarMapa skips the link while either end names no item.
void TJanelaPan::AdicionarLigacao(int pItemI, int pItemF, int pNoOrigem, int pNoDestino) {
  AdicionarPanLigacao(Ligacoes, TPanLigacao{pItemI, pItemF, pNoOrigem, pNoDestino});
  ReDesenhar();
}

void TJanelaPan::RemoverLigacao(int nLigacao) {
  RemoverPanLigacao(Ligacoes, nLigacao);
  ReDesenhar();
}

void TJanelaPan::CentralizarPan(int mx, int my) {
  // Without a usable area there is no scale to centre by: the view stays.
  if (LarguraUtil() <= 0 || AlturaUtil() <= 0) return;
  // With a usable width of 100, LarguraReal 2000 and PanLargura 400, mx = 50 gives 1000 - 200 =
  // 800, while mx = 95 gives 1700, which the next line cuts to 1600.
  PanX = RoundToInt(static_cast<double>(mx) / LarguraUtil() * LarguraReal - PanLargura / 2.0);
  PanX = std::min(std::max(PanX, XUtil()), LarguraReal - PanLargura);
  PanY = RoundToInt(static_cast<double>(my) / AlturaUtil() * AlturaReal - PanAltura / 2.0);
  PanY = std::min(std::max(PanY, YUtil()), AlturaReal - PanAltura);
  ReDesenhar();
  if (fOnJanelaPanMovimentada) fOnJanelaPanMovimentada(PanX, PanY);
}

void TJanelaPan::PintarMapa() {
  using namespace platform;
  if (fEditando) return;
  TCanvas& t = *Tela();
  t.Pen.SetStyle(psSolid);
  t.Pen.SetColor(kCorVisao);
  t.Brush.SetStyle(bsClear);
  t.Rectangle(XMapa(PanX), YMapa(PanY), XMapa(PanX + PanLargura), YMapa(PanY + PanAltura));

  // A port moves its end of the line off the dot's centre, towards that side.
  const auto deslocar = [this](int& x, int& y, int no) {
    switch (no) {
      case 1: y -= AlturaItem; break;
      case 2: x += LarguraItem; break;
      case 3: y += AlturaItem; break;
      case 4: x -= LarguraItem; break;
      default: break;
    }
  };
  t.Pen.SetColor(clBlack);
  for (const TPanLigacao& l : Ligacoes) {
    if (l.ItemI < 0 || l.ItemI >= Itens.Length() || l.ItemF < 0 || l.ItemF >= Itens.Length()) continue;
    int x1 = XMapa(Itens[l.ItemI].XReal), y1 = YMapa(Itens[l.ItemI].YReal);
    int x2 = XMapa(Itens[l.ItemF].XReal), y2 = YMapa(Itens[l.ItemF].YReal);
    deslocar(x1, y1, l.NoOrigem);
    deslocar(x2, y2, l.NoDestino);
    t.MoveTo(x1, y1);
    t.LineTo(x2, y1);
    t.LineTo(x2, y2);
  }

  t.Pen.SetColor(clBlue);
  t.Brush.SetColor(clBlue);
  t.Brush.SetStyle(bsSolid);
  for (const TPanItem& item : Itens) {
    const int sx = XMapa(item.XReal), sy = YMapa(item.YReal);
    // The right and bottom edges are exclusive, so a unit of 1 covers sx - 1 to sx + 1.
    t.Rectangle(sx - LarguraItem, sy - AlturaItem, sx + 2 * LarguraItem, sy + 2 * AlturaItem);
  }
}

}  // namespace FlowBoard
