/*
 * Describes TJanelaOKEstilo by its value names and registers it during static initialisation.
 */
#include "panels/contracts/tpJanelaOK.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TJanelaOKEstilo>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TJanelaOKEstilo>("tpJanelaOK.TJanelaOKEstilo", {"jokBarraInferior", "jokBarraLateral"});
  return &tipo;
}

namespace {
// Calling TypeInfoOf builds the description first if needed.
const rtti::TRegistroTipo registroJanelaOKEstilo(TypeInfoOf(rtti::Tag<TJanelaOKEstilo>{}));
}  // namespace
