#pragma once
// Helpers shared by the settings model's sources; not part of its interface.

#include "framework/tpMatrix.h"

namespace setup_interno {
// An independent copy of a vector of lines.
TVetorStr Copia(const TVetorStr& v);
}  // namespace setup_interno
