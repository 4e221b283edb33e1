#pragma once
// TMegaTPanel: the window of a base control (TControleBase). A panel that passes on what happens
// to it as events without arguments (focus, mouse entering and leaving, the wheel, size and
// position changes, window timers), and answers the mouse's hit tests so that a sizeable window
// is sized by its edges and moved by a ring just inside them.

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "platform/ExtCtrls.h"

// Also a TObject of the type registry, so its published events and properties are reached by
// name (a control's window events are copied onto it that way).
class TMegaTPanel : public platform::TPanel, public ::TObject {
  ORV_CLASSE(TMegaTPanel)
  using EOnEnter = TEvento<void()>;
  using EOnExit = TEvento<void()>;
  using EOnGotFocus = TEvento<void()>;
  using EOnLostFocus = TEvento<void()>;
  using EOnMouseEnter = TEvento<void()>;
  using EOnMouseLeave = TEvento<void()>;
  using EOnMouseWheelUp = TEvento<void()>;
  using EOnMouseWheelDown = TEvento<void()>;
  using EOnTamanhoModificado = TEvento<void()>;
  using EOnPosicaoModificada = TEvento<void()>;
  using EOnTimer = TEvento<void()>;

  explicit TMegaTPanel(platform::TComponent* owner);

  // Published as Moveable, Sizeable and On... (the field names without "f").
  bool fMoveable = false;  // kept for the control; the window itself does nothing with it
  bool fSizeable = false;  // the edges size the window and the ring inside them moves it
  EOnEnter fOnEnter;
  EOnExit fOnExit;
  EOnGotFocus fOnGotFocus;
  EOnLostFocus fOnLostFocus;
  EOnMouseEnter fOnMouseEnter;
  EOnMouseLeave fOnMouseLeave;
  EOnMouseWheelUp fOnMouseWheelUp;
  EOnMouseWheelDown fOnMouseWheelDown;
  EOnTamanhoModificado fOnTamanhoModificado;
  EOnPosicaoModificada fOnPosicaoModificada;
  EOnTimer fOnTimer;  // every window timer's tick

  // True when the window and each parent up to the topmost are visible (their Visible flags).
  bool IsShowing() const;

  // With fSizeable, for a point (in the parent's client coordinates) closer than 7 pixels to an
  // edge: HTLEFT ... HTBOTTOMRIGHT within 5 pixels of the edges, else HTCAPTION; otherwise, and
  // without fSizeable, the panel's own answer.
  int HitTest(platform::TPoint parentPoint) override;

 protected:
  // The window has no focus messages apart from its enter and exit: getting the focus raises
  // fOnEnter, then fOnGotFocus; losing it fOnExit, then fOnLostFocus.
  void DoEnter() override;
  void DoExit() override;
  void MouseEnter() override;
  void MouseLeave() override;
  // A wheel turn is never passed on to the parent.
  bool DoMouseWheel(platform::TShiftState shift, int wheelDelta, platform::TPoint mousePos) override;
  void Resize() override;
  void Moved() override;
  void WMTimer(int id) override;
};
