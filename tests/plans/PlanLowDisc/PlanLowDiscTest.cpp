// The low-discrepancy plan loaded from the program folder: distinct grid points in the order of
// the Sobol sequence, and a bounded search when the grid cannot give them all.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "plans/PlanLowDisc/clPlanLowDisc.h"
#include "tests/plans/support/PlanoTeste.h"

using planoteste::TPlano;
using planoteste::TVariavel;

TEST(PlanLowDisc, SnapsTheSequenceToTheGridInItsOrder) {
  const struct {
    const char* caso;
    int nPontos;
    TVariavel variavel;
    std::vector<double> esperados;
  } casos[] = {
      // Sequence values 0.5, 0.75, 0.25, 0.375, 0.875, 0.625 on 11 levels.
      {"eleven levels", 6, {"VariavelComum", 0, 10, 1}, {5, 8, 2, 4, 9, 6}},
      {"three levels", 3, {"VariavelRelativa", 0, 1, 0.5}, {0.5, 1, 0}},
      // 0.75 falls on the grid point of 0.5 and is passed over.
      {"two levels", 2, {"VariavelComum", 0, 1, 1}, {1, 0}},
      // Round(1 / 0.6) + 1 = 3 levels; the last one is held to the maximum.
      {"a range that is not a whole number of steps", 3, {"VariavelComum", 0, 1, 0.6}, {0.6, 1, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TPlano plano("PlanLowDisc");
    EXPECT_EQ(planoteste::Primeiras(plano.Gerar(plano.Estudo(c.nPontos, {c.variavel}))), c.esperados);
  }
}

TEST(PlanLowDisc, GivesTheWholeGridAndTheSamePointsEveryTime) {
  TPlano plano("PlanLowDisc");
  const TSetupGlobal estudo = plano.Estudo(
      60, {{"VariavelComum", 0, 4, 1}, {"VariavelRelativa", 0, 1, 0.5}, {"VariavelComum", -2, 2, 1}, {"VariavelComum", 0, 0, 1}});
  const auto primeira = planoteste::Entradas(plano.Gerar(estudo));
  EXPECT_EQ(primeira.size(), 60u);
  EXPECT_EQ(std::set<std::vector<double>>(primeira.begin(), primeira.end()).size(), 60u);
  EXPECT_EQ(planoteste::Entradas(plano.Gerar(estudo)), primeira);
}

TEST(PlanLowDisc, StopsSearchingWhenTheGridRunsOutAndSaysHowManyItFound) {
  const struct {
    const char* caso;
    int nPontos;
    std::vector<TVariavel> variaveis;
    std::size_t encontrados;
  } casos[] = {
      // Explicit limits are not checked against the grid.
      {"more points than the grid holds", 7, {{"", 0, 1, 0.5}, {"", 0, 1, 1}}, 6},
      // Four decimal places reach at most 10001 positions of a variable.
      {"more levels than four decimals reach", 10005, {{"", 0, 20000, 1}}, 10001},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TPlano plano("PlanLowDisc");
    const auto pontos = planoteste::Entradas(plano.GerarIsolados(c.nPontos, c.variaveis));
    EXPECT_EQ(pontos.size(), c.encontrados);
    EXPECT_EQ(std::set<std::vector<double>>(pontos.begin(), pontos.end()).size(), c.encontrados);
    EXPECT_EQ(plano.log.back(), "DOE foi capaz de gerar apenas " + std::to_string(c.encontrados) + " pontos (PlanLowDisc)");
  }
}

TEST(PlanLowDisc, GivesUpOnlyAfterALongSearchWithoutANewPoint) {
  using PlanLowDisc::BuscaEsgotada;
  EXPECT_FALSE(BuscaEsgotada(1 << 19, 1));
  EXPECT_TRUE(BuscaEsgotada(1 << 20, 1));
  EXPECT_FALSE(BuscaEsgotada(8 << 20, 1 << 20));
  EXPECT_TRUE(BuscaEsgotada((8 << 20) + 1, 1 << 20));
}

TEST(PlanLowDisc, RefusesMoreVariablesThanTheTableHas) {
  TPlano plano("PlanLowDisc");
  const std::vector<TVariavel> variaveis(21202, TVariavel{"VariavelComum", 0, 1, 0});
  const TSetupGlobal estudo = plano.Estudo(2, variaveis);
  const TVetorStr mensagens = plano.Doe().VerificarViabilidade(TPlano::ItemDoPlano(estudo), estudo);
  ASSERT_EQ(mensagens.Length(), 2);
  EXPECT_EQ(mensagens[0], "O número de variáveis é maior do que o permitido pelo PlanLowDisc");
  EXPECT_EQ(mensagens[1],
            "O número de pontos solicitados ao PlanLowDisc é maior do que o número de combinações existentes no "
            "espaço de variáveis");
  // A generation with such limits has no sequence to draw from and makes no design.
  EXPECT_TRUE(plano.GerarIsolados(1, variaveis).Empty());
}
