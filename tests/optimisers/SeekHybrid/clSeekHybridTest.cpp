// The hybrid engine's operators and reduction on small populations.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Random.h"
#include "optimisers/SeekHybrid/clSeekHybrid_Mono.h"
#include "optimisers/SeekHybrid/clSeekHybrid_Multi.h"
#include "tests/optimisers/genetic/PopulacaoTeste.h"

namespace {

using roteiro::Individuo;
using roteiro::Valores;

// An engine of either variant on a study of one variable 0..10 (step pResolucao) and
// nObjetivos objectives to minimise, with Pareto dominance.
template <class Variante>
struct TMotor : Variante {
  TMotor(int nObjetivos, const char* pResolucao = "0.1") {
    this->AdicionarDisciplina(roteiro::Disciplina(nObjetivos, pResolucao));
    this->fOnA_Domina_B = roteiro::DominaPareto;
  }
};

}  // namespace

// The worst is the dominated individual farthest from the front (ties: the earlier); when all
// have rank 1, the most crowded one without a best-of-objective mark. So in a tournament of two
// of equal standing the second drawn wins.
TEST(HybridEngine, TheWorstIsTheFarthestDominatedOrTheMostCrowded) {
  struct Caso {
    const char* nome;
    TPopulacao p;
    int pior;
  };
  const double inf = INFINITY;
  const Caso casos[] = {
      {"larger rank", TPopulacao{Individuo(0, {}, 2, 1), Individuo(1, {}, 3, 0.1), Individuo(2, {}, 1, 5)}, 1},
      {"farthest from the front", TPopulacao{Individuo(0, {}, 2, 1), Individuo(1, {}, 2, 3), Individuo(2, {}, 2, 2)}, 1},
      {"one objective, equal ranks", TPopulacao{Individuo(0, {}, 2, inf, 1), Individuo(1, {}, 2, inf, 1)}, 0},
      {"one objective, all rank 1", TPopulacao{Individuo(0, {}, 1, inf, 1), Individuo(1, {}, 1, inf, 1)}, 0},
      {"best of an objective kept", TPopulacao{Individuo(0, {}, 1, 0.1, 0), Individuo(1, {}, 1, 0.9, 1)}, 1},
      {"most crowded", TPopulacao{Individuo(0, {}, 1, 0.5, 1), Individuo(1, {}, 1, 0.2, 1), Individuo(2, {}, 1, 0.1, 0)}, 1},
      {"equal spacing", TPopulacao{Individuo(0, {}, 1, 0.5, 1), Individuo(1, {}, 1, 0.5, 1)}, 0},
      {"every one a best", TPopulacao{Individuo(0, {}, 1, 0.5, 0), Individuo(1, {}, 1, 0.2, 0)}, 1},
  };
  TMotor<SeekHybrid::THDGA_Multi> motor(2);
  for (const Caso& c : casos) EXPECT_EQ(motor.IndicePior(c.p), c.pior) << c.nome;
}

