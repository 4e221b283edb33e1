// Dominance counts from a confirmed guess: the same counts as asking every pair, with far fewer
// questions, and no counts at all when the host answers against the guess.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "optimisers/genetic/unitContagemDominancia.h"

using contagem_dominancia::ContarDominantes;
using contagem_dominancia::TPerfis;

namespace {

// The host's rule as the program's host applies it: feasible first, infeasible by level,
// feasible by Pareto dominance of the signed values.
bool DominaComoHost(const TPerfis& p, int a, int b) {
  const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
  if (p.viavel[ia] != p.viavel[ib]) return p.viavel[ia];
  if (!p.viavel[ia]) return p.nivel[ia] < p.nivel[ib];
  bool melhor = false;
  for (int j = 0; j < p.m; ++j) {
    double va = p.valores[ia * static_cast<std::size_t>(p.m) + static_cast<std::size_t>(j)];
    double vb = p.valores[ib * static_cast<std::size_t>(p.m) + static_cast<std::size_t>(j)];
    if (va > vb) return false;
    if (va < vb) melhor = true;
  }
  return melhor;
}

// n designs of m objectives whose values are drawn from `niveis` steps (few steps: many ties),
// a share of them infeasible.
TPerfis Perfis(int n, int m, int niveis, double infeasible, std::mt19937& g) {
  TPerfis p;
  p.n = n;
  p.m = m;
  std::uniform_int_distribution<int> passo(0, niveis - 1);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < m; ++j) p.valores.push_back(passo(g) / static_cast<double>(niveis));
    bool viavel = u(g) >= infeasible;
    p.viavel.push_back(viavel ? 1 : 0);
    p.nivel.push_back(viavel ? 0 : passo(g));
  }
  return p;
}

std::vector<int> TodosOsPares(int n, const std::function<bool(int, int)>& domina) {
  std::vector<int> contagem(static_cast<std::size_t>(n), 0);
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < n; ++i)
      if (i != k && domina(i, k)) ++contagem[static_cast<std::size_t>(k)];
  return contagem;
}

}  // namespace

TEST(DominanceCounts, EqualAskingEveryPairWithFewerQuestions) {
  struct TCaso {
    int n, m, niveis;
    double inviaveis;
    double maisPerguntas;  // the share of the N x (N - 1) questions asked at most
  };
  // 2 objectives on a fine grid (a front of many designs), few values (ties), one objective
  // (a chain; with few values and infeasible designs, a chain of groups), three objectives, and
  // more than 64 designs across words with infeasible ones.
  const TCaso casos[] = {{150, 2, 1000, 0, 0.25}, {150, 2, 4, 0, 0.25}, {300, 1, 100000, 0, 0.01},
                         {200, 1, 5, 0.3, 0.3},   {120, 3, 50, 0, 0.5},  {200, 2, 1000, 0.3, 0.25},
                         {1, 2, 10, 0, 0},        {1, 1, 10, 0, 0},      {0, 2, 10, 0, 0}};
  std::mt19937 g(7);
  for (const TCaso& c : casos) {
    const TPerfis p = Perfis(c.n, c.m, c.niveis, c.inviaveis, g);
    long perguntas = 0;
    std::vector<int> contagem;
    ASSERT_TRUE(ContarDominantes(p, [&](int a, int b) { ++perguntas; return DominaComoHost(p, a, b); }, contagem))
        << c.n << " designs, " << c.m << " objectives";
    EXPECT_EQ(contagem, TodosOsPares(c.n, [&](int a, int b) { return DominaComoHost(p, a, b); }));
    EXPECT_LE(perguntas, c.maisPerguntas * c.n * (c.n - 1) + 1);
  }
}

