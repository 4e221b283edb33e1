/*
 * Places a bar from its fraction and turns mouse input into drag events. The setters lead to
 * AjustarPosicao, which acts only when both ends are known and then marks the bar as placed. A
 * drag runs through MouseDown, MouseMove and MouseUp, which share Setup and the allowed stretch;
 * the bar itself stays still meanwhile, so its own coordinates remain a fixed scale for the drag.
 * The two derived classes add the orientation and the conversion of a drag line to the parent's
 * coordinates.
 */
#include "panels/TileBoard/clSplitBar.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"

using namespace platform;

namespace TileBoard {

namespace {
// How far inside the reference's usable area a drag stays, unless PermitirPosicaoNula.
constexpr int kFolgaArraste = 50;
}  // namespace

TClass TSplitBar::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TSplitBar, TControleBase>("TSplitBar")
                                     .Publicar("OnSplitModificado", &TSplitBar::fOnSplitModificado)
                                     .Publicar("OnDesenharSplitEspecial", &TSplitBar::fOnDesenharSplitEspecial)
                                     .Publicar("OnIniciarMovimentoSplit", &TSplitBar::fOnIniciarMovimentoSplit)
                                     .Publicar("OnFinalizarMovimentoSplit", &TSplitBar::fOnFinalizarMovimentoSplit)
                                     .Montar();
  return &info;
}

TSplitBar::TSplitBar(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // A locked bar gives the pointer its ordinary cursor back.
  fOnTravarConteudo = [this](bool pValor) {
    // Unlocking needs no counterpart: the next MouseMove over a movable bar sets the split cursor
    // again.
    if (pValor) imgMoldura->SetCursor(crDefault);
  };
  fOnDesenharComplemento = [this] { Desenhar(); };
  // The button is not passed on, so a drag does not depend on which one the event names.
  fOnMouseDown = [this](platform::TObject*, TMouseButton, TShiftState Shift, int X, int Y) { MouseDown(Shift, X, Y); };
  fOnMouseMove = [this](platform::TObject*, TShiftState, int X, int Y) { MouseMove(X, Y); };
  fOnMouseUp = [this](platform::TObject*, TMouseButton, TShiftState, int X, int Y) { MouseUp(X, Y); };
  // Comes after the handlers, so that a paint caused by showing the bar finds them. The
  // orientation is still the default vertical here; the derived constructor sets it afterwards.
  Mostrar();
}

TSplitBar::~TSplitBar() {
  BeforeDestruction();
  // A bar destroyed during a drag gets no MouseUp, and the pointer would stay confined.
  if (Setup.ReDimensionando) ClipCursor(nullptr);
}

void TSplitBar::ConfigurarTipo(TSplitTipo pTipo) {
  fTipo = pTipo;
  const int espessura = pTipo == sbVertical ? Largura() : Altura();
  // Provisional centre from the constructor's size: thickness 3 gives 1. AjustarPosicao later
  // replaces it with the half thickness.
  Setup.PCentro = int(Round((espessura - 1) / 2.0));
  Setup.OldValor = Setup.PCentro;
}

int TSplitBar::GetPosicaoAbsoluta() const {
  if (!ControleBase) return -1;
  const int extensao = fTipo == sbVertical ? ControleBase->LarguraUtil() : ControleBase->AlturaUtil();
  // A half goes to the even neighbour: 0.5 of 801 is 400.5 and gives 400.
  return int(Round(fPosicaoPercentual * extensao));
}

void TSplitBar::AjustarPosicao() {
  // -1 means unknown. The initial 0 and 0 count as known, so a new bar is placed by its first
  // changed setter, with length 0.
  if (fPosInicial == -1 || fPosFinal == -1) return;
  const int p = GetPosicaoAbsoluta();
  const int espessura = 2 * fMeiaEspessura + 1;
  // For p = 100 and half thickness 1 the bar starts at 98 and covers 98 to 100. The far end is
  // exclusive, hence the plain difference as length.
  if (fTipo == sbVertical) Posiciona(p - fMeiaEspessura - 1, fPosInicial, espessura, fPosFinal - fPosInicial);
  else Posiciona(fPosInicial, p - fMeiaEspessura - 1, fPosFinal - fPosInicial, espessura);
  Setup.PCentro = fMeiaEspessura;
  Setup.OldValor = Setup.PCentro;
  Ajustado = true;
  ReDesenhar();
}

