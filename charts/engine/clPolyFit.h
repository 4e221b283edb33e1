#pragma once
// Least-squares polynomials and the mean, fitted to a chart series. Coef[i] multiplies X^i.

#include <string>

#include "framework/tpMatrix.h"

// A coefficient as the equation texts write it: rounded to 4 decimals (halves to even), in
// invariant number text whatever the regional settings.
std::string TextoCoeficiente(double c);

class TPolyFit {
 public:
  TVetor Coef;

  // The mean of pY as the only coefficient; Correlacao 0. No values: no coefficient, and the fit
  // is not valid.
  void Media(const TVetor& pX, const TVetor& pY);
  // The polynomial with pnTermos coefficients (degree pnTermos - 1) through the points; below 2
  // coefficients nothing changes. One point gives the constant through it. Fewer distinct x
  // values than coefficients leave the normal system singular: the fit is then not valid.
  void Interpolar(const TVetor& pX, const TVetor& pY, int pnTermos);
  double Calcular(double pX) const;

  // The equation: terms from the highest power down, each coefficient rounded to 4 decimals,
  // those of at most 0.0001 left out ("0.5*X^2-2*X^1+1"; "0" when none is left).
  std::string Polinomio() const;
  // The coefficient of determination 1 - SSE/SST, held at 0 from below; 1 when the data do not
  // vary (SST = 0).
  double Correlacao() const { return fCorrel; }
  // A fit was made and its coefficients mean something.
  bool Valido() const { return !error && nTermos > 0; }

  bool error = false;  // the normal system was singular

 private:
  TVetor X, Y;
  int nTermos = 0;
  double fCorrel = 0;
};
