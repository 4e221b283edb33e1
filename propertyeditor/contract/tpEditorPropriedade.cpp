/*
 * Describes TEditorEstilo at run time and registers that description.
 */
#include "propertyeditor/contract/tpEditorPropriedade.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEditorEstilo>) {
  // The names follow the enum's order: epHorizontal, value 1, is the second.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TEditorEstilo>(
      "tpEditorPropriedade.TEditorEstilo", {"epVertical", "epHorizontal", "epSinglePropriedade"});
  return &tipo;
}

namespace {
const rtti::TRegistroTipo registro(TypeInfoOf(rtti::Tag<TEditorEstilo>{}));
}  // namespace
