#pragma once
// The hybrid genetic engine: a real-coded genetic algorithm for one or several objectives on the
// generation driver. Each generation it picks parents by tournaments of two, crosses every
// variable by bounded simulated binary crossover (distribution index 20), mutates by a bounded
// polynomial step, puts the children on the variables' grids, evaluates parents and children
// in one batch and reduces the union back to the population size, keeping the best ranks and,
// within the first rank, the least crowded designs and the best design of every objective.
//
// The single- and multi-objective variants differ only in what they plug into the three events
// below (mutation and the crossover of parents within one grid step of each other).

#include <cstdint>
#include <vector>

#include "optimisers/genetic/clOptBaseGenetico.h"

namespace SeekHybrid {

class THDGA : public TOptBaseGenetico {
  ORV_CLASSE(THDGA)
  using EOnMutacao = TEvento<void(const TIndividuo& pIndividuo, TPopulacao& pMutantes)>;
  using EOnCruzamento_X_Unique = TEvento<double(int pNumX, double pValor, double pNiC)>;
  using EOnCruzamento_V_Unique = TEvento<double(int pNumX, double pValor, double pNiC)>;

  THDGA();

  // Appends one child's mutants to pMutantes: none, one or more. The child may be an element of
  // pMutantes, so it is read before anything is appended (an append may move the block).
  EOnMutacao fOnMutacao;
  // A child's value of common (relative) variable pNumX when both parents lie within one grid
  // step of each other on it; pNiC is the crossover's distribution index.
  EOnCruzamento_X_Unique fOnCruzamento_X_Unique;
  EOnCruzamento_V_Unique fOnCruzamento_V_Unique;

  void Iniciar();
  void ReIniciar();
  void Finalizar();
  TPopulacao GerarPopulacaoInicial(int Tamanho);
  TPopulacao GerarNovaGeracao(const TPopulacao& Matriz);
  // The mating pool: the winners of tournaments of two among the distinct parents.
  TPopulacao SelecionarPais(const TPopulacao& pPopulacao);
  // Crossover of the pool, then mutation.
  TPopulacao GerarFilhos(const TPopulacao& pPais);
  // Two children.
  TPopulacao Cruzamento(const TIndividuo& pPai1, const TIndividuo& pPai2);
  // The bounded polynomial step of a value in [pMinimo, pMaximo]; a step smaller than the
  // resolution becomes one grid step in its direction.
  double Perturbar(double pValor, double pMinimo, double pMaximo, double pResolucao, double pIndice);
  double PerturbarX(int nVariavel, double pValor, double pIndice);
  double PerturbarV(int nVariavel, double pValor, double pIndice);
  // Ranks, distances and marks of a copy of the population.
  TPopulacao AvaliarPopulacao(const TPopulacao& pPopulacao);
  // The dominated individual farthest from the front; when all are of rank 1, the most crowded
  // one that is not the best of an objective.
  int IndicePior(const TPopulacao& pPopulacao);
  // IndicePior of the population {a, b}, without building it.
  static int IndicePiorDoPar(const TIndividuo& a, const TIndividuo& b);
  // What IndicePior reads of an individual.
  struct TMarcas {
    std::int32_t Rank;
    double Delta;
    std::int32_t CrowIndex;
  };
  // IndicePiorDoPar of two individuals with these marks.
  static int IndicePiorDoPar(const TMarcas& a, const TMarcas& b);
  // The elitist reduction to nTamanho individuals (fewer when there are fewer distinct ones).
  TPopulacao ReduzirPopulacao(const TPopulacao& pPopulacao, int nTamanho);
  // The reduction with one objective of evaluated designs no two of which are equal: the same
  // individuals as ReduzirPopulacao of their population, but only those kept are built.
  TPopulacao ReduzirProjetosUmObjetivo(TVetorSolucaoItem pProjetos, int nTamanho);

 protected:
  // Replaces each value of the design, drawn with probability pProbabilidade, by a polynomial
  // step of distribution index IndiceDistribuicaoMutacao; true when some value was drawn.
  bool MutarValores(TSolucaoItem& pDados, double pProbabilidade);

 private:
  void Avaliar(TPopulacao& pPopulacao, bool pContarRanks);
  // Cruzamento's two children, appended to pFilhos without a population of their own.
  void AcrescentarCruzamento(TPopulacao& pFilhos, const TIndividuo& pPai1, const TIndividuo& pPai2);
  // The reduction; pDistintos when no two individuals are known to be equal designs, so the
  // repeats need not be sought again.
  TPopulacao Reduzir(TPopulacao pPopulacao, int nTamanho, bool pDistintos);
  // True when both hold the same number of designs with exactly the same inputs, in order.
  static bool MesmasEntradas(const TVetorSolucaoItem& a, const TVetorSolucaoItem& b);
  // The removals of the reduction that need no evaluation between them, made in place.
  void ReduzirUmObjetivo(TPopulacao& pPopulacao, int nTamanho);

  void RemoverDominados(TPopulacao& pPopulacao, int nTamanho);
  static void ManterNaoRemovidos(TPopulacao& pPopulacao, const std::vector<char>& pRemovido);
  // The crossover of the common (pRelativas false) or the relative variables.
  void CruzarVariaveis(const TVetor& pPai1, const TVetor& pPai2, TVetor& pFilho1, TVetor& pFilho2, bool pRelativas,
                       const EOnCruzamento_X_Unique& pUnico);
};

// The distribution index of the crossover.
inline constexpr double kIndiceCruzamento = 20;

}  // namespace SeekHybrid
