#pragma once
// The progress bar's enumerations (TBarraProgresso, clBarraProgresso.h), in their ordinal order.

#include <cstdint>

// One value over the full height, or two values in the upper and the lower half.
enum TBpStyle : std::uint8_t { bpSingle, bpDouble };
// The side on which the stop and resume buttons sit.
enum TBpControlPosition : std::uint8_t { cpLeft, cpRight };
// No buttons, the stop button, the resume button.
enum TBpControlStyle : std::uint8_t { csNone, csStop, csResume };
