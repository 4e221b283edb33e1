/*
 * Computes a signed real power through the logarithm of the base's magnitude.
 */
#include "optimisers/core/unitPotencia.h"

#include <cmath>

double PotenciaReal(double pBase, double pExpoente) {
  double b = std::fabs(pBase) < 1e-15 ? 0 : pBase;
  double e = std::fabs(pExpoente) < 1e-15 ? 0 : pExpoente;
  if (e == 0) return 1;
  if (b == 0) return 0;
  double magnitude = e >= 0 ? std::exp(e * std::log(std::fabs(b))) : 1 / std::exp(-e * std::log(std::fabs(b)));
  double metade = e / 2;
  // A fractional half, as 3 / 2 = 1.5, marks a non-even exponent.
  if (b < 0 && metade != std::trunc(metade)) return -magnitude;
  return magnitude;
}