void TSplitBar::SetMovel(bool pValor) {
  fMovel = pValor;
  // Once the bar is fixed, MouseMove returns before it touches the cursor, so the split cursor
  // would otherwise remain.
  if (!pValor) imgMoldura->SetCursor(crDefault);
}

void TSplitBar::SetPosicaoPercentual(double pValor) {
  // An unchanged value places nothing. An owner that needs a fresh placement must first make an
  // end unknown, as AjustarLayout does.
  if (pValor == fPosicaoPercentual) return;
  fPosicaoPercentual = pValor;
  AjustarPosicao();
}

void TSplitBar::SetMeiaEspessura(int pValor) {
  if (pValor == fMeiaEspessura) return;
  fMeiaEspessura = pValor;
  AjustarPosicao();
}

void TSplitBar::SetPosInicial(int pValor) {
  if (pValor == fPosInicial) return;
  fPosInicial = pValor;
  AjustarPosicao();
}

void TSplitBar::SetPosFinal(int pValor) {
  if (pValor == fPosFinal) return;
  fPosFinal = pValor;
  AjustarPosicao();
}

TCursor TSplitBar::CursorSplit() const { return fTipo == sbVertical ? crHSplit : crVSplit; }

int TSplitBar::Posicao(int X, int Y) const {
  const int v = fTipo == sbVertical ? X : Y;
  // std::clamp requires a lower bound no greater than the upper one. The inner max guarantees that
  // and holds the position at the minimum if the stretch is empty.
  return fLimitado ? std::clamp(v, fLimiteMinimo, std::max(fLimiteMinimo, fLimiteMaximo)) : v;
}

void TSplitBar::ConfinarPonteiro() {
  fLimitado = ControleBase != nullptr;
  if (!fLimitado) return;
  const int folga = fPermitirPosicaoNula ? 0 : kFolgaArraste;
  const TWinControl& referencia = *ControleBase->Janela();
  const TPoint inicio = referencia.ClientToScreen(Point(ControleBase->XUtil() + folga, ControleBase->YUtil() + folga));
  const TPoint fim = referencia.ClientToScreen(Point(ControleBase->XUtil() + ControleBase->LarguraUtil() - folga,
                                                     ControleBase->YUtil() + ControleBase->AlturaUtil() - folga));
  // In a usable width of 80 the margins give 50 and 30. The max turns this into a stretch of zero
  // width at 50 instead of an inverted rectangle.
  const TRect area = Rect(inicio.X, inicio.Y, std::max(inicio.X, fim.X), std::max(inicio.Y, fim.Y));
  ClipCursor(&area);
  // The same stretch in bar coordinates, for the window systems that ignore the request.
  const TPoint a = Janela()->ScreenToClient(area.TopLeft());
  const TPoint b = Janela()->ScreenToClient(area.BottomRight());
  // With a usable area 800 wide starting at 0 and a bar at 398, the stretch 50 to 750 becomes -348
  // to 352.
  fLimiteMinimo = fTipo == sbVertical ? a.X : a.Y;
  fLimiteMaximo = fTipo == sbVertical ? b.X : b.Y;
}

