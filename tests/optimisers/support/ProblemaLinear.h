#pragma once
// Linear programmes for checking the simplex method: dense random problems that are feasible
// and bounded by construction, their text lines, and their optimum as GLPK finds it.

#include <string>
#include <vector>

#include "framework/tpMatrix.h"

namespace problema_linear {

struct TProblema {
  int nVariaveis = 0;
  std::vector<std::vector<double>> a;  // one row of nVariaveis coefficients per constraint
  std::vector<char> relacao;           // '<', '>' or '=' per constraint
  std::vector<double> b;
  std::vector<double> c;  // objective coefficients
  bool maximizar = true;
};

// The result codes of the tableau simplex: 0 optimum, 1 unbounded, -1 no feasible point.
struct TSolucao {
  int codigo = -1;
  double objetivo = 0;
  std::vector<double> x;
};

// m constraints over n variables, every coefficient given: the first rows are <= rows with
// positive coefficients (they bound the problem), then a share of >= rows and of = rows, all
// satisfied by one positive point. Values have at most a few decimals, so their text is exact.
TProblema GerarDenso(int m, int n, unsigned semente, double fracaoMaior = 0.2, double fracaoIgual = 0.1);

// The lines the equation reader takes: element 0 unused, constraints, then the objective.
TVetorStr Equacoes(const TProblema& p);

TSolucao ResolverComGlpk(const TProblema& p);

// The objective's value at x.
double Objetivo(const TProblema& p, const std::vector<double>& x);

}  // namespace problema_linear
