#pragma once
// Minimum, maximum, mean and standard deviation of one column of logged numbers, as the
// statistics table of the iteration log shows them, with two optional filters: leave out
// infinite values, keep only feasible points.

#include "framework/tpMatrix.h"

class TEstatistica {
 public:
  double Minimo = 0;
  double Maximo = 0;
  double Media = 0;
  double Desvio = 0;  // the population deviation (divided by n)

  void Analisar(const TVetor& pDados);
  // Element i of pViabilidade tells whether value i belongs to a feasible point; it is read only
  // with pFiltrarInviaveis. A point beyond its end counts as feasible (a table without a
  // feasibility column gives an empty vector). When no value is retained the results are those
  // of an empty input: +INF, -INF, 0, 0.
  void Analisar(const TVetor& pDados, bool pFiltrarInf, bool pFiltrarInviaveis, const TVetorBool& pViabilidade);
};
