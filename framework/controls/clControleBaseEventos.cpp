// TControleBase: what the window and the image report, and the link to the keyboard monitor.
// The window's and the image's events reach the control only while it is active and not
// locked; the control's events are then raised unless it is being destroyed.
#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleBaseInterno.h"
#include "platform/Forms.h"

using namespace platform;
using namespace tpHookTeclado;

// A press on a control that is not active is still reported; a press with the left button on a
// moveable control starts moving it with the mouse, as dragging a caption does.
void TControleBase::ImagemMouseDown(platform::TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!fAtivado) Disparar(fOnDisabledMouseDown);
  if (!InteracaoPermitida()) return;
  if (fMoveable && Button == mbLeft) {
    imgMoldura->SetMouseCapture(false);
    fJanela->BeginMoveByMouse();
  }
  if (!Encerrando) Disparar(fOnMouseDown, Sender, Button, Shift, X, Y);
}

void TControleBase::ImagemMouseMove(platform::TObject* Sender, TShiftState Shift, int X, int Y) {
  if (InteracaoPermitida() && !Encerrando) Disparar(fOnMouseMove, Sender, Shift, X, Y);
}

void TControleBase::ImagemMouseUp(platform::TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (InteracaoPermitida() && !Encerrando) Disparar(fOnMouseUp, Sender, Button, Shift, X, Y);
}

void TControleBase::ImagemClick() {
  if (InteracaoPermitida() && !Encerrando) Disparar(fOnClick);
}

void TControleBase::ImagemDblClick() {
  if (InteracaoPermitida() && !Encerrando) Disparar(fOnDblClick);
}

void TControleBase::JanelaEnter() {
  if (InteracaoPermitida() && !Encerrando) Disparar(fOnEnter);
}

// Leaving a control that moves or sizes by mouse gives the screen its default cursor back,
// unless the program shows the hourglass.
void TControleBase::JanelaExit() {
  if (!InteracaoPermitida()) return;
  if ((fMoveable || fSizeable) && Screen->Cursor() != crHourGlass) Screen->SetCursor(crDefault);
  if (!Encerrando) Disparar(fOnExit);
}

void TControleBase::JanelaGotFocus() {
  if (!InteracaoPermitida()) return;
  SetFocused(true);
  if (!Encerrando) Disparar(fOnGotFocus);
}

void TControleBase::JanelaLostFocus() {
  if (!InteracaoPermitida()) return;
  SetFocused(false);
  if (!Encerrando) Disparar(fOnLostFocus);
}

void TControleBase::JanelaMouseEnter() {
  if (!InteracaoPermitida()) return;
  fMouseInControl = true;
  if (!Encerrando) Disparar(fOnMouseEnter);
}

void TControleBase::JanelaMouseLeave() {
  if (!InteracaoPermitida()) return;
  fMouseInControl = false;
  if (!Encerrando) Disparar(fOnMouseLeave);
}

void TControleBase::JanelaMouseWheelUp() {
  if (InteracaoPermitida() && !Encerrando) Disparar(fOnMouseWheelUp);
}

void TControleBase::JanelaMouseWheelDown() {
  if (InteracaoPermitida() && !Encerrando) Disparar(fOnMouseWheelDown);
}

// The keyboard monitor.

void TControleBase::SetHookTecladoAtivado(bool pValor) {
  if (pValor == fHookTecladoAtivado) return;
  fHookTecladoAtivado = pValor;
  if (pValor && !fHookTecladoIniciado) IniciarHookTeclado();
  if (fHookTecladoIniciado && HookTecladoVivo()) fHookTeclado->AtivarMonitor(this, pValor);
}

void TControleBase::SetHookTecladoCondition(THookTecladoCondition pValor) {
  if (pValor == fHookTecladoCondition) return;
  fHookTecladoCondition = pValor;
  Disparar(fOnHookTecladoConditionMudada);
}

// Finds the application's component named "HookTeclado"; without one the control stays
// without monitor and nothing is reported.
void TControleBase::IniciarHookTeclado() {
  if (fHookTecladoIniciado) return;
  const int indice = LocalizarHookTeclado();
  if (indice == -1) return;
  auto* monitor = dynamic_cast<THookTeclado*>(Application->Components(indice));
  if (!monitor) return;
  fHookTeclado = monitor;
  fHookTecladoIniciado = true;
  fHookTecladoCondition = hkOnlyWhenVisible;
}

void TControleBase::FinalizarHookTeclado() {
  if (!fHookTecladoIniciado) return;
  fHookTecladoAtivado = false;
  if (HookTecladoVivo()) fHookTeclado->LimparMonitor(this);
}

// The monitor is the application's, not the control's: it is used only while the application
// still holds it, so a monitor freed first is never called.
bool TControleBase::HookTecladoVivo() const {
  for (int i = 0; i < Application->ComponentCount(); ++i)
    if (Application->Components(i) == fHookTeclado) return true;
  return false;
}

void TControleBase::AdicionarTeclaMonitorada(int pVK_Key, bool pCtrl) {
  if (fHookTecladoIniciado && HookTecladoVivo())
    fHookTeclado->AdicionarKeyMonitorada(this, std::uintptr_t(pVK_Key), pCtrl);
}

void TControleBase::TeclaMonitoradaPressionada(int pVK_Key, bool pCtrl) {
  if (Encerrando || !fHookTecladoIniciado || !fHookTecladoAtivado) return;
  bool atende = fHookTecladoCondition == hkAlways;
  if (!atende && InteracaoPermitida()) {
    atende = fHookTecladoCondition == hkAlwaysActive ||
             (fHookTecladoCondition == hkOnlyWhenVisible && Showing()) ||
             (fHookTecladoCondition == hkOnlyWhenMouseInside && IsMouseInside());
  }
  if (atende) Disparar(fOnTeclaMonitoradaPressionada, pVK_Key, pCtrl);
}
