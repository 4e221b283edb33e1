/*
 * Builds the run-time type descriptions of the two editor enumerations, each once, on the first
 * call of its TypeInfoOf, and registers both at load through a static array.
 */
#include "maininterface/tpEditor.h"

#include "framework/RttiRegistro.h"

namespace tpEditor {

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEditorSetupItem>) {
  // The names follow the enumerators' order in the header, from value 0.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TEditorSetupItem>(
      "tpEditor.TEditorSetupItem", {"None", "ShowBlocos", "ShowLinhas", "ShowColors", "ShowAjuda"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TExibirScrollBar>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TExibirScrollBar>(
      "tpEditor.TExibirScrollBar", {"sbeNenhuma", "sbeVertical", "sbeHorizontal", "sbeAmbas", "sbeRequeridas"});
  return &tipo;
}

namespace {
const rtti::TRegistroTipo registros[] = {rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TEditorSetupItem>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TExibirScrollBar>{}))};
}  // namespace

}  // namespace tpEditor
