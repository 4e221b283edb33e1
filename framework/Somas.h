#pragma once
// Means and roots of mean squares that neither overflow nor underflow: values near the ends of
// the double range (1e300, 1e-300) give the mean and deviation they have, not an infinity from a
// sum or square that left the range, nor 0 from squares that fell below it. Values of ordinary
// magnitude (between about 1e-120 and 1e120) are summed as they are, so their results are those of
// the plain formulas to the last bit. A non-finite value gives a non-finite result, as the plain
// sums do.

#include <span>

// A power of two that brings values far from 1 near it (dividing by it is exact): 1 when the
// largest finite magnitude is of ordinary size or 0, else the power of two at or just below it.
double EscalaPotenciaDois(std::span<const double> pValores);

// The mean of the values; 0 for none.
double MediaValores(std::span<const double> pValores);

// The population standard deviation: the root of the mean squared deviation from the mean (divided
// by the number of values, not one less); 0 for none.
double DesvioPadraoPopulacao(std::span<const double> pValores);

// The root of the mean of the squares of the values (an RMS error from the errors); 0 for none.
double RaizMediaQuadrados(std::span<const double> pValores);
