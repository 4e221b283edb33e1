#include "charts/engine/clExpFit.h"

#include <cmath>
#include <utility>

#include "charts/engine/clPolyFit.h"

void TExpFit::Interpolar(const TVetor& pX, const TVetor& pY) {
  CopiarVetor(X, pX);
  CopiarVetor(Y, pY);
  const int n = std::min(X.Length(), Y.Length());
  TVetor xs, ys;
  for (int i = 0; i < n; ++i) {
    xs.Append(X[i]);
    ys.Append(Y[i]);
  }

  // Bubble passes over neighbours until none swaps: equal x keep their order.
  for (bool trocou = true; trocou;) {
    trocou = false;
    for (int i = 1; i < xs.Length(); ++i) {
      if (xs[i - 1] > xs[i]) {
        std::swap(xs[i - 1], xs[i]);
        std::swap(ys[i - 1], ys[i]);
        trocou = true;
      }
    }
  }
  // A point is a repeat of its neighbour only when both coordinates agree: points that merely
  // share a y value are distinct data.
  for (int i = xs.High(); i >= 1; --i) {
    if (std::fabs(xs[i] - xs[i - 1]) < 0.0001 && std::fabs(ys[i] - ys[i - 1]) < 0.0001) {
      xs.Delete(i);
      ys.Delete(i);
    }
  }
  Epoints1 = TArray<tpunt>();
  for (int i = 0; i < xs.Length(); ++i) Epoints1.Append(tpunt{xs[i], ys[i]});

  ePower = true;
  bool positivos = true;
  for (double y : ys) positivos = positivos && y > 0;
  valido_ = xs.Length() >= 2 && positivos;
  if (valido_) {
    ttX = xs;
    ttY = TVetor();
    for (double y : ys) ttY.Append(std::log(y));
    TPolyFit Interpolador;
    Interpolador.Interpolar(ttX, ttY, 2);
    valido_ = Interpolador.Valido();
    if (valido_) {
      lnA_ = Interpolador.Coef[0];
      a = std::exp(lnA_);
      b = Interpolador.Coef[1];
    }
  }
  aa = a;
  bb = b;
  cc = 0;
}

double TExpFit::Calcular(double pX) const {
  double y = aa * std::exp(bb * pX);
  // a fitted far from x = 0 can lie beyond the range of a double (e^-811 for 50 % a year fitted to
  // the years 2000 on): a is then 0 or infinite and the product 0 or NaN, not the curve through
  // the points. The curve is then taken from the exponent's sum, the same value.
  if (aa == a && (y == 0 || !std::isfinite(y))) y = std::exp(lnA_ + bb * pX);
  y += cc;
  return std::isfinite(y) ? y : 0;
}

std::string TExpFit::Polinomio() const {
  return TextoCoeficiente(aa) + " * e^(" + TextoCoeficiente(bb) + " * X)";
}
