/*
 * Builds one runtime type descriptor per split-panel enumeration on first request, and passes each
 * to a registry object during static initialization.
 */
#include "panels/contracts/tpMosaico.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSplitTipo>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TSplitTipo>("tpMosaico.TSplitTipo", {"sbVertical", "sbHorizontal"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSplitMobilidade>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TSplitMobilidade>("tpMosaico.TSplitMobilidade", {"sbMovel", "sbFixo"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMosaicoVisivel>) {
  // The names stand in the order of the enumerators' values: mvVisivel 0, mvOculto 1, mvAuto 2.
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TMosaicoVisivel>("tpMosaico.TMosaicoVisivel", {"mvVisivel", "mvOculto", "mvAuto"});
  return &tipo;
}

namespace {
// Initialization order across source files is unspecified; the function-local static exists by the
// time any caller gets its address.
const rtti::TRegistroTipo registroSplitTipo(TypeInfoOf(rtti::Tag<TSplitTipo>{}));
const rtti::TRegistroTipo registroSplitMobilidade(TypeInfoOf(rtti::Tag<TSplitMobilidade>{}));
const rtti::TRegistroTipo registroMosaicoVisivel(TypeInfoOf(rtti::Tag<TMosaicoVisivel>{}));
}  // namespace
