#pragma once
// The exponential curve aa * e^(bb * x) + cc fitted to a chart series through a straight line
// through (x, ln y).

#include <limits>
#include <string>

#include "framework/tpMatrix.h"

class TExpFit {
 public:
  struct tpunt {
    double x = 0;
    double y = 0;
  };

  // Sorts the points by x, drops a point that repeats its neighbour (both coordinates within
  // 0.0001), and fits. Without two points left, or with a y <= 0, no fit is made: the previous
  // coefficients stay and the fit is not valid.
  void Interpolar(const TVetor& pX, const TVetor& pY);
  // 0 where the curve overflows.
  double Calcular(double pX) const;
  // "2.5 * e^(0.1 * X)": aa and bb rounded to 4 decimals.
  std::string Polinomio() const;
  double Correlacao() const { return fCorrel; }  // not computed for this fit: 0
  bool Valido() const { return valido_; }

  double aa = 0, bb = 0, cc = 0;

 private:
  TVetor ttX, ttY;
  double a = 0, b = 0;
  // ln a, the line's constant, kept so that the curve is known where a itself is no double.
  double lnA_ = -std::numeric_limits<double>::infinity();
  TArray<tpunt> Epoints1;
  bool ePower = false;  // b is kept as the exponent, not turned into a base
  TVetor X, Y;
  double fCorrel = 0;
  bool valido_ = false;
};
