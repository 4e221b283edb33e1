/*
 * Builds the small populations, the dominance rule and the study the genetic tests share.
 * Individuals are gathered in list order, and dominance compares the objective values they carry.
 */
#include "tests/optimisers/genetic/PopulacaoTeste.h"

#include "tests/optimisers/core/EstudoTeste.h"

namespace roteiro {

TIndividuo Individuo(double x, TVetor g, int rank, double delta, int crowIndex) {
  TIndividuo i;
  i.Dados.X = TVetor{x};
  // The cast drops the fraction: x = 2 gives 20, x = 0.25 gives 2.
  i.Dados.ID = static_cast<int>(x * 10);
  i.Dados.Modelo().G = g;
  i.Rank = rank;
  i.Delta = delta;
  i.CrowIndex = crowIndex;
  return i;
}

TPopulacao Populacao(std::initializer_list<TIndividuo> individuos) {
  TPopulacao p;
  for (const TIndividuo& i : individuos) AdicionarIndividuo(p, i);
  return p;
}

std::vector<double> Valores(const TPopulacao& p) {
  std::vector<double> v;
  for (const TIndividuo& i : p) v.push_back(i.Dados.X[0]);
  return v;
}

// One worse objective settles it as false. Equal designs never set melhor, so {1, 5} does not
// dominate {1, 5}. b needs at least as many objectives as a.
bool DominaPareto(const TSolucaoItem& a, const TSolucaoItem& b) {
  bool melhor = false;
  for (int n = 0; n < a.Modelo().G.Length(); ++n) {
    if (a.Modelo().G[n] > b.Modelo().G[n]) return false;
    melhor = melhor || a.Modelo().G[n] < b.Modelo().G[n];
  }
  return melhor;
}

TDisciplina Disciplina(int nObjetivos, const char* pResolucao) {
  TSetupGlobal s;
  estudo::Item(s, "VariavelComum", "Variavel", {{"Minimo", "0"}, {"Maximo", "10"}, {"Resolucao", pResolucao}});
  for (int n = 0; n < nObjetivos; ++n) estudo::Item(s, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  TDisciplina d;
  d.AdicionarDisciplina(s);
  return d;
}

}  // namespace roteiro
