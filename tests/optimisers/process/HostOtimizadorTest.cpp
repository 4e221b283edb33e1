// The test host's count of distinct evaluated inputs, which answers the optimisers' question of
// how many unique designs were evaluated (their stop rules and progress read it).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/optimisers/support/HostOtimizador.h"

namespace {

TVetorSolucaoItem Lote(const std::vector<std::vector<double>>& entradas) {
  TVetorSolucaoItem lote;
  for (const std::vector<double>& x : entradas) {
    TSolucaoItem s;
    for (double v : x) s.X.Append(v);
    lote.Append(s);
  }
  return lote;
}

}  // namespace

// Batches evaluated one after another and the count after each: inputs of odd and even lengths,
// inputs that differ in one value only (the first, a middle one or the last), -0 against 0, a
// NaN (equal to nothing, so new every time) and inputs that are a prefix of others.
TEST(HostOtimizador, CountsEachDistinctInputOnce) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct TCaso {
    std::vector<std::vector<double>> lote;
    int unicas;
  };
  const std::vector<TCaso> casos = {
      {{{1, 2, 3}, {1, 2, 3}, {1, 2, 4}, {0, 2, 3}}, 3},
      {{{1, 2, 3}, {1, 2}, {1, 2, 3, 0}}, 5},
      {{{0.0, 5}, {-0.0, 5}, {5, -0.0}, {5, 0.0}}, 7},
      {{{nan, 1}, {nan, 1}}, 9},
      {{{1, 2, 3, 4}, {1, 2, 9, 4}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}}, 12},
      {{{1, 2, 3}, {0.0, 5}, {5, 0.0}, {1, 2, 3, 4, 5}}, 12},
  };
  hostteste::TAvaliador host([](const TVetor& x) { return TVetor{x.Length() > 0 ? x[0] : 0}; });
  host.registrarLotes = false;
  int avaliacoes = 0;
  for (const TCaso& caso : casos) {
    host.Analisar(Lote(caso.lote));
    avaliacoes += static_cast<int>(caso.lote.size());
    EXPECT_EQ(host.Unicas(), caso.unicas);
    EXPECT_EQ(host.avaliacoes, avaliacoes);
  }
}

// Enough designs to grow the table many times over: each counted once, however often repeated.
TEST(HostOtimizador, KeepsTheCountWhileItsTableGrows) {
  hostteste::TAvaliador host([](const TVetor&) { return TVetor{0}; });
  host.registrarLotes = false;
  std::vector<std::vector<double>> entradas;
  for (int i = 0; i < 3000; ++i) entradas.push_back({i * 0.5, -i * 0.25, 1.0 * (i % 7)});
  host.Analisar(Lote(entradas));
  host.Analisar(Lote(entradas));
  EXPECT_EQ(host.Unicas(), 3000);
}
