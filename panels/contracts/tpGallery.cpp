/*
 * Describes TGalleryFlecha and registers it during static initialisation; the names follow the
 * enumerators' order, gaEsquerda 0, gaDireita 1.
 */
#include "panels/contracts/tpGallery.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGalleryFlecha>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TGalleryFlecha>("tpGallery.TGalleryFlecha", {"gaEsquerda", "gaDireita"});
  return &tipo;
}

namespace {
const rtti::TRegistroTipo registroGalleryFlecha(TypeInfoOf(rtti::Tag<TGalleryFlecha>{}));
}