void TSplitBar::MouseDown(TShiftState Shift, int X, int Y) {
  if (!PodeArrastar()) return;
  // The press that completes a double click starts no drag on a vertical bar.
  if (fTipo == sbVertical && (Shift & ssDouble)) return;
  // The pointer onto the bar's centre line, where the window system lets a program move it.
  const TPoint centro = fTipo == sbVertical ? Point(Setup.PCentro, Y) : Point(X, Setup.PCentro);
  Mouse->SetCursorPos(Janela()->ClientToScreen(centro));
  Setup.ReDimensionando = true;
  Setup.FirstDraw = true;
  Setup.OldValor = Setup.PCentro;
  ConfinarPonteiro();
  // Last, so the owner can prepare its picture before MouseMove reports the first line. No line is
  // reported by the press itself.
  if (fOnIniciarMovimentoSplit) fOnIniciarMovimentoSplit(Setup.PCentro);
}

void TSplitBar::MouseMove(int X, int Y) {
  if (!PodeArrastar()) return;
  if (!Setup.ReDimensionando) {
    imgMoldura->SetCursor(CursorSplit());
    return;
  }
  const int v = Posicao(X, Y);
  // The owner draws in an inverting mode: the line reported again is erased.
  if (!Setup.FirstDraw) ReportarLinha(Setup.OldValor);
  ReportarLinha(v);
  Setup.FirstDraw = false;
  Setup.OldValor = v;
}

void TSplitBar::MouseUp(int X, int Y) {
  // Tests the drag flag rather than PodeArrastar, so a bar locked in mid-drag still ends its drag
  // and frees the pointer.
  if (!Setup.ReDimensionando) return;
  Setup.ReDimensionando = false;
  if (imgMoldura->Cursor() == CursorSplit()) imgMoldura->SetCursor(crDefault);
  // Read before fLimitado is cleared, so a release outside the allowed stretch still counts as its
  // nearest end.
  const int v = Posicao(X, Y);
  if (!Setup.FirstDraw) ReportarLinha(Setup.OldValor);
  ClipCursor(nullptr);
  fLimitado = false;
  // Measured from the centre line: a release at 41 with the centre at 1 is a move of 40.
  const int deslocamento = v - Setup.PCentro;
  if (fOnFinalizarMovimentoSplit) fOnFinalizarMovimentoSplit();
  // A click without movement reports nothing. The end of the drag is announced first, so the owner
  // has cleared its drag display before it lays out again.
  if (deslocamento != 0 && fOnSplitModificado) fOnSplitModificado(fID, deslocamento);
}

void TSplitBar::Desenhar() {
  // A handler replaces the default drawing entirely, even if it paints nothing.
  if (fOnDesenharSplitEspecial) {
    fOnDesenharSplitEspecial(fID, Tela());
    return;
  }
  TCanvas& tela = *Tela();
  tela.Pen.SetColor(clWhite);
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.MoveTo(0, 0);
  if (fTipo == sbHorizontal) tela.LineTo(Largura(), 0);
  else tela.LineTo(0, Altura());
}

TClass TSplitBarVertical::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TSplitBarVertical, TSplitBar>("TSplitBarVertical")
          .Publicar("OnMovimentarSplitVertical", &TSplitBarVertical::fOnMovimentarSplitVertical)
          .Montar();
  return &info;
}

TSplitBarVertical::TSplitBarVertical(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TSplitBar(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfigurarTipo(sbVertical);
}

void TSplitBarVertical::ReportarLinha(int v) {
  // A bar at 398 with v = -10 reports 388. Without the offset the owner would draw the line
  // relative to the bar.
  if (fOnMovimentarSplitVertical) fOnMovimentarSplitVertical(v + Esquerda());
}

TClass TSplitBarHorizontal::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TSplitBarHorizontal, TSplitBar>("TSplitBarHorizontal")
          .Publicar("OnMovimentarSplitHorizontal", &TSplitBarHorizontal::fOnMovimentarSplitHorizontal)
          .Montar();
  return &info;
}

TSplitBarHorizontal::TSplitBarHorizontal(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TSplitBar(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfigurarTipo(sbHorizontal);
}

void TSplitBarHorizontal::ReportarLinha(int v) {
  if (fOnMovimentarSplitHorizontal) fOnMovimentarSplitHorizontal(v + Superior());
}

}  // namespace TileBoard
