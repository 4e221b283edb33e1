#pragma once
// The multi-objective genetic engine: a binary-coded genetic algorithm with Pareto ranking by
// dominance count and constraint handling, on the generation driver. Each generation is bred in
// steady state: pairs of parents are drawn by a roulette wheel on rank, every variable is
// encoded as a bit string on its grid, crossed at one point and mutated bit by bit, and each of
// the two children is evaluated alone and replaces the worst member of the population when it
// is not worse. During a generation the engine ranks by its own dominance test, which puts
// feasibility first and compares infeasible designs by their infeasibility level; the ranks a
// generation ends with are those of the caller's dominance.

#include <array>
#include <cstdint>

#include "optimisers/genetic/clOptBaseGenetico.h"

namespace SeekParetoGen {

// How parents are drawn: uniformly, or by the roulette wheel on rank.
enum TSort : std::uint8_t { stUniform, stRoulette };
// Which member a child replaces: the worst, or the one most like it.
enum TChildReplac : std::uint8_t { crTheWorst, crMostSimilar };

// True with probability p: always when p >= 1, never when p <= 0. It draws from the shared
// generator, which the run seeds once: seeding from the clock before every draw would give the
// same answer to every draw made within one clock tick, turning the bit mutation of a whole
// child into all or nothing.
bool Sortear(double p);

class TMOGA : public TOptBaseGenetico {
  ORV_CLASSE(TMOGA)
  // One bit per element, the most significant first; a variable of chromosome length L uses
  // the first L elements.
  using TCromossomo = std::array<bool, 256>;
  using TXIntArray = TVetorInt;
  struct TAmbiente {
    TXIntArray XChromLength;  // the chromosome length of each common variable
    TXIntArray VChromLength;  // the same for each relative variable
    TChildReplac ChildReplacement = crTheWorst;
    TSort Sort = stRoulette;
    // The weights of the similarity of inputs X, inputs V, objectives and constraints
    // (crMostSimilar).
    double wX = 0, wV = 0, wF = 0, wG = 0;
    double EqualityTol = 0;  // an infeasibility level below it counts as feasible
  };

  TMOGA();

  // Fixed at construction; nothing in the workbench changes it (it holds no settings).
  TAmbiente Ambiente;

  TPopulacao GerarPopulacaoInicialMOGA(int Tamanho);
  TPopulacao GerarNovaGeracao(const TPopulacao& pPopulacao);
  // The absolute infeasibility level of a design, as the caller measures it.
  double CalcularRestricoes(const TSolucaoItem& pSolucao);
  // 1 + the number of members of pPopulacao (other than the one at ExceptIndiv) that beat
  // Indiv2Test by the engine's constrained dominance.
  int CalcularRank(const TIndividuo& Indiv2Test, int ExceptIndiv, const TPopulacao& pPopulacao);
  // The child evaluated alone, with its infeasibility level and its rank against pPopulacao.
  TIndividuo AnalisarIndividuo(const TIndividuo& Individuo, const TPopulacao& pPopulacao);
  TPopulacao CalcularRestricoesPopulacao(const TPopulacao& pPopulacao);
  TPopulacao CalcularRanksPopulacao(const TPopulacao& pPopulacao);
  void Iniciar();
  void ReIniciar();
  void Finalizar();
  void DefiniConfig();
  void CalculaTamanhoCromossomos();
  // One variable's one-point crossover with bit mutation: two children of two parents' values.
  void CruzamentoX(double xPar1, double xPar2, double& xChild1, double& xChild2, int n);
  void CruzamentoV(double xPar1, double xPar2, double& xChild1, double& xChild2, int n);
  TCromossomo CodificaX(double x, int n);
  TCromossomo CodificaV(double x, int n);
  // Always a point of the variable's grid.
  double DeCodificaX(const TCromossomo& Cromo, int n);
  double DeCodificaV(const TCromossomo& Cromo, int n);

 protected:
  // Puts the child in place of member pVitima of a population whose ranks are constrained ranks,
  // and corrects every rank by what the leaving member and the child change.
  void Substituir(TPopulacao& p, int pVitima, const TIndividuo& pFilho) const;

 private:
  struct TVariavel {
    TFaixa faixa;
    int bits;
  };
  // The range, step and chromosome length of common (relative) variable n.
  TVariavel VariavelX(int n) const;
  TVariavel VariavelV(int n) const;
  void Cruzar(double xPar1, double xPar2, double& xChild1, double& xChild2, const TVariavel& pVariavel);
  // The caller's dominance in the engine's form: a is nowhere worse than b (so an equal design
  // counts as dominating).
  bool DominaOuIguala(const TSolucaoItem& a, const TSolucaoItem& b) const;
  // Whether pMembro counts against pTeste in the constrained rank.
  bool Vence(const TIndividuo& pMembro, const TIndividuo& pTeste) const;
  int Selecionar(const TPopulacao& p, double pTotalRoleta);
  int Vitima(const TPopulacao& p, const TIndividuo& pFilho) const;
  int MaisSemelhante(const TPopulacao& p, const TIndividuo& pFilho) const;
};

// The chromosome length of a variable: the number of bits of its number of grid steps, 1 to 53.
int TamanhoCromossomo(double pMinimo, double pMaximo, double pResolucao);

}  // namespace SeekParetoGen
