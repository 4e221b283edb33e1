#pragma once
// The linear value-to-pixel mapping of the stand-in chart types (the tests' and the benchmark's):
// the pixel of value v on the axis, from pInicio over pTamanho pixels; an axis of no amplitude
// puts every value at its start. It runs once per coordinate of every row painted, so it reads
// the axis range in place and rounds without a library call, with RoundToInt's results.

#include <cmath>

#include "framework/Rounding.h"
#include "framework/tpGrafico.h"

inline int PixelNoEixo(const TEixo& pEixo, double v, int pInicio, int pTamanho) {
  const double minimo = pEixo.ZoomAtivado ? pEixo.vMinZoom : pEixo.vMin;
  const double amplitude = (pEixo.ZoomAtivado ? pEixo.vMaxZoom : pEixo.vMax) - minimo;
  if (amplitude == 0) return pInicio;
  const double x = pInicio + (v - minimo) / amplitude * pTamanho;
  // Adding and taking away 1.5 * 2^52 leaves no fraction, rounded half to even as nearbyint does
  // in the default rounding mode; exact for |x| below 2^51. NaN and far values take the full way.
  constexpr double kArredondar = 6755399441055744.0;
  if (std::fabs(x) < 1.0e9) return static_cast<int>((x + kArredondar) - kArredondar);
  return RoundToInt(x);
}
