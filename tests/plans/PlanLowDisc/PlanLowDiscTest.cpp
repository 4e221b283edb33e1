// The low-discrepancy plan loaded from the program folder: distinct grid points in the order of
// the Sobol sequence, and a bounded search when the grid cannot give them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "plans/PlanLowDisc/clPlanLowDisc.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"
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
      // 2^39 levels, the most whose level is found in whole numbers: 0.5 is level 2^38.
      {"the most levels found in whole numbers", 3, {"VariavelComum", 0, 549755813887, 1}, {274877906944, 412316860416, 137438953472}},
      // 10^12 + 1 levels: floor(5000 * (10^12 + 1) / 10000) in doubles.
      {"more levels than whole numbers serve", 3, {"VariavelComum", 0, 1e12, 1}, {5e11, 7.5e11, 2.5e11}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TPlano plano("PlanLowDisc");
    EXPECT_EQ(planoteste::Primeiras(plano.Gerar(plano.Estudo(c.nPontos, {c.variavel}))), c.esperados);
  }
}

// The plan worked out here the plain way, point by point: each sequence point held to four decimal
// places and snapped to the grid, kept when no point kept before has its levels. passados counts
// the points passed over.
std::vector<std::vector<double>> PlanoEsperado(const std::vector<TVariavel>& variaveis, int nPontos, int& passados) {
  const std::optional<std::string_view> tabela = platform::FindResource(HInstance(), "data", "JoeKuoTable");
  if (!tabela) return {};
  PlanLowDisc::TSequenciaSobol sequencia(PlanLowDisc::LerDirecoesJoeKuo(*tabela, static_cast<int>(variaveis.size())));
  std::set<std::vector<std::int64_t>> tomados;
  std::vector<std::vector<double>> pontos;
  passados = 0;
  while (pontos.size() < static_cast<std::size_t>(nPontos)) {
    const std::uint32_t* x = sequencia.Proximo();
    std::vector<std::int64_t> niveis;
    std::vector<double> valores;
    for (std::size_t i = 0; i < variaveis.size(); ++i) {
      const TVariavel& v = variaveis[i];
      const std::int64_t k = NumeroNiveisGrade(v.minimo, v.maximo, v.resolucao);
      const double u = std::nearbyint(x[i] * 10000.0 / 4294967296.0);
      niveis.push_back(std::clamp<std::int64_t>(
          static_cast<std::int64_t>(std::floor(u * static_cast<double>(k) / 10000.0)), 0, k - 1));
      valores.push_back(std::clamp(v.minimo + static_cast<double>(niveis.back()) * v.resolucao, v.minimo,
                                   std::max(v.minimo, v.maximo)));
    }
    if (tomados.insert(niveis).second) pontos.push_back(valores);
    else ++passados;
  }
  return pontos;
}

