/*
 * Computes the grid snap in one expression, behind guards that keep a near-zero step out of the
 * division.
 */
#include "editcontrols/controls/unitRound.h"

#include <cmath>

#include "framework/Rounding.h"

double ArredondarPasso(double pOrigem, double pValor, double pPasso) {
  if (std::fabs(pPasso) < 1e-12) return pOrigem;
  if (!std::isfinite(pValor)) return pValor;
  if (!std::isfinite(pOrigem)) return pOrigem;
  if (!std::isfinite(pPasso)) return pPasso;
  // With origin 1, step 0.5 and value 2.3, the quotient 2.6 rounds to 3 and gives 2.5.
  return pOrigem + RoundToEven((pValor - pOrigem) / pPasso) * pPasso;
}
