#pragma once
// When the scroll panel lets one kind of scrolling (wheel, small, large or extreme key step in
// one direction) move a bar. A scoped enumeration: its names are also those of the keyboard
// monitor's conditions (tpHookTeclado).

#include <cstdint>

#include "framework/Rtti.h"

enum class THookScrollBarCondition : std::uint8_t {
  hkAuto,                 // the bar's own handling (a focused bar moves by itself)
  hkAlways,               // always
  hkAlwaysActive,         // while the panel is Ativado
  hkOnlyFocused,          // while the bar has the focus (wheel only)
  hkOnlyWhenVisible,      // while the panel is Ativado and showing
  hkOnlyWhenMouseInside,  // while the panel is Ativado and the pointer is inside it
  hkNoProcess             // never
};

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<THookScrollBarCondition>);
