/*
 * Describes the scroll-condition enumeration at run time through one shared descriptor, built on
 * first request and registered during static initialization.
 */
#include "panels/contracts/tpScrollPanel.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<THookScrollBarCondition>) {
  // The names keep the declaration order, from hkAuto at 0 to hkNoProcess at 6.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<THookScrollBarCondition>(
      "tpScrollPanel.THookScrollBarCondition", {"hkAuto", "hkAlways", "hkAlwaysActive", "hkOnlyFocused",
                                                "hkOnlyWhenVisible", "hkOnlyWhenMouseInside", "hkNoProcess"});
  return &tipo;
}

namespace {
const rtti::TRegistroTipo registroHookScrollBarCondition(TypeInfoOf(rtti::Tag<THookScrollBarCondition>{}));
}  // namespace
