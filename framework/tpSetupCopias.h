#pragma once
// How many items the settings model's deep copies (CopiarSetupItem, and the copies made through
// it) have made on this thread since it started: their work, which tests read to see that large
// studies are handed over and shared rather than copied item by item.

#include <cstdint>

std::uint64_t ItensCopiadosSetup();
