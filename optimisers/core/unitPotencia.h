#pragma once
// The signed real power: negative bases give real powers that keep their sign
// ((-8)^(1/3) = -2, (-2)^3 = -8, (-2)^2 = 4). Values below 1e-15 in magnitude count as 0, and
// 0^0 is 1. Inline: the genetic operators call it between other powers, where a call and the
// spills of the live values around it cost more than its own few tests.

#include <cmath>

inline double PotenciaReal(double pBase, double pExpoente) {
  double b = std::fabs(pBase) < 1e-15 ? 0 : pBase;
  double e = std::fabs(pExpoente) < 1e-15 ? 0 : pExpoente;
  if (e == 0) return 1;
  if (b == 0) return 0;
  double magnitude = e >= 0 ? std::exp(e * std::log(std::fabs(b))) : 1 / std::exp(-e * std::log(std::fabs(b)));
  double metade = e / 2;
  if (b < 0 && metade != std::trunc(metade)) return -magnitude;
  return magnitude;
}