// One objective of values of both signs, both zeros (equal: neither dominates the other),
// infinities and the extremes of a double, feasible and infeasible (levels of both signs too):
// the chain's order and groups still give the counts of asking every pair.
TEST(DominanceCounts, OneObjectiveOfEverySignAndSize) {
  const double inf = std::numeric_limits<double>::infinity();
  const double valores[] = {-0.0, 0.0, -1, inf, -inf, 3, -0.0, 2.5, -1e-300, 1e300, 3, -inf, 0.0, 5e-324};
  const double niveis[] = {0, 0, 2, 0, 0, -1, 0, 0, 2, 0, 0.0, 0, 0, -0.0};
  const unsigned char viaveis[] = {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0};
  TPerfis p;
  p.n = static_cast<int>(std::size(valores));
  p.m = 1;
  p.valores.assign(std::begin(valores), std::end(valores));
  p.nivel.assign(std::begin(niveis), std::end(niveis));
  p.viavel.assign(std::begin(viaveis), std::end(viaveis));
  auto host = [&](int a, int b) { return DominaComoHost(p, a, b); };
  std::vector<int> contagem;
  ASSERT_TRUE(ContarDominantes(p, host, contagem));
  EXPECT_EQ(contagem, TodosOsPares(p.n, host));
}

// One objective whose values crowd together far from one another value: distinct values a unit
// in the last place or a few apart around 1 in shuffled order, some of them repeated, beside
// 1e300 (or -1e300), so that nearly all share the first bits in which the values differ. The
// counts are still those of asking every pair.
TEST(DominanceCounts, OneObjectiveOfValuesCrowdedTogether) {
  std::mt19937 g(5);
  for (double longe : {1e300, -1e300}) {
    TPerfis p;
    p.n = 300;
    p.m = 1;
    for (int k = 0; k < p.n - 1; ++k) p.valores.push_back(1 + (k % 250) * std::numeric_limits<double>::epsilon());
    std::shuffle(p.valores.begin(), p.valores.end(), g);
    p.valores.push_back(longe);
    p.viavel.assign(static_cast<std::size_t>(p.n), 1);
    p.nivel.assign(static_cast<std::size_t>(p.n), 0);
    auto host = [&](int a, int b) { return DominaComoHost(p, a, b); };
    std::vector<int> contagem;
    ASSERT_TRUE(ContarDominantes(p, host, contagem)) << longe;
    EXPECT_EQ(contagem, TodosOsPares(p.n, host)) << longe;
  }
}

// A host whose rule differs from the guess is never given counts from the guess: here one that
// ignores feasibility, one that minimises the last objective the other way, and one that never
// finds any dominance, with two objectives and with one. Designs with a value that is not a
// number are not guessed at.
TEST(DominanceCounts, AHostAgainstTheGuessEndsTheAttempt) {
  std::mt19937 g(11);
  for (int m : {2, 1}) {
    const TPerfis p = Perfis(80, m, 50, 0.2, g);
    const std::function<bool(int, int)> outros[] = {
        [&](int a, int b) {
          TPerfis todosViaveis = p;
          std::fill(todosViaveis.viavel.begin(), todosViaveis.viavel.end(), 1);
          return DominaComoHost(todosViaveis, a, b);
        },
        [&](int a, int b) {
          TPerfis invertido = p;
          for (std::size_t k = static_cast<std::size_t>(m) - 1; k < invertido.valores.size(); k += static_cast<std::size_t>(m))
            invertido.valores[k] = -invertido.valores[k];
          return DominaComoHost(invertido, a, b);
        },
        [](int, int) { return false; }};
    for (const auto& host : outros) {
      std::vector<int> contagem;
      EXPECT_FALSE(ContarDominantes(p, host, contagem)) << m << " objectives";
    }
    TPerfis indefinido = p;
    indefinido.valores[5] = std::numeric_limits<double>::quiet_NaN();
    std::vector<int> contagem;
    EXPECT_FALSE(ContarDominantes(indefinido, [&](int a, int b) { return DominaComoHost(indefinido, a, b); }, contagem));
  }
}
