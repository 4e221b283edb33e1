/*
 * Adds two more two-objective functions, both built on the shared factor G, and a measure that
 * scores a set of points by the area they dominate up to a reference point.
 */
#include "tests/optimisers/support/ProblemasZdt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/optimisers/support/ProblemasTeste.h"

namespace problemas {

namespace {

// g = 1 + 9 (x2 + ... + xn) / (n - 1), 1 on the front.
double G(const TVetor& x) {
  double soma = 0;
  for (int i = 1; i < x.Length(); ++i) soma += x[i];
  return 1 + 9 * soma / (x.Length() - 1);
}

}  // namespace

TVetor Zdt2(const TVetor& x) {
  const double g = G(x), r = x[0] / g;
  return TVetor{x[0], g * (1 - r * r)};
}

TVetor Zdt3(const TVetor& x) {
  const double g = G(x);
  return TVetor{x[0], g * (1 - std::sqrt(x[0] / g) - x[0] / g * std::sin(10 * std::numbers::pi * x[0]))};
}

std::vector<TProblemaZdt> ProblemasZdt() {
  return {{"ZDT1", Zdt1, 0.8767}, {"ZDT2", Zdt2, 0.5433}, {"ZDT3", Zdt3, 1.3318}};
}

double Hipervolume(std::vector<std::pair<double, double>> pPontos, double pRef1, double pRef2) {
  // Ascending f1 means a later point adds area only by having a lower f2.
  std::sort(pPontos.begin(), pPontos.end());
  double area = 0, teto = pRef2;  // the lowest f2 so far, walking f1 upwards
  for (const auto& [f1, f2] : pPontos) {
    if (f1 >= pRef1 || f2 >= teto) continue;
    // With reference (1, 1), the point (0.2, 0.6) adds 0.8 * 0.4 = 0.32 and (0.5, 0.1) then adds
    // 0.5 * 0.5 = 0.25, making 0.57.
    area += (pRef1 - f1) * (teto - f2);
    teto = f2;
  }
  return area;
}

}  // namespace problemas
