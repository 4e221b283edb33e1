#pragma once
// The curve fitted over a chart series, by kind: the mean, a polynomial of degree 1 to 5 or an
// exponential. Changing the kind replaces the fit and forgets its results.

#include <memory>
#include <string>

#include "charts/engine/clExpFit.h"
#include "charts/engine/clPolyFit.h"
#include "framework/tpCurveFit.h"

class TCurveFit {
 public:
  TCurveFit();  // linear
  ~TCurveFit();
  TCurveFit(const TCurveFit&) = delete;
  TCurveFit& operator=(const TCurveFit&) = delete;

  TRegressaoTipo Tipo() const { return fTipo; }
  // The same kind keeps the fit and its results.
  void SetTipo(TRegressaoTipo pValor);

  void Interpolar(const TVetor& pX, const TVetor& pY);
  double Calcular(double pX) const;
  std::string Polinomio() const;
  double Correlacao() const;
  // The last fit could be made (enough distinct points, a regular system, positive y for the
  // exponential): only then are the curve, its equation and its correlation worth showing.
  bool Valido() const;

 private:
  TRegressaoTipo fTipo = rtMedia;
  std::unique_ptr<TExpFit> ExpFit;
  std::unique_ptr<TPolyFit> PolyFit;
};
