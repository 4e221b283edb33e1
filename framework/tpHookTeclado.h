#pragma once
// The types of the keyboard monitor and the list routines it works with. Every routine builds
// fresh storage, so an entry or a list handed out is never shared with the monitor's own.
// The names live in the namespace tpHookTeclado: another unit has enumerators of the same names.

#include <cstdint>

#include "framework/Rtti.h"
#include "framework/TArray.h"

namespace tpHookTeclado {

// When a control's monitored keys reach it; evaluated by the control, not by the monitor.
enum THookTecladoCondition { hkAlways, hkAlwaysActive, hkOnlyWhenVisible, hkOnlyWhenMouseInside };
// Whether single keys are passed on while an edit box or memo has the focus.
enum THookTecladoProcess { hkpAlways, hkpNotTextBoxFocused };

// Type descriptions ("tpHookTeclado.THookTecladoCondition", ...), found by argument-dependent lookup.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<THookTecladoCondition>);
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<THookTecladoProcess>);

// Virtual-key codes as they arrive in a key message.
using TVetorWParam = TArray<std::uintptr_t>;

struct TMonitorTeclado {
  bool Ativo = false;
  void* Controle = nullptr;  // the registering control; never dereferenced by the monitor
  TVetorWParam SingleKeysMonitoradas;  // keys without Ctrl
  TVetorWParam CtrlKeysMonitoradas;    // keys with Ctrl
};

using TVetorMonitorTeclado = TArray<TMonitorTeclado>;

void LimparVetorWParam(TVetorWParam& v);
void CopiarVetorWParam(TVetorWParam& destino, const TVetorWParam& origem);
void CopiarMonitorTeclado(TMonitorTeclado& destino, const TMonitorTeclado& origem);
void CopiarVetorMonitorTeclado(TVetorMonitorTeclado& destino, const TVetorMonitorTeclado& origem);
void AdicionarWParamToVetorWParam(TVetorWParam& v, std::uintptr_t valor);
void AdicionarMonitorToVetorMonitor(TVetorMonitorTeclado& v, const TMonitorTeclado& monitor);
// Appends the value unless the list has it already.
void AdicionarWParamUnico(TVetorWParam& v, std::uintptr_t valor);
bool ExisteWParam(std::uintptr_t valor, const TVetorWParam& v);
// The index of the first equal element, -1 when none.
int IndiceWParam(std::uintptr_t valor, const TVetorWParam& v);
// The index of the first entry of the control, -1 when none.
int IndiceMonitorControle(const void* controle, const TVetorMonitorTeclado& v);
// Removes every entry of the control; the others keep their order.
void RemoverMonitoresControle(TVetorMonitorTeclado& v, const void* controle);

}  // namespace tpHookTeclado
