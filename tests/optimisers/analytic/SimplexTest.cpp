// The tableau simplex and its equation reader, on small problems solved by hand and on dense
// random problems checked against GLPK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "optimisers/analytic/clMetodoSimplex.h"
#include "tests/optimisers/support/ProblemaLinear.h"

namespace {

// x and valor are read from the tableau whatever the outcome, so they mean something only when
// codigo is 0.
struct TResultado {
  int codigo;
  std::vector<double> x;
  double valor;  // A[1][1]
  std::vector<std::string> log;
};

// The first entry of linhas is an empty filler, so constraints count from 1, and the last entry is
// the objective. The constraint count is therefore the length minus 2: {"", "1*X1>2", "Min 1*X1"}
// has three entries and one constraint.
TResultado Resolver(std::initializer_list<std::string_view> linhas, int nVariaveis) {
  TMetodoSimplex s;
  TResultado r;
  s.fOnAtualizarLog = [&r](const std::string& t) { r.log.push_back(t); };
  TVetorStr equacoes;
  ArrayToVetorStr(equacoes, linhas);
  s.AdicionarEquacoes(equacoes, nVariaveis, equacoes.Length() - 2);
  r.codigo = s.ResolverMetodoSimplex();
  // RetornaX counts variables from 1, so r.x[k - 1] holds Xk.
  for (int k = 1; k <= nVariaveis; ++k) r.x.push_back(s.RetornaX(k));
  r.valor = s.A[1][1];
  return r;
}

// linhas only refers to its strings and doesn't own them. They live as long as the casos array
// they are written in, so a TCaso must not be kept beyond it.
struct TCaso {
  const char* nome;
  std::initializer_list<std::string_view> linhas;
  int nVariaveis;
  int codigo;
  std::vector<double> x;  // checked when the code is 0
  double valor;
};

}  // namespace

TEST(Simplex, SolvesSmallProblems) {
  // Codes are 0 for solved, 1 for unbounded and -1 for no feasible point. "<" is read as "<=",
  // since X1 = 4 is accepted under X1+X2<4. A minimum comes back negated in A[1][1]: Min X1 with
  // X1>2 gives -2. In "term forms" both limits bind: 2*X1 + X2/2 = 4 and X2 = 10*X1 + 5 give X1 =
  // 3/14 and X2 = 50/7, worth 14.5.
  const TCaso casos[] = {
      {"max under <=", {"", "1*X1+1*X2<4", "1*X1+3*X2<6", "Max 3*X1+2*X2"}, 2, 0, {4, 0}, 12},
      {"min over >= (phase 1)", {"", "1*X1>2", "Min 1*X1"}, 1, 0, {2}, -2},
      {"unbounded", {"", "1*X1>1", "Max 1*X1"}, 1, 1, {}, 0},
      {"no feasible point", {"", "1*X1<-1", "Max 1*X1"}, 1, -1, {}, 0},
      {"infeasible mix", {"", "1*X1+1*X2<1", "1*X1>2", "Max 1*X2"}, 2, -1, {}, 0},
      {"equality", {"", "1*X1+1*X2=10", "1*X1-1*X2<=2", "Max 2*X1+1*X2"}, 2, 0, {6, 4}, 16},
      {">= with <=", {"", "1*X1+2*X2>=4", "3*X1+1*X2>=6", "Min 1*X1+1*X2"}, 2, 0, {1.6, 1.2}, -2.8},
      // A negative limit is the same constraint multiplied by -1: -X1 <= -2 is X1 >= 2.
      {"negative limits", {"", "-1*X1<-2", "-1*X1-1*X2>-5", "Min 1*X1+1*X2"}, 2, 0, {2, 0}, -2},
      {"negative equality", {"", "-1*X1-1*X2=-3", "Max 1*X1+2*X2"}, 2, 0, {0, 3}, 6},
      // Terms of one variable add up; a bare symbol is one; divided and exponent coefficients.
      {"term forms", {"", "X1+X1+X2/2<4", "1E-1*X2-X1<=0.5", "Max X1+2E+0*X2"}, 2, 0, {3.0 / 14, 50.0 / 7}, 14.5},
      {"blanks", {"", "1*X1 + 1*X2 < 4", "Max 3*X1 + 2*X2"}, 2, 0, {4, 0}, 12},
  };
  for (const TCaso& caso : casos) {
    TResultado r = Resolver(caso.linhas, caso.nVariaveis);
    EXPECT_EQ(r.codigo, caso.codigo) << caso.nome;
    EXPECT_TRUE(r.log.empty()) << caso.nome;
    // Without a solution there is no point to compare; those cases list no x and a dummy value of
    // 0.
    if (caso.codigo != 0 || r.codigo != 0) continue;
    for (std::size_t k = 0; k < caso.x.size(); ++k) EXPECT_NEAR(r.x[k], caso.x[k], 1e-12) << caso.nome << " X" << k + 1;
    EXPECT_NEAR(r.valor, caso.valor, 1e-12) << caso.nome;
  }
}

