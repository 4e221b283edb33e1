/*
 * Runs the pop-up's hide cycle from events of the control and its window. While Flutuante is on,
 * showing the control or the mouse leaving it arms one window timer, and the mouse entering
 * disarms it. Each tick then either ends the cycle or waits for the next one.
 */
#include "framework/controls/clControleBaseFlutuante.h"

#include <algorithm>

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleBaseInterno.h"

namespace {
constexpr int kTimerPopup = 1;
}  // namespace

TClass TControleBaseFlutuante::ClassInfo() {
  using C = TControleBaseFlutuante;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TControleBaseFlutuante")
                                     .Publicar("Flutuante", &C::Flutuante)
                                     .Publicar("AutoOcultar", &C::AutoOcultar)
                                     .Publicar("DelayPopup", &C::DelayPopup)
                                     .Montar();
  return &info;
}

TControleBaseFlutuante::TControleBaseFlutuante(platform::TWinControl* pParente, int pLeft, int pTop,
                                               int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  TControleBase::fOnMostrado = [this] { Mostrado(); };
  TMegaTPanel& janela = *Janela();
  janela.fOnMouseEnter = [this] { MouseEntrou(); };
  janela.fOnMouseLeave = [this] { MouseSaiu(); };
  janela.fOnTimer = [this] { Tique(); };
}

TControleBaseFlutuante::~TControleBaseFlutuante() {
  BeforeDestruction();
  DesativarTimer();
}

// A negative DelayPopup counts as 0; converted straight to unsigned, -1 would become 4294967295.
void TControleBaseFlutuante::AtivarTimer() { Janela()->SetTimer(kTimerPopup, unsigned(std::max(DelayPopup, 0))); }
void TControleBaseFlutuante::DesativarTimer() { Janela()->KillTimer(kTimerPopup); }

void TControleBaseFlutuante::Mostrado() {
  if (Flutuante && AutoOcultar) AtivarTimer();
}

void TControleBaseFlutuante::MouseEntrou() {
  if (Flutuante) DesativarTimer();
  Disparar(fOnMouseEnter);
}

void TControleBaseFlutuante::MouseSaiu() {
  // AutoOcultar is not checked here, so with it off a tick can still raise fOnTimer, without
  // hiding.
  if (Flutuante) AtivarTimer();
  Disparar(fOnMouseLeave);
}

void TControleBaseFlutuante::Tique() {
  // This return and the next leave the timer running, so a refusal at 850 ms is retried at about
  // 1700.
  if (fOnCanHide && !fOnCanHide()) return;
  if (IsMouseInside()) return;
  Disparar(fOnTimer);
  if (AutoOcultar) Ocultar();
  DesativarTimer();
}
