#pragma once
// TControleBaseFlutuante: a base control that can act as a pop-up. With Flutuante on it hides
// itself (AutoOcultar) on the first tick of window timer 1 at which the mouse is outside and
// OnCanHide does not object; the timer runs DelayPopup ms after the control is shown or the
// mouse leaves it, and stops when the mouse enters. With Flutuante off (the default) it is an
// ordinary child control.
//
// The window's mouse-enter and mouse-leave go to this class's own OnMouseEnter and OnMouseLeave
// (which hide the base control's events of those names, and MouseInControl is not kept), and
// the base event OnMostrado starts the timer: a holder that assigns OnMostrado replaces that.

#include "framework/controls/clControleBase.h"

class TControleBaseFlutuante : public TControleBase {
  ORV_CLASSE(TControleBaseFlutuante)
  using EOnMouseEnter = TEvento<void()>;
  using EOnMouseLeave = TEvento<void()>;
  using EOnTimer = TEvento<void()>;
  using EOnCanHide = TEvento<bool()>;

  TControleBaseFlutuante(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TControleBaseFlutuante() override;

  // Starts (or restarts) window timer 1 with the period DelayPopup; stops it.
  void AtivarTimer();
  void DesativarTimer();

  // Public, not published.
  EOnMouseEnter fOnMouseEnter;
  EOnMouseLeave fOnMouseLeave;
  EOnTimer fOnTimer;      // a tick that gets past OnCanHide and the mouse
  EOnCanHide fOnCanHide;  // false keeps the pop-up open; asked at every tick

  // Published.
  bool Flutuante = false;
  bool AutoOcultar = true;
  int DelayPopup = 850;  // ms; a running timer keeps its period until started again

 private:
  void Mostrado();
  void MouseEntrou();
  void MouseSaiu();
  void Tique();
};
