/*
 * Describes TTipoSubMenu to the type information system, naming its values in ordinal order, and
 * registers it during static initialisation.
 */
#include "bars/menu/tpMegaMenu.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTipoSubMenu>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TTipoSubMenu>("tpMegaMenu.TTipoSubMenu", {"tsmLista", "tsmPainel"});
  return &tipo;
}

namespace {
const rtti::TRegistroTipo registro(TypeInfoOf(rtti::Tag<TTipoSubMenu>{}));
}  // namespace
