/*
 * Draws one row of a batch: a caption and, in a gray frame beside it, a progress bar for each
 * process ID reported. Naming a new ID adds its bar and shares the width out again. Changed values
 * and colours mark the row and report it through fOnPendente, for the owner to call PintarBarras
 * later; without that handler the row paints at once. Finishing, cancelling or failing fills the
 * bars with one colour.
 */
#include "monitors/BatchMonitor/clPlotProgressoSolver.h"

#include "framework/RttiRegistro.h"
#include "platform/StdCtrls.h"
#include "splash/controls/clBarraProgresso.h"

using namespace platform;

namespace BatchMonitor {

TClass TPlotProgressoSolver::ClassInfo() {
  using C = TPlotProgressoSolver;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TPlotProgressoSolver")
                                     .Publicar("ID", &C::ID, &C::SetID)
                                     .Publicar("ItemLabel", &C::ItemLabel, &C::SetItemLabel)
                                     .Montar();
  return &info;
}

TPlotProgressoSolver::TPlotProgressoSolver(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnBeforeMostrar = [this] { PintarBarras(); };
  fOnDesenharComplemento = [this] { DesenharMoldura(); };
  // Scrolling moves every row; only those in the list's visible area repaint, and a row moved
  // into view shows the values it was given while it lay outside.
  fOnPosicaoModificado = [this] {
    if (!IsInParentArea()) return;
    ReDesenhar();
    if (fSujo) PintarBarras();
  };
  // Reposicionar uses lblNome without a check, so nothing may fire this before the label below
  // exists.
  fOnTamanhoModificado = [this] { Reposicionar(); };
  lblNome = std::make_unique<TLabel>(nullptr);
  TLabel& l = *lblNome;
  l.SetAutoSize(false);
  l.SetTransparent(false);
  l.SetColor(clBlack);
  l.Font.SetColor(clWhite);
  l.SetAlignment(taCenter);
  l.SetLayout(tlCenter);
  l.SetParent(Janela());
  SetBordas(false);
}

TPlotProgressoSolver::~TPlotProgressoSolver() {
  BeforeDestruction();
  BarraProgresso.clear();
  lblNome.reset();
}

void TPlotProgressoSolver::SetID(const std::string& pValor) {
  if (pValor == fID) return;
  fID = pValor;
  AtualizarCaption();
}

void TPlotProgressoSolver::SetItemLabel(const std::string& pValor) {
  if (pValor == fItemLabel) return;
  fItemLabel = pValor;
  AtualizarCaption();
}

std::string TPlotProgressoSolver::Caption() const { return fItemLabel + " " + fID; }

void TPlotProgressoSolver::AtualizarCaption() {
  lblNome->SetCaption(Caption());
  lblNome->Refresh();
}

void TPlotProgressoSolver::Reposicionar() {
  const int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  lblNome->SetBounds(x, y, 100, h);
  // The 130 pixels are the 110 left of the frame and 20 on the right. With x 0, w 431 and three
  // bars, 301 / 3 gives a pitch of 100: bars start at 111, 211 and 311, two of them 98 wide, and
  // the last takes the remainder, 431 - 311 - 21 = 99.
  int largura = w - 130;
  const int n = int(BarraProgresso.size());
  if (n > 0) largura /= n;
  for (int i = 0; i < n; ++i) {
    const int left = x + 111 + largura * i;
    const int width = i == n - 1 ? w - left - 21 : largura - 2;
    BarraProgresso[i]->Posiciona(left, y + 1, width, h - 2);
  }
  ReDesenhar();
}

void TPlotProgressoSolver::DesenharMoldura() {
  TCanvas& c = *Tela();
  c.Pen.SetColor(clGray);
  c.Pen.SetStyle(psSolid);
  c.Brush.SetStyle(bsClear);
  const int x = XUtil(), y = YUtil();
  c.Rectangle(x + 110, y, x + 110 + LarguraUtil() - 130, AlturaUtil());
}

// The bar joins the vector before Reposicionar so that the new division counts it. The reference b
// stays valid, since only the owning pointer moves.
void TPlotProgressoSolver::AdicionarBarra(const std::string& pID) {
  auto barra = std::make_unique<TBarraProgresso>(Janela(), 0, 0, 0, 0);
  TBarraProgresso& b = *barra;
  b.fOnMouseWheelUp = [this] {
    if (fOnMouseWheelUp) fOnMouseWheelUp();
  };
  b.fOnMouseWheelDown = [this] {
    if (fOnMouseWheelDown) fOnMouseWheelDown();
  };
  b.SetID(pID);
  // The row list paints changed bars once a frame; a bar never paints on a value change.
  b.SetDelayUpdateTela(0);
  b.SetUpdateTela(false);
  BarraProgresso.push_back(std::move(barra));
  Reposicionar();
  b.Mostrar();
}

TBarraProgresso& TPlotProgressoSolver::Barra(const std::string& pID) {
  for (auto& b : BarraProgresso)
    if (b->ID() == pID) return *b;
  AdicionarBarra(pID);
  return *BarraProgresso.back();
}

// fSujo outlasts the owner's queue: the list drops a queued row that is out of view without
// painting it, and the mark makes the row paint when it moves in.
void TPlotProgressoSolver::Pendente() {
  fSujo = true;
  if (fOnPendente) fOnPendente(this);
  else PintarBarras();
}

void TPlotProgressoSolver::setValor1(const std::string& pID, double pValor) {
  Barra(pID).SetValor1(pValor);
  Pendente();
}
void TPlotProgressoSolver::setValor2(const std::string& pID, double pValor) {
  Barra(pID).SetValor2(pValor);
  Pendente();
}
void TPlotProgressoSolver::setLabel1(const std::string& pID, const std::string& pValor) {
  Barra(pID).SetLabel1(pValor);
}
void TPlotProgressoSolver::setLabel2(const std::string& pID, const std::string& pValor) {
  Barra(pID).SetLabel2(pValor);
}
void TPlotProgressoSolver::setCor1(const std::string& pID, TColor pValor) {
  Barra(pID).SetCor1(pValor);
  Pendente();
}
void TPlotProgressoSolver::setCor2(const std::string& pID, TColor pValor) {
  Barra(pID).SetCor2(pValor);
  Pendente();
}

void TPlotProgressoSolver::PintarBarras() {
  fSujo = false;
  for (auto& b : BarraProgresso) b->Refresh();
}

// Keeps the bars and their IDs, and lifts the cancelled state so that Finalizado and HasError act
// again.
void TPlotProgressoSolver::ResetarProgresso() {
  fCancelado = false;
  for (auto& b : BarraProgresso) b->Resetar();
}

void TPlotProgressoSolver::Preencher(TColor pCor) {
  for (auto& b : BarraProgresso) {
    b->SetValor1(1);
    b->SetValor2(1);
    b->SetCor1(pCor);
    b->SetCor2(pCor);
  }
  Pendente();
}

// No bar means that no value, label or colour was ever set, so the row is shown as cancelled, in
// gray; otherwise its bars turn black.
void TPlotProgressoSolver::Finalizado() {
  if (fCancelado) return;
  if (BarraProgresso.empty()) Cancelado();
  else Preencher(clBlack);
}

// Finalizado calls this with no bar present, so front() is the bar just added. fCancelado then
// makes a later Finalizado or HasError leave the gray bar alone.
void TPlotProgressoSolver::Cancelado() {
  AdicionarBarra("0");
  TBarraProgresso& b = *BarraProgresso.front();
  b.SetValor1(1);
  b.SetValor2(1);
  b.SetCor1(clGray);
  b.SetCor2(clGray);
  fCancelado = true;
  Pendente();
}

void TPlotProgressoSolver::HasError() {
  if (fCancelado) return;
  // Without a bar, Preencher would have nothing to colour and the error would not show.
  if (BarraProgresso.empty()) AdicionarBarra("0");
  Preencher(fCorBarraErro);
}

}  // namespace BatchMonitor