TEST(HybridEngine, TheReductionKeepsTheBestOfEveryObjective) {
  // Six designs on a front (all rank 1) and one dominated: the dominated one goes first, then
  // the most crowded, never the best of an objective.
  TMotor<SeekHybrid::THDGA_Multi> multi(2);
  TPopulacao frente{Individuo(1, {0.5, 0.5}), Individuo(2, {0, 1}),     Individuo(3, {0.45, 0.55}),
                    Individuo(4, {0.9, 0.9}), Individuo(5, {1, 0}),     Individuo(6, {0.55, 0.45}),
                    Individuo(7, {0.2, 0.8})};
  EXPECT_EQ(Valores(multi.ReduzirPopulacao(frente, 6)), (std::vector<double>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(Valores(multi.ReduzirPopulacao(frente, 2)), (std::vector<double>{2, 5}));
  for (const TIndividuo& i : multi.ReduzirPopulacao(frente, 4)) EXPECT_EQ(i.Rank, 1);

  // One objective, all equal: the first goes first. Repeated designs count once.
  TMotor<SeekHybrid::THDGA_Mono> mono(1);
  TPopulacao iguais{Individuo(1, {3}), Individuo(2, {3}), Individuo(1, {3}), Individuo(3, {3})};
  EXPECT_EQ(Valores(mono.ReduzirPopulacao(iguais, 2)), (std::vector<double>{2, 3}));
  EXPECT_EQ(Valores(mono.ReduzirPopulacao(iguais, 5)), (std::vector<double>{1, 2, 3}));
}

// With one objective, evaluated designs no two of which are equal are reduced to the same
// individuals, marks and order as their population is, for every size asked (ties of value
// included: the first ones by position go first).
TEST(HybridEngine, TheOneObjectiveReductionOfDesignsEqualsThatOfTheirPopulation) {
  TMotor<SeekHybrid::THDGA_Mono> mono(1);
  const TPopulacao p{Individuo(1, {5}), Individuo(2, {3}), Individuo(3, {5}), Individuo(4, {1}),
                     Individuo(5, {3}), Individuo(6, {9}), Individuo(7, {5})};
  for (int tamanho : {0, 1, 3, 4, 6, 7, 10}) {
    const TPopulacao esperada = mono.ReduzirPopulacao(p, tamanho);
    const TPopulacao reduzida = mono.ReduzirProjetosUmObjetivo(PopulacaoToVetorSolucaoItem(p), tamanho);
    ASSERT_EQ(Valores(reduzida), Valores(esperada)) << tamanho;
    for (int i = 0; i < esperada.Length(); ++i) {
      EXPECT_EQ(reduzida[i].Rank, esperada[i].Rank) << tamanho << " " << i;
      EXPECT_EQ(reduzida[i].Delta, esperada[i].Delta) << tamanho << " " << i;
      EXPECT_EQ(reduzida[i].CrowIndex, esperada[i].CrowIndex) << tamanho << " " << i;
    }
  }
}

// Parents within one step of each other on a variable: the two-objective engine gives both
// children the first parent's value, the one-objective engine a polynomial step of at least one
// grid step from it. Equal parents with no step at all take the same path.
TEST(HybridEngine, ParentsWithinOneStepOfEachOther) {
  RandSeed(3);
  TMotor<SeekHybrid::THDGA_Multi> multi(2);
  TPopulacao filhos = multi.Cruzamento(Individuo(2, {}), Individuo(2.05, {}));
  EXPECT_EQ(Valores(filhos), (std::vector<double>{2, 2}));
  EXPECT_EQ(filhos[0].Dados.Tag, "seekHybrid");

  TMotor<SeekHybrid::THDGA_Mono> mono(1);
  for (const TIndividuo& filho : mono.Cruzamento(Individuo(2, {}), Individuo(2.05, {})))
    EXPECT_GE(std::fabs(filho.Dados.X[0] - 2), 0.1 - 1e-12);

  TMotor<SeekHybrid::THDGA_Multi> semPasso(2, "0");
  EXPECT_EQ(Valores(semPasso.Cruzamento(Individuo(4, {}), Individuo(4, {}))), (std::vector<double>{4, 4}));
  // Distinct parents cross inside the range.
  for (int k = 0; k < 50; ++k)
    for (double x : Valores(mono.Cruzamento(Individuo(1, {}), Individuo(9, {})))) {
      EXPECT_GE(x, 0);
      EXPECT_LE(x, 10);
    }
}

TEST(HybridEngine, APolynomialStepBelowTheResolutionIsOneGridStep) {
  RandSeed(5);
  TMotor<SeekHybrid::THDGA_Mono> motor(1);
  for (int k = 0; k < 200; ++k) {
    double y = motor.Perturbar(5, 0, 10, 5, 20);
    EXPECT_TRUE(y == 0 || y == 10 || y == 5) << y;
    double z = motor.Perturbar(5, 0, 10, 0, 20);  // no step: the polynomial step itself
    EXPECT_GE(z, 0);
    EXPECT_LE(z, 10);
  }
  EXPECT_EQ(motor.Perturbar(3, 2, 2, 0.1, 20), 3);  // no room: unchanged
  EXPECT_TRUE(std::isfinite(motor.Perturbar(14, 0, 10, 0.1, 20)));
}

// The mutation event appends a child's mutants, however many, to the population that may hold
// the child itself: with the children kept, every child's mutants come after all the children,
// in the children's order; otherwise only the mutants, in that order.
TEST(HybridEngine, EveryMutantFollowsInItsChildsOrder) {
  struct Caso {
    int mutantes;  // a child's mutants, more than the one each the children's room is taken for
    bool manterFilhos;
  };
  const Caso casos[] = {{0, true}, {1, true}, {3, true}, {0, false}, {1, false}, {3, false}};
  const TPopulacao pais{Individuo(1, {}), Individuo(3, {}), Individuo(5, {}), Individuo(7, {}), Individuo(9, {})};
  for (const Caso& c : casos) {
    TMotor<SeekHybrid::THDGA_Mono> motor(1);
    motor.ManterFilhoPreMutacao = c.manterFilhos;
    motor.fOnMutacao = [&c](const TIndividuo& filho, TPopulacao& mutantes) {
      const TIndividuo modelo = filho;  // read before appending: the child may be in mutantes
      for (int m = 1; m <= c.mutantes; ++m) {
        TIndividuo mutante = modelo;
        mutante.Dados.X = TVetor{modelo.Dados.X[0] + 1000.0 * m};
        mutantes.Append(std::move(mutante));
      }
    };
    RandSeed(7);
    const std::vector<double> gerados = Valores(motor.GerarFilhos(pais));
    motor.fOnMutacao = [](const TIndividuo&, TPopulacao&) {};
    motor.ManterFilhoPreMutacao = true;
    RandSeed(7);
    const std::vector<double> filhos = Valores(motor.GerarFilhos(pais));  // the same children, no mutants
    ASSERT_EQ(filhos.size(), 9u);
    std::vector<double> esperados = c.manterFilhos ? filhos : std::vector<double>();
    for (double x : filhos)
      for (int m = 1; m <= c.mutantes; ++m) esperados.push_back(x + 1000.0 * m);
    EXPECT_EQ(gerados, esperados) << c.mutantes << " " << c.manterFilhos;
  }
}
