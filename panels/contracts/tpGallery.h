#pragma once
// The types of the gallery: which way an arrow steps.

#include <cstdint>

#include "framework/Rtti.h"

enum TGalleryFlecha : std::uint8_t { gaEsquerda, gaDireita };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGalleryFlecha>);
