/*
 * Turns what happens to a panel into events that clients can hook, and lets a sizeable panel be
 * resized with the mouse. The focus, mouse crossing, size, position and timer overrides run
 * TPanel's own handling first and raise their events afterwards, so a handler sees the base
 * class's work already done. The wheel override raises its events without calling TPanel. The type
 * description ties the published names to the fields, which is how code that knows only the name
 * reaches them.
 */
#include "framework/controls/clMegaTPanel.h"

#include "framework/RttiRegistro.h"

using namespace platform;

TClass TMegaTPanel::ClassInfo() {
  using C = TMegaTPanel;
  // Built on the first call and kept for the whole run, so the pointer returned below stays valid
  // and is the same each time.
  static const TClassInfo info = rtti::Classe<C, ::TObject>("TMegaTPanel")
                                     .Publicar("OnEnter", &C::fOnEnter)
                                     .Publicar("OnExit", &C::fOnExit)
                                     .Publicar("OnGotFocus", &C::fOnGotFocus)
                                     .Publicar("OnLostFocus", &C::fOnLostFocus)
                                     .Publicar("OnMouseEnter", &C::fOnMouseEnter)
                                     .Publicar("OnMouseLeave", &C::fOnMouseLeave)
                                     .Publicar("OnMouseWheelUp", &C::fOnMouseWheelUp)
                                     .Publicar("OnMouseWheelDown", &C::fOnMouseWheelDown)
                                     .Publicar("OnTamanhoModificado", &C::fOnTamanhoModificado)
                                     .Publicar("OnPosicaoModificada", &C::fOnPosicaoModificada)
                                     .Publicar("OnTimer", &C::fOnTimer)
                                     .Publicar("Moveable", &C::fMoveable)
                                     .Publicar("Sizeable", &C::fSizeable)
                                     .Montar();
  return &info;
}

namespace {
template <class E>
void Avisar(const E& evento) {
  // An event that tests false is skipped, so a client fills only those it needs.
  if (evento) evento();
}

// Within this distance of an edge the hit test looks at the edges at all; within kFaixa of an
// edge the edge sizes the window.
constexpr int kAlcance = 7;
constexpr int kFaixa = 5;
}  // namespace

TMegaTPanel::TMegaTPanel(TComponent* owner) : TPanel(owner) {}

bool TMegaTPanel::IsShowing() const {
  const TControl* atual = this;
  while (atual->Visible()) {
    if (!atual->Parent()) return true;
    atual = atual->Parent();
  }
  return false;
}

int TMegaTPanel::HitTest(TPoint p) {
  if (!fSizeable) return TPanel::HitTest(p);
  // Distances from the point to the four edges, smaller when nearer and negative when the point
  // lies outside.
  const int dl = p.X - Left(), dr = Left() + Width() - p.X;
  const int dt = p.Y - Top(), db = Top() + Height() - p.Y;
  if (dl >= kAlcance && dr >= kAlcance && dt >= kAlcance && db >= kAlcance) return TPanel::HitTest(p);
  // Left is tested before right and top before bottom, so on a very narrow window the left edge
  // wins. With Left 100, X 105 gives dl 5 and sizes, while X 106 gives 6 and falls through.
  if (dl <= kFaixa) return dt <= kFaixa ? HTTOPLEFT : db <= kFaixa ? HTBOTTOMLEFT : HTLEFT;
  if (dr <= kFaixa) return dt <= kFaixa ? HTTOPRIGHT : db <= kFaixa ? HTBOTTOMRIGHT : HTRIGHT;
  if (dt <= kFaixa) return HTTOP;
  if (db <= kFaixa) return HTBOTTOM;
  // Reached only when the nearest edge is exactly 6 pixels away.
  return HTCAPTION;
}

void TMegaTPanel::DoEnter() {
  TPanel::DoEnter();
  Avisar(fOnEnter);
  Avisar(fOnGotFocus);
}

void TMegaTPanel::DoExit() {
  TPanel::DoExit();
  Avisar(fOnExit);
  Avisar(fOnLostFocus);
}

void TMegaTPanel::MouseEnter() {
  TPanel::MouseEnter();
  Avisar(fOnMouseEnter);
}

void TMegaTPanel::MouseLeave() {
  TPanel::MouseLeave();
  Avisar(fOnMouseLeave);
}

bool TMegaTPanel::DoMouseWheel(TShiftState, int wheelDelta, TPoint) {
  // A delta of zero raises neither event but still counts as handled.
  if (wheelDelta < 0) Avisar(fOnMouseWheelDown);
  if (wheelDelta > 0) Avisar(fOnMouseWheelUp);
  return true;
}

void TMegaTPanel::Resize() {
  TPanel::Resize();
  Avisar(fOnTamanhoModificado);
}

void TMegaTPanel::Moved() {
  TPanel::Moved();
  Avisar(fOnPosicaoModificada);
}

void TMegaTPanel::WMTimer(int id) {
  TPanel::WMTimer(id);
  Avisar(fOnTimer);
}
