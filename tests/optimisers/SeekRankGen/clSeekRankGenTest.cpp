// The non-dominated sorting engine's tournament, operators, crowding and survivors on small
// populations.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/Random.h"
#include "optimisers/SeekRankGen/clSeekRankGen.h"
#include "tests/optimisers/core/EstudoTeste.h"
#include "tests/optimisers/genetic/PopulacaoTeste.h"

namespace {

using SeekRankGen::TNSGA2;

// An engine on a study of one common variable pMinimo..pMaximo and two objectives to minimise,
// with Pareto dominance.
struct TMotor : TNSGA2 {
  explicit TMotor(int pTamanho, const char* pMinimo = "0", const char* pMaximo = "10", const char* pResolucao = "0.1") {
    TSetupGlobal s;
    estudo::Item(s, "VariavelComum", "Variavel", {{"Minimo", pMinimo}, {"Maximo", pMaximo}, {"Resolucao", pResolucao}});
    for (int n = 0; n < 2; ++n) estudo::Item(s, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
    disciplina.AdicionarDisciplina(s);
    TamanhoPopulacao = pTamanho;
    AdicionarDisciplina(disciplina);
    fOnA_Domina_B = roteiro::DominaPareto;
  }
  TDisciplina disciplina;
};

using roteiro::Individuo;
using roteiro::Valores;

// n designs on the front f2 = 10 - f1, x = f1.
TPopulacao Frente(int n) {
  TPopulacao p;
  for (int i = 0; i < n; ++i) p.Append(Individuo(i, {static_cast<double>(i), 10.0 - i}));
  return p;
}

}  // namespace

TEST(Nsga2Engine, TheTournamentTakesHalfThePopulationEachOnce) {
  RandSeed(1);
  for (const auto& [n, pool] : {std::pair{20, 10}, std::pair{5, 2}, std::pair{1, 0}}) {
    TMotor motor(n);
    const std::vector<double> escolhidos = Valores(motor.SelecionarPorTorneio(Frente(n)));
    EXPECT_EQ(static_cast<int>(escolhidos.size()), pool) << n;
    EXPECT_EQ(std::set<double>(escolhidos.begin(), escolhidos.end()).size(), escolhidos.size()) << n;
  }
}

// Two candidates: the lower rank wins; on equal rank the larger crowding distance; on equal
// rank and distance the second drawn (replayed from the same seed).
TEST(Nsga2Engine, TheTournamentWinnerHasTheLowerRankThenTheLargerDistance) {
  TMotor motor(2);
  EXPECT_EQ(Valores(motor.SelecionarPorTorneio(TPopulacao{Individuo(0, {1, 1}), Individuo(1, {2, 2})})),
            std::vector<double>{0});
  EXPECT_EQ(Valores(motor.SelecionarPorTorneio(TPopulacao{Individuo(0, {2, 2}), Individuo(1, {1, 1})})),
            std::vector<double>{1});
  // Two of rank 1, each the best of an objective (distance +infinity): the second drawn wins.
  for (std::uint64_t semente = 1; semente <= 10; ++semente) {
    RandSeed(semente);
    const int primeiro = Random(2);
    RandSeed(semente);
    EXPECT_EQ(Valores(motor.SelecionarPorTorneio(TPopulacao{Individuo(0, {0, 1}), Individuo(1, {1, 0})})),
              std::vector<double>{1.0 - primeiro})
        << semente;
  }
}

TEST(Nsga2Engine, TheCrossoverSpreadsTwoChildrenAroundTheirParents) {
  RandSeed(6);
  TMotor motor(4);
  const TPopulacao pais{Individuo(2, {1, 1}), Individuo(6, {2, 2})};
  for (TIndividuo& pai : pais) pai.Dados.Tag = "plano";
  motor.ProbCruzamento = 0;
  for (const TIndividuo& filho : motor.CruzamentoSBX(pais)) {
    EXPECT_EQ(filho.Dados.Tag, "plano");  // exact copies, results and tag too
    EXPECT_EQ(filho.Dados.Modelo().G.Length(), 2);
  }
  motor.ProbCruzamento = 1;
  for (int k = 0; k < 50; ++k) {
    const TPopulacao filhos = motor.CruzamentoSBX(pais);
    ASSERT_EQ(filhos.Length(), 2);
    EXPECT_NEAR(filhos[0].Dados.X[0] + filhos[1].Dados.X[0], 8, 1e-12);
    EXPECT_EQ(filhos[0].Dados.Tag, "seekRankGen");
  }
  EXPECT_TRUE(motor.CruzamentoSBX(TPopulacao{Individuo(2, {1, 1})}).Empty());  // no second parent
}

// Each variable's two values go to either child, so a child combines parent 1's side on one
// variable with parent 2's side on another: that is what lets the crossover gather the good
// values of two parents.
TEST(Nsga2Engine, TheCrossoverMixesTheParentsSidesAcrossVariables) {
  RandSeed(3);
  TMotor motor(4);
  TPopulacao pais{Individuo(0, {1, 1}), Individuo(10, {2, 2})};
  pais[0].Dados.X = TVetor{0, 0};
  pais[1].Dados.X = TVetor{10, 10};
  motor.ProbCruzamento = 1;
  int misturados = 0;
  for (int k = 0; k < 50; ++k)
    for (const TIndividuo& filho : motor.CruzamentoSBX(pais)) misturados += (filho.Dados.X[0] < 5) != (filho.Dados.X[1] < 5);
  EXPECT_GT(misturados, 25);  // about half of the 100 children
  EXPECT_LT(misturados, 75);
}

// Of a design of many values, the mutation steps one value on average, not every one.
TEST(Nsga2Engine, TheMutationStepsAboutOneValueOfADesign) {
  RandSeed(9);
  TMotor motor(10);
  motor.IndiceDistribuicaoMutacao = 20;
  TIndividuo pai = Individuo(5, {1, 1});
  pai.Dados.X = TVetor();
  for (int i = 0; i < 30; ++i) pai.Dados.X.Append(5);
  int mudados = 0;
  for (int k = 0; k < 200; ++k) {
    const TIndividuo mutante = motor.MutacaoPolinomial(pai);
    for (double x : mutante.Dados.X) mudados += x != 5;
    EXPECT_EQ(mutante.Dados.Tag, "seekRankGen");
  }
  EXPECT_NEAR(mudados / 200.0, 1, 0.25);
}

// The step lies in (-1, 1) whatever the variable's range, and is added as it is; the children of
// a generation are then held to the range.
TEST(Nsga2Engine, TheMutationStepIgnoresTheRangeAndChildrenStayInsideIt) {
  RandSeed(8);
  TMotor motor(10, "0", "100000");
  motor.IndiceDistribuicaoMutacao = 20;
  std::set<double> passos;
  for (int k = 0; k < 100; ++k) {
    const double passo = motor.MutacaoPolinomial(Individuo(1000, {})).Dados.X[0] - 1000;
    EXPECT_GT(passo, -1);
    EXPECT_LT(passo, 1);
    passos.insert(passo);
  }
  EXPECT_GT(passos.size(), 90u);

  TMotor estreito(10, "0", "1");
  estreito.ProbCruzamento = 1;
  estreito.ProbMutacao = 1;
  estreito.IndiceDistribuicaoMutacao = 0;  // steps of any size up to 1
  const TPopulacao filhos = estreito.GerarDescendentes(TPopulacao{Individuo(0, {}), Individuo(1, {})});
  ASSERT_EQ(filhos.Length(), 20);
  int nasBordas = 0;
  for (const TIndividuo& filho : filhos) {
    EXPECT_GE(filho.Dados.X[0], 0);
    EXPECT_LE(filho.Dados.X[0], 1);
    nasBordas += filho.Dados.X[0] == 0 || filho.Dados.X[0] == 1;
  }
  EXPECT_GT(nasBordas, 0);
}

// Rank first; within a rank the larger crowding distance first, the best of each objective
// (+infinity) before the others; equal keys keep their order. The cut keeps the first ones.
TEST(Nsga2Engine, SurvivorsAreSortedByRankAndCrowding) {
  TMotor motor(6);
  const TPopulacao uniao{Individuo(1, {1, 1}),     Individuo(2, {0.25, 0.5}), Individuo(3, {0, 1}),
                         Individuo(4, {0.5, 0.25}), Individuo(5, {0.6, 0.6}),  Individuo(6, {1, 0})};
  const TPopulacao todos = motor.SelecionarSobreviventes(uniao);
  EXPECT_EQ(Valores(todos), (std::vector<double>{3, 6, 2, 4, 5, 1}));
  EXPECT_EQ(todos[0].Delta, INFINITY);
  EXPECT_NEAR(todos[2].Delta, 1.25, 1e-12);
  EXPECT_EQ(todos[4].Rank, 3);
  motor.TamanhoPopulacao = 3;
  EXPECT_EQ(Valores(motor.SelecionarSobreviventes(uniao)), (std::vector<double>{3, 6, 2}));
  motor.TamanhoPopulacao = 20;
  EXPECT_EQ(motor.SelecionarSobreviventes(uniao).Length(), 6);
}

// Three designs cannot make a population of six distinct ones: breeding stops after
// MaxNTryingNewGeneration cycles, the last keeping its repeats, with a log line. A stop asked
// from outside ends it after the cycle in progress, and the union is not evaluated.
TEST(Nsga2Engine, BreedingIsBoundedAndStopsWhenAskedFromOutside) {
  RandSeed(12);
  for (const bool parar : {false, true}) {
    TMotor motor(6, "0", "2", "1");
    motor.MaxNTryingNewGeneration = 5;
    motor.ProbCruzamento = 0.9;
    motor.ProbMutacao = 1;
    motor.IndiceDistribuicaoMutacao = 20;
    int ciclos = 0, lotes = 0;
    std::vector<std::string> log;
    motor.fOnAjustarResolucaoVariaveis = [&](const TVetorSolucaoItem& s) {
      ++ciclos;
      return motor.disciplina.AjustaEntradasResolucao(s);
    };
    motor.fOnChecaPararExterno = [&] { return parar && ciclos >= 1; };
    motor.fOnAnalisarPontos = [&](const TVetorSolucaoItem& s) {
      ++lotes;
      TVetorSolucaoItem avaliados;
      CopiarVetorSolucaoItem(avaliados, s);
      for (TSolucaoItem& item : avaliados) item.Modelo().G = TVetor{item.X[0], 2 - item.X[0]};
      return avaliados;
    };
    motor.fOnAtualizarLog = [&](const std::string& t) { log.push_back(t); };
    const TPopulacao pais{Individuo(0, {0, 2}), Individuo(1, {1, 1}), Individuo(2, {2, 0}), Individuo(1, {1, 1})};
    const TPopulacao nova = motor.GerarNovaGeracao(pais);
    EXPECT_EQ(ciclos, parar ? 1 : 5);
    EXPECT_EQ(lotes, parar ? 0 : 1);
    EXPECT_EQ(log, parar ? std::vector<std::string>{}
                         : std::vector<std::string>{"seekRankGen interrompeu geração de filhos únicos após 5 tentativas"});
    if (!parar) {
      EXPECT_EQ(nova.Length(), 6);
    }
  }
}
