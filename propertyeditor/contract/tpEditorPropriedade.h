#pragma once
// The layouts of the property editor: index above the fields, beside them, or one record alone.

#include <cstdint>

#include "framework/Rtti.h"

enum TEditorEstilo : std::uint8_t { epVertical, epHorizontal, epSinglePropriedade };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEditorEstilo>);
