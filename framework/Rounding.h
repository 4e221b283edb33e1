#pragma once
// The rounding the components' arithmetic uses: Round takes halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), Trunc drops the fraction. Results outside the 64-bit range
// are clamped. Use these, never std::round, wherever a value is rounded.

#include <cmath>
#include <cstdint>
#include <limits>

inline std::int64_t ClampToInt64(double x) {
  constexpr double kMax = 9223372036854775807.0;
  if (std::isnan(x)) return 0;
  if (x >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (x <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

inline std::int64_t Round(double x) { return ClampToInt64(std::nearbyint(x)); }
inline std::int64_t Trunc(double x) { return ClampToInt64(std::trunc(x)); }
// Round half to even without leaving double precision: the same value as std::nearbyint in the
// rounding the program always runs in (to nearest, ties to even), worked out inline. Below 2^52
// the sum of a magnitude and 2^52 keeps no fraction bits, so the addition itself rounds the
// magnitude and the subtraction gives the whole number back exactly; from 2^52 on every double is
// whole. The sign is put back afterwards, so that -0.3 gives -0 as std::nearbyint does. Grids put
// every input of every design through this, where a library call cost more than the rounding.
inline double RoundToEven(double x) {
  constexpr double k2p52 = 4503599627370496.0;
  const double magnitude = std::fabs(x);
  if (!(magnitude < k2p52)) return x;  // whole already, infinite or not a number
  return std::copysign((magnitude + k2p52) - k2p52, x);
}
// A computed coordinate as a pixel: rounded half to even, NaN taken as 0, and held inside the
// int range (converting a double beyond it is undefined behaviour).
inline int RoundToInt(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  if (r >= 2147483647.0) return std::numeric_limits<int>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}
