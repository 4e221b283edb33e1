#pragma once
// Small populations for the tests of the genetic driver and engines.

#include <vector>

#include "optimisers/core/tpOtimizacao.h"
#include "optimisers/genetic/tpGenetico.h"

namespace roteiro {

// A design at x (ID 10 x) with objective values g and the given marks.
TIndividuo Individuo(double x, TVetor g, int rank = 1, double delta = 0, int crowIndex = 0);
TPopulacao Populacao(std::initializer_list<TIndividuo> individuos);
// The first input value of each individual, in order.
std::vector<double> Valores(const TPopulacao& p);
// Every objective minimised: a is nowhere worse and somewhere better than b.
bool DominaPareto(const TSolucaoItem& a, const TSolucaoItem& b);
// A study of one variable 0..10 with that step and nObjetivos objectives to minimise.
TDisciplina Disciplina(int nObjetivos, const char* pResolucao = "0.5");

}  // namespace roteiro
