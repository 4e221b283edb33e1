#pragma once
// The non-dominated sorting genetic engine: a real-coded elitist genetic algorithm on the
// generation driver. Parents and children are pooled, ranked by dominance count through the
// caller's dominance, given a crowding distance and sorted, and the best TamanhoPopulacao of the
// pool form the next generation. It breeds by tournaments of two on rank and crowding,
// simulated binary crossover with distribution index 20 and a polynomial mutation whose step is
// added to the value without scaling.

#include "optimisers/genetic/clOptBaseGenetico.h"

namespace SeekRankGen {

class TNSGA2 : public TOptBaseGenetico {
  ORV_CLASSE(TNSGA2)
  TNSGA2();

  void Iniciar();
  void ReIniciar();
  void Finalizar();
  TPopulacao GerarPopulacaoInicial(int Tamanho);
  TPopulacao GerarNovaGeracao(const TPopulacao& Matriz);
  // The mating pool: Trunc(N / 2) distinct winners of tournaments of two on rank and crowding.
  TPopulacao SelecionarPorTorneio(const TPopulacao& pPopulacao);
  // Two children of two different parents of the pool.
  TPopulacao CruzamentoSBX(const TPopulacao& pPais);
  // 2 x TamanhoPopulacao children of the pool, mutated, each held to its variables' ranges.
  TPopulacao GerarDescendentes(const TPopulacao& pPais);
  TIndividuo MutacaoPolinomial(const TIndividuo& pIndividuo);
  // A copy whose Delta is each individual's crowding distance (+infinity for the best rank-1
  // individual of each objective).
  TPopulacao CalcularCrowding(const TPopulacao& pPopulacao);
  // Ranked, crowded, sorted by rank and then by crowding distance (largest first), and cut to
  // TamanhoPopulacao.
  TPopulacao SelecionarSobreviventes(const TPopulacao& pPopulacao);

 private:
  void ManterNasFaixas(TSolucaoItem& pDados) const;
};

// The distribution index of the crossover.
inline constexpr double kIndiceCruzamento = 20;

}  // namespace SeekRankGen
