/*
 * Hands each fit and query to one of two fitters chosen by kind; once constructed, exactly one of
 * ExpFit and PolyFit exists, so the queries test ExpFit alone.
 */
#include "charts/engine/clCurveFit.h"

TCurveFit::TCurveFit() { SetTipo(rtLinear); }

TCurveFit::~TCurveFit() = default;

void TCurveFit::SetTipo(TRegressaoTipo pValor) {
  // Requiring an existing fitter makes the first call create one even for fTipo's initial kind.
  if (pValor == fTipo && (ExpFit || PolyFit)) return;
  ExpFit.reset();
  PolyFit.reset();
  fTipo = pValor;
  if (fTipo == rtExponencial) ExpFit = std::make_unique<TExpFit>();
  else PolyFit = std::make_unique<TPolyFit>();
}

void TCurveFit::Interpolar(const TVetor& pX, const TVetor& pY) {
  switch (fTipo) {
    case rtMedia:
      PolyFit->Media(pX, pY);
      break;
    case rtExponencial:
      ExpFit->Interpolar(pX, pY);
      break;
    default:  // degree 1 to 5: two to six coefficients
      // Relies on the enumerator's value being the degree: a straight line, 1, asks for 2
      // coefficients.
      PolyFit->Interpolar(pX, pY, static_cast<int>(fTipo) + 1);
      break;
  }
}

double TCurveFit::Calcular(double pX) const { return ExpFit ? ExpFit->Calcular(pX) : PolyFit->Calcular(pX); }
std::string TCurveFit::Polinomio() const { return ExpFit ? ExpFit->Polinomio() : PolyFit->Polinomio(); }
double TCurveFit::Correlacao() const { return ExpFit ? ExpFit->Correlacao() : PolyFit->Correlacao(); }
// False after a change of kind until Interpolar succeeds.
bool TCurveFit::Valido() const { return ExpFit ? ExpFit->Valido() : PolyFit->Valido(); }
