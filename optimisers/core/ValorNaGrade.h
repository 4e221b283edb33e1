#pragma once
// A value put on its variable's grid, the rule of TDisciplina::AjustaEntradaResolucao written
// where the loops that put many values on grids can inline it (a batch's inputs, a design's
// identity): called across the library, the rule cost less than the call.

#include "framework/Rounding.h"

// pValor on the grid of step pRes from pMin, held to [pMin, pMax]; a value farther out than a step
// stays as it is (an optimiser's point outside the range is not moved onto it).
inline double ValorNaGrade(double pValor, double pMin, double pMax, double pRes) {
  if (pMin - pValor > pRes) return pValor;
  if (pMin - pValor > 0) return pMin;
  if (pValor - pMax > pRes) return pValor;
  if (pValor - pMax > 0) return pMax;
  // A resolution of 0 (or less) puts nothing on a grid: the value stays inside its range.
  if (!(pRes > 0)) return pValor;
  return pMin + RoundToEven((pValor - pMin) / pRes) * pRes;
}
