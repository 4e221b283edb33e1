/*
 * Keeps the keyboard monitor's lists as independent values: copying a list copies each entry, and
 * copying an entry copies both of its key lists. Appending an entry and removing a control's
 * entries go through the same copies, while membership tests rest on linear index searches. The
 * two enumerations' type descriptions are built on demand and handed to registration objects
 * during static initialisation.
 */
#include "framework/tpHookTeclado.h"

#include "framework/RttiRegistro.h"

namespace tpHookTeclado {

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<THookTecladoCondition>) {
  // A function-local static is built on the first call, so the registration array below can use it
  // whatever the initialisation order. The names follow the enumerators' order, 0 to 3.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<THookTecladoCondition>(
      "tpHookTeclado.THookTecladoCondition", {"hkAlways", "hkAlwaysActive", "hkOnlyWhenVisible", "hkOnlyWhenMouseInside"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<THookTecladoProcess>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<THookTecladoProcess>("tpHookTeclado.THookTecladoProcess", {"hkpAlways", "hkpNotTextBoxFocused"});
  return &tipo;
}

namespace {
const rtti::TRegistroTipo registros[] = {rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<THookTecladoCondition>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<THookTecladoProcess>{}))};
}  // namespace

void LimparVetorWParam(TVetorWParam& v) { v = TVetorWParam(); }

void CopiarVetorWParam(TVetorWParam& destino, const TVetorWParam& origem) {
  // Gathering into a local list first lets the same list be both source and destination.
  TVetorWParam copia;
  for (std::uintptr_t valor : origem) copia.Append(valor);
  destino = copia;
}

void CopiarMonitorTeclado(TMonitorTeclado& destino, const TMonitorTeclado& origem) {
  destino.Ativo = origem.Ativo;
  // Only the pointer is copied, so both entries refer to the same control.
  destino.Controle = origem.Controle;
  CopiarVetorWParam(destino.SingleKeysMonitoradas, origem.SingleKeysMonitoradas);
  CopiarVetorWParam(destino.CtrlKeysMonitoradas, origem.CtrlKeysMonitoradas);
}

void CopiarVetorMonitorTeclado(TVetorMonitorTeclado& destino, const TVetorMonitorTeclado& origem) {
  TVetorMonitorTeclado copia;
  copia.SetLength(origem.Length());
  for (int i = 0; i < origem.Length(); ++i) CopiarMonitorTeclado(copia[i], origem[i]);
  destino = copia;
}

void AdicionarWParamToVetorWParam(TVetorWParam& v, std::uintptr_t valor) { v.Append(valor); }

void AdicionarMonitorToVetorMonitor(TVetorMonitorTeclado& v, const TMonitorTeclado& monitor) {
  TMonitorTeclado copia;
  // Appending the argument directly would leave the stored entry sharing its key lists with the
  // caller's.
  CopiarMonitorTeclado(copia, monitor);
  v.Append(copia);
}

void AdicionarWParamUnico(TVetorWParam& v, std::uintptr_t valor) {
  if (!ExisteWParam(valor, v)) AdicionarWParamToVetorWParam(v, valor);
}

bool ExisteWParam(std::uintptr_t valor, const TVetorWParam& v) { return IndiceWParam(valor, v) != -1; }

int IndiceWParam(std::uintptr_t valor, const TVetorWParam& v) {
  for (int i = 0; i < v.Length(); ++i)
    if (v[i] == valor) return i;
  return -1;
}

int IndiceMonitorControle(const void* controle, const TVetorMonitorTeclado& v) {
  for (int i = 0; i < v.Length(); ++i)
    if (v[i].Controle == controle) return i;
  return -1;
}

void RemoverMonitoresControle(TVetorMonitorTeclado& v, const void* controle) {
  TVetorMonitorTeclado restantes;
  // With entries for controls A, B, A, removing A leaves B alone; a control without entries leaves
  // the contents equal.
  for (const TMonitorTeclado& monitor : v)
    if (monitor.Controle != controle) AdicionarMonitorToVetorMonitor(restantes, monitor);
  CopiarVetorMonitorTeclado(v, restantes);
}

}  // namespace tpHookTeclado