// The points are compared exactly, not within a tolerance, so the order of the lines may not even
// change the rounding. Along the equality X1 = 1 + X3 the objective is 28 - 3*X3, hence the
// optimum at X3 = 0.
TEST(Simplex, LineOrderDoesNotChangeTheSolution) {
  TResultado agrupado = Resolver({"", "1*X1+1*X2+1*X3<10", "2*X1+1*X2>4", "1*X1-1*X3=1", "Max 1*X1+3*X2+2*X3"}, 3);
  TResultado misturado = Resolver({"", "1*X1-1*X3=1", "2*X1+1*X2>4", "1*X1+1*X2+1*X3<10", "Max 1*X1+3*X2+2*X3"}, 3);
  ASSERT_EQ(agrupado.codigo, 0);
  ASSERT_EQ(misturado.codigo, 0);
  EXPECT_EQ(agrupado.x, misturado.x);
  EXPECT_NEAR(agrupado.valor, 28, 1e-12);  // X1 = 1, X2 = 9, X3 = 0
}

// Reading X12 as X1 would put the limit and the objective on the wrong variable; r.x[11] is X12.
TEST(Simplex, TwelveVariablesTellX12FromX1) {
  TResultado r = Resolver({"", "2*X12+1*X1<8", "Max 1*X12"}, 12);
  ASSERT_EQ(r.codigo, 0);
  EXPECT_EQ(r.x[11], 4);
  EXPECT_EQ(r.x[0], 0);
}

// "<>" is none of the known relations. The code -1 is shared with infeasible problems, so only the
// log line tells the two apart.
TEST(Simplex, ConstraintCountsThatDoNotAddUpAreReported) {
  TResultado r = Resolver({"", "1*X1<>4", "Max 1*X1"}, 1);
  EXPECT_EQ(r.codigo, -1);
  EXPECT_EQ(r.log, std::vector<std::string>{kMsgRestricoesNaoTipificadas});
}

TEST(Simplex, ATableauSmallerThanItsCountsIsRefused) {
  TSimplexBase s;
  TMatriz a;
  for (int r = 0; r < 3; ++r) a.Append(TVetor{0, 0, 0});
  s.AdicionarMatrix(a, 1, 0, 0, 1, 1);  // one constraint needs four rows
  EXPECT_EQ(s.ResolverSimplex(), -1);
  a.Append(TVetor{0, 0, 0});
  // Column 1 holds the constant and column 2 the coefficient of x1, which a constraint row stores
  // negated: x1 <= 5 becomes 5, -1. Row 0 and column 0 are left unused.
  a[1] = TVetor{0, 0, 1};  // max x1
  a[2] = TVetor{0, 5, -1};  // x1 <= 5
  s.AdicionarMatrix(a, 1, 0, 0, 1, 1);
  EXPECT_EQ(s.ResolverSimplex(), 0);
  EXPECT_EQ(s.RetornaX(1), 5);
  EXPECT_EQ(a[2][1], 5);  // the tableau solved was a copy
}

TEST(Simplex, DenseProblemsReachGlpksOptimum) {
  const struct {
    int m, n;
    bool maximizar;
  } tamanhos[] = {{5, 4, true}, {15, 20, true}, {15, 20, false}, {20, 15, true}, {60, 80, true}, {60, 80, false}};
  // The seed grows with each repetition, so the 18 problems differ and a failure can be repeated
  // from the seed it prints.
  unsigned semente = 1;
  for (const auto& t : tamanhos) {
    for (int repeticao = 0; repeticao < 3; ++repeticao, ++semente) {
      problema_linear::TProblema p = problema_linear::GerarDenso(t.m, t.n, semente);
      p.maximizar = t.maximizar;
      problema_linear::TSolucao glpk = problema_linear::ResolverComGlpk(p);
      ASSERT_EQ(glpk.codigo, 0);
      TMetodoSimplex s;
      s.AdicionarEquacoes(problema_linear::Equacoes(p), t.n, t.m);
      ASSERT_EQ(s.ResolverMetodoSimplex(), 0) << t.m << "x" << t.n << " seed " << semente;
      std::vector<double> x;
      for (int k = 1; k <= t.n; ++k) x.push_back(s.RetornaX(k));
      const double tolerancia = 1e-9 * std::max(1.0, std::fabs(glpk.objetivo));
      EXPECT_NEAR(problema_linear::Objetivo(p, x), glpk.objetivo, tolerancia) << t.m << "x" << t.n << " seed " << semente;
      // The tableau negates a minimum, so only magnitudes are compared here; the check above
      // covers the sign.
      EXPECT_NEAR(std::fabs(s.A[1][1]), std::fabs(glpk.objetivo), tolerancia);
      // Comparing each coordinate relies on a single optimal point: with ties, two solvers could
      // stop at different ones.
      for (int k = 0; k < t.n; ++k) EXPECT_NEAR(x[static_cast<std::size_t>(k)], glpk.x[static_cast<std::size_t>(k)], 1e-9);
    }
  }
}
