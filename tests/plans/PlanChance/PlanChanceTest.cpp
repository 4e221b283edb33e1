// The random plan loaded from the program folder: grid values drawn from the shared generator.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/Random.h"
#include "tests/plans/support/PlanoTeste.h"

using planoteste::TPlano;

TEST(PlanChance, DrawsEachCoordinateAmongItsGridPoints) {
  const struct {
    const char* caso;
    double minimo, maximo, resolucao;
    std::set<double> valores;  // the values that 400 points take
  } casos[] = {
      {"steps of a quarter", 0, 1, 0.25, {0, 0.25, 0.5, 0.75, 1}},
      {"a single value", 3, 3, 1, {3}},
      // Round(1 / 0.6) = 2 steps: the second one, 1.2, would pass the maximum and stands for it.
      {"a range that is not a whole number of steps", 0, 1, 0.6, {0, 0.6, 1}},
      {"no step", 2, 5, 0, {2}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TPlano plano("PlanChance");
    const TVetorSolucaoItem pontos = plano.Gerar(plano.Estudo(400, {{"VariavelComum", c.minimo, c.maximo, c.resolucao}}));
    ASSERT_EQ(pontos.Length(), 400);
    const std::vector<double> primeiras = planoteste::Primeiras(pontos);
    EXPECT_EQ(std::set<double>(primeiras.begin(), primeiras.end()), c.valores);
  }
}

TEST(PlanChance, MakesOneDrawPerCoordinateInOrderAndNeverSeeds) {
  TPlano plano("PlanChance");
  const std::vector<planoteste::TVariavel> variaveis = {{"VariavelComum", 0, 10, 1}, {"VariavelRelativa", 0, 2, 1}};
  const TSetupGlobal estudo = plano.Estudo(6, variaveis);
  RandSeed(11);
  std::vector<std::vector<double>> esperados;
  for (int p = 0; p < 6; ++p) {
    const double x = Random(11);
    esperados.push_back({x, double(Random(3))});
  }
  RandSeed(11);
  EXPECT_EQ(planoteste::Entradas(plano.Gerar(estudo)), esperados);
  // The next generation goes on with the shared sequence; the same state gives the same points.
  const auto segunda = planoteste::Entradas(plano.Gerar(estudo));
  EXPECT_NE(segunda, esperados);
  RandSeed(11);
  EXPECT_EQ(planoteste::Entradas(plano.Gerar(estudo)), esperados);
}