// On grids of every size: the plan keeps the points of a grid of fewer than 2^63 points by their
// number on the grid, and those of a larger grid by their levels.
TEST(PlanLowDisc, KeepsTheFirstSequencePointToFallOnEachGridPoint) {
  const struct {
    const char* caso;
    int nPontos;
    std::vector<TVariavel> variaveis;
  } casos[] = {
      {"a grid of 121 points", 100, {{"VariavelComum", 0, 10, 1}, {"VariavelComum", 0, 1, 0.1}}},
      // Four decimal places reach 10001 levels of the second variable: 20002 grid points.
      {"a grid of 2 x (2^62 + 1) points", 15000, {{"VariavelComum", 0, 1, 1}, {"VariavelComum", 0, 4.7e18, 1}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    int passados = 0;
    const std::vector<std::vector<double>> esperados = PlanoEsperado(c.variaveis, c.nPontos, passados);
    ASSERT_EQ(esperados.size(), static_cast<std::size_t>(c.nPontos));
    EXPECT_GT(passados, 0);  // the case passes points over
    TPlano plano("PlanLowDisc");
    EXPECT_EQ(planoteste::Entradas(plano.Gerar(plano.Estudo(c.nPontos, c.variaveis))), esperados);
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

// A resumed plan given the designs a stopped run evaluated compares its first designs with them
// and hands over only the designs from the first that differs from the recorded one at its place
// (TPontosPlano::Inicio before it): those are the unbroken plan's own designs from there, whatever
// the record holds. A plan whose points are its record's hands over none of them.
TEST(PlanLowDisc, AResumedPlanHandsOverOnlyTheDesignsAfterTheRecordedOnesThatAreItsOwn) {
  const struct {
    const char* grade;
    std::vector<TVariavel> variaveis;
    int nPontos;
  } grades[] = {
      {"a fine grid, few points passed over",
       {{"VariavelComum", 0, 1, 0.0001}, {"VariavelRelativa", -1, 1, 0.001}},
       400},
      // 121 grid points: most candidates land on a point taken before.
      {"a coarse grid, many points passed over", {{"VariavelComum", 0, 10, 1}, {"VariavelComum", 0, 1, 0.1}}, 100},
      // 3^40 points: more than the plan numbers, it keeps their levels.
      {"a grid too large to number", std::vector<TVariavel>(40, TVariavel{"VariavelComum", 0, 1, 0.5}), 100},
  };
  const int k = 60;  // designs the stopped run evaluated
  for (const auto& g : grades) {
    TPlano plano("PlanLowDisc");
    const TSetupGlobal estudo = plano.Estudo(g.nPontos, g.variaveis);
    const int item = TPlano::ItemDoPlano(estudo);
    plano.Doe().GerarPontos(item, estudo);
    const TPontosPlano inteiro = plano.Doe().TomarPontos();
    ASSERT_EQ(inteiro.Quantidade, static_cast<std::size_t>(g.nPontos)) << g.grade;
    const std::size_t largura = inteiro.Largura();
    // The records: the plan's first k designs, and changes of them.
    struct TRegistro {
      std::string nome;
      TPontosPlano feitos;
      int inicio;  // the designs the plan does not hand over; -1: any number up to the change
    };
    std::vector<TRegistro> registros;
    auto registro = [&](const std::string& nome, int inicio) -> double* {
      TPontosPlano feitos = inteiro;
      feitos.Quantidade = k;
      feitos.Valores.resize(k * largura);
      registros.push_back({nome, std::move(feitos), inicio});
      return registros.back().feitos.Valores.data();
    };
    registro("the plan's first designs", k);
    registro("a design the plan does not make", 17)[17 * largura] = -5;
    double* d = registro("two designs swapped", 30);
    std::swap_ranges(d + 30 * largura, d + 31 * largura, d + 31 * largura);
    registro("fewer designs", k - 1);
    registros.back().feitos.Quantidade = k - 1;
    // Whether the plan meets the repeat or its own next point first depends on the sequence: every
    // earlier design repeated at every place, so that some repeat is the point the plan passes
    // over next there (on the coarse grid before designs 48 and 58).
    for (int p = 1; p < k; ++p)
      for (int m = 0; m < p; ++m) {
        d = registro("design " + std::to_string(m + 1) + " recorded again at " + std::to_string(p + 1), -1);
        std::copy_n(d + m * largura, largura, d + p * largura);
      }
    for (const TRegistro& r : registros) {
      SCOPED_TRACE(std::string(g.grade) + ", " + r.nome);
      plano.log.clear();
      plano.Doe().SetProjetosFeitos(r.feitos);
      plano.Doe().GerarPontos(item, estudo);
      const TPontosPlano pontos = plano.Doe().TomarPontos();
      if (r.inicio >= 0) {
        EXPECT_EQ(pontos.Inicio, static_cast<std::size_t>(r.inicio));
      }
      EXPECT_LE(pontos.Inicio, r.feitos.Quantidade);
      // Its first designs are the recorded ones, and the rest are the unbroken plan's.
      ASSERT_EQ(pontos.Inicio + pontos.Quantidade, inteiro.Quantidade);
      EXPECT_TRUE(std::equal(inteiro.Valores.data(), inteiro.Valores.data() + pontos.Inicio * largura, r.feitos.Valores.data()));
      EXPECT_EQ(pontos.Valores, std::vector<double>(inteiro.Valores.begin() + static_cast<std::ptrdiff_t>(pontos.Inicio * largura),
                                                    inteiro.Valores.end()));
      EXPECT_EQ(plano.log.back(), "DOE finalizou a geração de " + std::to_string(g.nPontos) + " pontos (PlanLowDisc)");
    }
    // The recorded designs serve one generation only.
    plano.Doe().GerarPontos(item, estudo);
    EXPECT_EQ(plano.Doe().TomarPontos().Valores, inteiro.Valores) << g.grade;
  }
}
