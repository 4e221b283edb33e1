#pragma once
// The two-objective ZDT problems on [0, 1]^n (both objectives minimised), the hypervolume of a
// two-objective set, and the hypervolume of each problem's true front, for the tests and the
// benchmark of the multi-objective optimisers.

#include <functional>
#include <string>
#include <vector>

#include "framework/tpMatrix.h"

namespace problemas {

// ZDT1 (convex front f2 = 1 - sqrt f1), ZDT2 (concave front f2 = 1 - f1^2) and ZDT3 (a front in
// five pieces, f2 = 1 - sqrt f1 - f1 sin(10 pi f1)); the front is where x2 = ... = xn = 0.
TVetor Zdt2(const TVetor& x);
TVetor Zdt3(const TVetor& x);

struct TProblemaZdt {
  std::string nome;
  std::function<TVetor(const TVetor&)> funcao;
  double hipervolumeFrente;  // of the true front, to the reference point (1.1, 1.1)
};
// ZDT1, ZDT2 and ZDT3, in that order.
std::vector<TProblemaZdt> ProblemasZdt();

// The area dominated by the points (f1, f2) inside the box below the reference point; points
// outside the box add nothing.
double Hipervolume(std::vector<std::pair<double, double>> pPontos, double pRef1 = 1.1, double pRef2 = 1.1);

}  // namespace problemas
