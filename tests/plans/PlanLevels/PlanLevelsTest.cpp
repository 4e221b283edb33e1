// The level plan loaded from the program folder: the numbers of levels it chooses and the order
// in which it enumerates their combinations.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/plans/support/PlanoTeste.h"

using planoteste::TPlano;
using planoteste::TVariavel;

namespace {
using Pontos = std::vector<std::vector<double>>;
const double t = 10.0 / 3;
}  // namespace

TEST(PlanLevels, EnumeratesTheCombinationsOfTheChosenLevels) {
  const struct {
    const char* caso;
    int nPontos;
    std::vector<TVariavel> variaveis;
    Pontos esperados;
  } casos[] = {
      // 3 x 3 levels give 9; one more level for either gives 12, and the first wins.
      {"two variables, ten points",
       10,
       {{"VariavelComum", 0, 10, 1}, {"VariavelComum", 0, 10, 1}},
       {{0, 0}, {t, 0}, {2 * t, 0}, {10, 0}, {0, 5}, {t, 5}, {2 * t, 5}, {10, 5}, {0, 10}, {t, 10}}},
      {"levels 2, 2 and 1",
       4,
       {{"VariavelComum", 0, 1, 0.5}, {"VariavelComum", 0, 1, 0.5}, {"VariavelComum", 0, 1, 0.5}},
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
      {"a variable of one value",
       3,
       {{"VariavelComum", 2, 2, 1}, {"VariavelRelativa", 0, 4, 2}},
       {{2, 0}, {2, 2}, {2, 4}}},
      // The levels are spread over the limits, whatever the resolution (0 gives one level).
      {"levels not on the resolution's grid", 3, {{"VariavelComum", 0, 1, 0.3}, {"VariavelComum", 7, 9, 0}},
       {{0, 7}, {0.5, 7}, {1, 7}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TPlano plano("PlanLevels");
    const Pontos obtidos = planoteste::Entradas(plano.Gerar(plano.Estudo(c.nPontos, c.variaveis)));
    ASSERT_EQ(obtidos.size(), c.esperados.size());
    for (std::size_t i = 0; i < obtidos.size(); ++i)
      for (std::size_t j = 0; j < obtidos[i].size(); ++j) EXPECT_DOUBLE_EQ(obtidos[i][j], c.esperados[i][j]) << i;
  }
}

TEST(PlanLevels, GivesEveryGridPointOnceWhenAskedForAll) {
  TPlano plano("PlanLevels");
  const std::vector<TVariavel> variaveis = {
      {"VariavelComum", 0, 4, 1}, {"VariavelComum", 0, 1, 1}, {"VariavelRelativa", -1, 1, 1}};
  const Pontos pontos = planoteste::Entradas(plano.Gerar(plano.Estudo(30, variaveis)));
  EXPECT_EQ(pontos.size(), 30u);
  EXPECT_EQ(std::set<std::vector<double>>(pontos.begin(), pontos.end()).size(), 30u);
}

TEST(PlanLevels, RepeatsTheCombinationsBeyondTheGrid) {
  // Explicit limits are not checked: two grid points asked for five times over.
  TPlano plano("PlanLevels");
  EXPECT_EQ(planoteste::Primeiras(plano.GerarIsolados(5, {{"", 0, 1, 1}})), (std::vector<double>{0, 1, 0, 1, 0}));
  EXPECT_EQ(plano.log.back(), "DOE finalizou a geração de 5 pontos (PlanLevels)");
}
