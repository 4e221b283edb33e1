#pragma once
#include <cstdint>

// The priority of a program the console runner starts.
enum TConsoleBridgePriority : std::uint8_t { rpDefault, rpHigh, rpAboveNormal, rpNormal, rpIdle, rpRealTime };
