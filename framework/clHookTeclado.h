#pragma once
// THookTeclado: the keyboard monitor, one per process. It watches the application's key presses
// (whatever window has the focus) and tells its owner, through OnTeclaMonitoradaPressionada,
// which registered control asked for the key: keys held with Ctrl reach the controls' Ctrl
// lists, other keys their single-key lists, every registered control in registration order.
// The host creates it; controls find it by its name "HookTeclado" among the application's
// components (LocalizarHookTeclado).

#include <cstdint>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/tpHookTeclado.h"
#include "platform/Classes.h"
#include "platform/Messages.h"

// Also a TObject of the type registry, so its published event and property are reached by name.
class THookTeclado : public platform::TComponent, public ::TObject {
  ORV_CLASSE(THookTeclado)
  using EOnTeclaMonitoradaPressionada = TEvento<void(void* pControle, int pVK_Key, bool pCtrl)>;

  // Owned by the application object, named "HookTeclado"; becomes the application's message
  // hook (replacing any other).
  THookTeclado();
  // Leaves the application without a message hook.
  ~THookTeclado() override;

  // The control's entry (added when missing) becomes active or inactive.
  void AtivarMonitor(void* pControle, bool pValor);
  // Adds a key to the control's Ctrl or single-key list (added when missing), once.
  void AdicionarKeyMonitorada(void* pControle, std::uintptr_t pKey, bool pCtrl);
  // Removes every entry of the control.
  void LimparMonitor(void* pControle);
  // The application's message hook. Handled is never set: every key still reaches its window.
  void ProcessaApplicationMessage(platform::TMsg& Msg, bool& Handled);
  // The number of the key press whose controls are being told now (counted from 1), 0 while
  // none is: several controls may watch one key, and this tells them it is the same press.
  std::uint64_t TeclaEmAviso() const { return fTeclaEmAviso; }

  EOnTeclaMonitoradaPressionada OnTeclaMonitoradaPressionada;  // published
  tpHookTeclado::TVetorMonitorTeclado Monitores;  // one entry per control, in registration order
  tpHookTeclado::THookTecladoProcess HookTecladoProcess = tpHookTeclado::hkpNotTextBoxFocused;  // published

 private:
  int IndiceMonitor(void* pControle);
  void ProcessarTeclasSimples(const std::uint8_t* pEstado, std::uintptr_t pKey);
  void ProcessarTeclasCtrl(const std::uint8_t* pEstado, std::uintptr_t pKey);
  void AvisarControles(std::uintptr_t pKey, bool pCtrl);
  static bool IsCtrlPressionado(const std::uint8_t* pEstado);
  static bool IsCaixaTextoFocada();

  std::uint64_t fTeclasAvisadas = 0;
  std::uint64_t fTeclaEmAviso = 0;
};

// The index among the application's components of the first one named "HookTeclado" (exact
// letter case), -1 when none.
int LocalizarHookTeclado();

// The process's keyboard monitor's TeclaEmAviso, 0 without a monitor.
std::uint64_t TeclaMonitoradaEmAviso();
