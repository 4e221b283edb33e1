#pragma once
// Where the message window puts its buttons beside the hosted control.

#include <cstdint>

#include "framework/Rtti.h"

enum TJanelaOKEstilo : std::uint8_t {
  jokBarraInferior,  // the buttons in a bar below the hosted control
  jokBarraLateral    // a wide left margin beside the hosted control
};

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TJanelaOKEstilo>);
