/*
 * Runs TEstatistica over a table of samples and checks minimum, maximum, mean and standard
 * deviation. A row is converted to the framework's vectors, passed to Analisar with its two filter
 * flags, and the four results are compared as text. One TEstatistica object serves all the rows,
 * so a result must not depend on the call before it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/clRegional.h"
#include "monitors/core/clEstatistica.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct Caso {
  const char* nome;
  std::vector<double> dados;
  bool filtrarInf;
  bool filtrarInviaveis;
  // May be shorter than dados: positions past its end count as feasible, so {1, 2, 3} with {false}
  // keeps 2 and 3.
  std::vector<bool> viavel;
  std::vector<std::string> esperado;  // Minimo, Maximo, Media, Desvio as number text
};

TVetor Vetor(const std::vector<double>& x) {
  TVetor v;
  for (double d : x) v.Append(d);
  return v;
}

TVetorBool VetorBool(const std::vector<bool>& x) {
  TVetorBool v;
  for (bool b : x) v.Append(b);
  return v;
}

TEST(Estatistica, Table) {
  // The deviation divides by the count, not by the count minus one: for 1, 2, 3, 4 the squared
  // distances from 2.5 sum to 5, and the root of 5/4 is about 1.118.
  const std::vector<Caso> casos = {
      {"empty", {}, false, false, {}, {"+INF", "-INF", "0", "0"}},
      {"plain", {1, 2, 3, 4}, false, false, {}, {"1", "4", "2.5", "1.11803398874989"}},
      {"infinite kept", {1, inf}, false, false, {}, {"1", "+INF", "+INF", "+INF"}},
      {"infinite filtered", {1, inf}, true, false, {}, {"1", "1", "1", "0"}},
      {"minus infinite", {-inf, 5}, false, false, {}, {"-INF", "5", "-INF", "-INF"}},
      {"both infinities", {-inf, inf}, false, false, {}, {"-INF", "+INF", "+INF", "+INF"}},
      {"infeasible left out", {1, 100, 3}, false, true, {true, false, true}, {"1", "3", "2", "1"}},
      {"infeasible counted without the filter", {1, 100}, false, false, {false, false}, {"1", "100", "50.5", "49.5"}},
      {"all filtered out", {inf, -inf}, true, false, {}, {"+INF", "-INF", "0", "0"}},
      {"all infeasible", {1, 2}, false, true, {false, false}, {"+INF", "-INF", "0", "0"}},
      {"short feasibility counts the rest feasible", {1, 2, 3}, false, true, {false}, {"2", "3", "2.5", "0.5"}},
      // Sums and squares of values near the ends of the double range leave it unless scaled.
      {"equal values near the largest double", {1e308, 1e308}, false, false, {}, {"1E308", "1E308", "1E308", "0"}},
      {"opposite values near the largest double", {-1.5e308, 1.5e308}, false, false, {}, {"-1.5E308", "1.5E308", "0", "1.5E308"}},
      {"squares beyond the range", {1e200, 3e200}, false, false, {}, {"1E200", "3E200", "2E200", "1E200"}},
      {"squares below the range", {1e-300, 3e-300}, false, false, {}, {"1E-300", "3E-300", "2E-300", "1E-300"}},
  };
  TEstatistica e;
  for (const Caso& c : casos) {
    e.Analisar(Vetor(c.dados), c.filtrarInf, c.filtrarInviaveis, VetorBool(c.viavel));
    const std::vector<std::string> obtido = {FloatToTexto(e.Minimo), FloatToTexto(e.Maximo), FloatToTexto(e.Media),
                                             FloatToTexto(e.Desvio)};
    EXPECT_EQ(obtido, c.esperado) << c.nome;
  }
  // Called without flags or feasibility, the result must match the plain row; comparing the double
  // also covers the digits that the text form drops.
  e.Analisar(Vetor({1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(e.Desvio, 1.118033988749895);
}

}  // namespace
