// The multi-objective engine's bit strings, constrained rank, roulette and generation on small
// populations.
#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <map>
#include <set>

#include "framework/Random.h"
#include "framework/clRegional.h"
#include "optimisers/SeekParetoGen/clSeekParetoGen.h"
#include "tests/optimisers/core/EstudoTeste.h"
#include "tests/optimisers/genetic/PopulacaoTeste.h"

namespace {

using SeekParetoGen::TMOGA;

struct TVariavelTeste {
  const char *minimo, *maximo, *resolucao;
};

// An engine on a study of the given common variables, two objectives to minimise and
// nRestricoes constraints, with Pareto dominance; it answers each evaluation from pResposta.
struct TMotor : TMOGA {
  explicit TMotor(std::initializer_list<TVariavelTeste> pVariaveis, int nRestricoes = 0, double pProbMutacao = 0,
                  double pProbCruzamento = 1) {
    TSetupGlobal s;
    for (const TVariavelTeste& f : pVariaveis)
      estudo::Item(s, "VariavelComum", "Variavel", {{"Minimo", f.minimo}, {"Maximo", f.maximo}, {"Resolucao", f.resolucao}});
    for (int n = 0; n < 2; ++n) estudo::Item(s, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
    for (int n = 0; n < nRestricoes; ++n) estudo::Item(s, "Restricao", "Saida", {{"Limite", "0"}, {"Sinal", "Menor que"}});
    TDisciplina d;
    d.AdicionarDisciplina(s);
    ProbMutacao = pProbMutacao;
    ProbCruzamento = pProbCruzamento;
    AdicionarDisciplina(d);
    CalculaTamanhoCromossomos();
    fOnA_Domina_B = roteiro::DominaPareto;
    fOnAnalisarPontos = [this](const TVetorSolucaoItem& pontos) {
      enviados.push_back(pontos);
      TVetorSolucaoItem avaliados;
      CopiarVetorSolucaoItem(avaliados, pontos);
      for (TSolucaoItem& s : avaliados) {
        s.ID = ++ultimoID;
        s.Modelo().G = resposta(s.X);
      }
      return avaliados;
    };
  }
  using TMOGA::Substituir;
  std::function<TVetor(const TVetor&)> resposta = [](const TVetor& x) { return TVetor{x[0], 10 - x[0]}; };
  std::vector<TVetorSolucaoItem> enviados;
  int ultimoID = 100;
};

// A design at x with objective values g, an infeasibility level and a rank.
TIndividuo Individuo(TVetor g, double delta = 0, int rank = 1, double x = 0) {
  return roteiro::Individuo(x, g, rank, delta);
}

std::string Bits(const TMOGA::TCromossomo& c, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += c[static_cast<std::size_t>(i)] ? '1' : '0';
  return s;
}

}  // namespace

TEST(MogaEngine, TheEnvironmentIsFixedAtConstruction) {
  TMOGA motor;
  EXPECT_EQ(motor.Ambiente.wX, 1);
  EXPECT_EQ(motor.Ambiente.wV, 1);
  EXPECT_EQ(motor.Ambiente.wF, 0);
  EXPECT_EQ(motor.Ambiente.wG, 0);
  EXPECT_EQ(motor.Ambiente.Sort, SeekParetoGen::stRoulette);
  EXPECT_EQ(motor.Ambiente.ChildReplacement, SeekParetoGen::crTheWorst);
  EXPECT_EQ(motor.Ambiente.EqualityTol, 1e-9);
}

// L is the number of bits of the number of grid steps; a variable with less than one step, or
// none, gets one bit.
TEST(MogaEngine, ChromosomeLengthsFollowTheNumberOfGridSteps) {
  struct Caso {
    double minimo, maximo, resolucao;
    int bits;
  };
  for (const Caso& c : {Caso{0, 10, 1, 4}, Caso{0, 1, 1, 1}, Caso{0, 8, 1, 4}, Caso{0, 7, 1, 3}, Caso{-1, 1, 1e-6, 21},
                        Caso{0, 1, 0, 1}, Caso{0, 0.3, 1, 1}, Caso{2, 2, 0.1, 1}, Caso{0, 1, 1e-300, 53}})
    EXPECT_EQ(SeekParetoGen::TamanhoCromossomo(c.minimo, c.maximo, c.resolucao), c.bits)
        << c.minimo << " " << c.maximo << " " << c.resolucao;
  TMotor motor({{"0", "10", "1"}, {"0", "1", "1"}});
  ASSERT_EQ(motor.Ambiente.XChromLength.Length(), 2);
  EXPECT_EQ(motor.Ambiente.XChromLength[0], 4);
  EXPECT_EQ(motor.Ambiente.XChromLength[1], 1);
  EXPECT_TRUE(motor.Ambiente.VChromLength.Empty());
}

TEST(MogaEngine, ValuesAreCodedOnTheGridMostSignificantBitFirst) {
  TMotor motor({{"0", "10", "1"}, {"0", "1", "0.01"}});
  EXPECT_EQ(Bits(motor.CodificaX(7, 0), 4), "1010");  // round(7/10 x 15) = round(10.5) = 10
  EXPECT_EQ(motor.DeCodificaX(motor.CodificaX(7, 0), 0), 7);
  EXPECT_EQ(Bits(motor.CodificaX(10, 0), 4), "1111");
  EXPECT_EQ(Bits(motor.CodificaX(-3, 0), 4), "0000");  // outside the range: the nearest bound
  EXPECT_EQ(Bits(motor.CodificaX(12, 0), 4), "1111");
  EXPECT_FALSE(motor.CodificaX(10, 0)[4]);  // the elements beyond L stay unused
  // Every string of the 7-bit variable decodes to a point of its grid.
  for (int a = 0; a < 128; ++a) {
    TMOGA::TCromossomo c{};
    for (int i = 0; i < 7; ++i) c[static_cast<std::size_t>(i)] = (a >> (6 - i)) & 1;
    double x = motor.DeCodificaX(c, 1);
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 1 + 1e-12);
    EXPECT_NEAR(x * 100, std::nearbyint(x * 100), 1e-9) << a;
  }
}

// Without crossover the children are mutated copies of the parents (child 1 of parent 1); a
// one-bit variable never cuts; with crossover every bit position keeps the parents' two bits.
TEST(MogaEngine, OnePointCrossoverExchangesTheTailsOfTheStrings) {
  RandSeed(4);
  TMotor semCruzamento({{"0", "10", "1"}}, 0, 0, 0);
  double y1 = -1, y2 = -1;
  semCruzamento.CruzamentoX(3, 8, y1, y2, 0);
  EXPECT_EQ(y1, 3);
  EXPECT_EQ(y2, 8);

  TMotor umBit({{"0", "1", "1"}});
  for (int k = 0; k < 20; ++k) {
    umBit.CruzamentoX(0, 1, y1, y2, 0);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 1);
  }

  TMotor motor({{"0", "255", "1"}});
  std::set<double> filhos;
  for (int k = 0; k < 50; ++k) {
    motor.CruzamentoX(0b10110001, 0b01001110, y1, y2, 0);
    const int a = static_cast<int>(y1), b = static_cast<int>(y2);
    EXPECT_EQ(a ^ b, 0b11111111);  // complementary parents give complementary children
    EXPECT_EQ(a & 0b10000000, 0b10000000);  // the cut is never before the first bit
    filhos.insert(y1);
  }
  EXPECT_GT(filhos.size(), 3u);  // the cut point varies
}

// With a per-bit probability of one half, the children of two zero parents carry every number
// of inverted bits, not only none or all: each bit is its own trial.
TEST(MogaEngine, EachBitIsMutatedOnItsOwn) {
  TMotor motor({{"0", "1048575", "1"}}, 0, 0.5, 0);  // one variable of 20 bits
  std::map<int, int> invertidos;
  for (int k = 0; k < 200; ++k) {
    double y1, y2;
    motor.CruzamentoX(0, 0, y1, y2, 0);
    ++invertidos[static_cast<int>(std::bitset<20>(static_cast<unsigned long>(y1)).count())];
  }
  EXPECT_EQ(invertidos.count(0) ? invertidos[0] : 0, 0);
  EXPECT_EQ(invertidos.count(20) ? invertidos[20] : 0, 0);
  EXPECT_GT(invertidos.size(), 6u);
}

// The constrained rank counts the members that beat the design: a dominating or equal member
// (feasible); any feasible member of an infeasible design; an infeasible member of an
// infeasible design whose level is not lower. Without constraints only dominance counts.
TEST(MogaEngine, TheConstrainedRankPutsFeasibilityFirst) {
  struct Caso {
    const char* nome;
    int restricoes;
    TIndividuo teste;
    int esperado;
  };
  const TPopulacao p{Individuo({1, 1}), Individuo({5, 5}, 2.0), Individuo({0, 9}, 3.0)};
  const Caso casos[] = {
      {"no constraints: dominated by the first two", 0, Individuo({6, 6}), 3},
      {"no constraints: an equal design counts", 0, Individuo({1, 1}), 2},
      {"feasible and dominated by the feasible member only", 1, Individuo({6, 6}), 2},
      {"feasible, not dominated: infeasible members never count", 1, Individuo({0.5, 0.5}), 1},
      {"infeasible: every feasible member and the infeasible one of equal level", 1, Individuo({0, 0}, 2.0), 3},
      {"infeasible, lowest level: only the feasible member", 1, Individuo({0, 0}, 1.0), 2},
      {"infeasible, highest level", 1, Individuo({0, 0}, 5.0), 4},
  };
  for (const Caso& c : casos) {
    TMotor motor({{"0", "10", "1"}}, c.restricoes);
    EXPECT_EQ(motor.CalcularRank(c.teste, -1, p), c.esperado) << c.nome;
  }
  TMotor motor({{"0", "10", "1"}}, 1);
  const TPopulacao ranqueada = motor.CalcularRanksPopulacao(p);
  EXPECT_EQ(ranqueada[1].Rank, 2);  // levels 2.0 and 3.0: the lower level beats the higher
  EXPECT_EQ(ranqueada[2].Rank, 3);
  EXPECT_EQ(motor.CalcularRank(p[0], 0, p), 1);           // itself left out
}

// After the first replacement of a generation the ranks are corrected by difference: they come
// out as a full count of the constrained ranks would give them, with and without constraints.
TEST(MogaEngine, ReplacingAMemberCorrectsTheRanksAsAFullCountWould) {
  RandSeed(21);
  auto valor = [] { return static_cast<double>(Random(4)); };  // few values: many ties
  for (int restricoes : {0, 1}) {
    TMotor motor({{"0", "10", "1"}}, restricoes);
    for (int caso = 0; caso < 30; ++caso) {
      TPopulacao p;
      for (int i = 0; i < 8; ++i) p.Append(Individuo({valor(), valor()}, Random(2) ? 0 : valor(), 0, i));
      p = motor.CalcularRanksPopulacao(p);
      TIndividuo filho = Individuo({valor(), valor()}, Random(2) ? 0 : valor(), 0, 9);
      filho.Rank = motor.CalcularRank(filho, -1, p);
      const int vitima = Random(8);
      TPopulacao completa;
      CopiarPopulacao(completa, p);
      CopiarIndividuo(completa[vitima], filho);
      completa = motor.CalcularRanksPopulacao(completa);
      motor.Substituir(p, vitima, filho);
      for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i].Rank, completa[i].Rank) << restricoes << " " << caso << " " << i;
    }
  }
}

// Parents are drawn with weight N - Rank + 1: ranks 1 to 4 give 4:3:2:1, equal ranks equal
// shares. Children worse than every member never enter, so the population stays as it is.
TEST(MogaEngine, TheRouletteWeighsMembersByRank) {
  RandSeed(9);
  for (const std::vector<int>& ranks : {std::vector<int>{1, 2, 3, 4}, std::vector<int>{1, 1, 1, 1}}) {
    TMotor motor({{"0", "10", "1"}}, 0, 0, 0);
    motor.resposta = [](const TVetor&) { return TVetor{100, 100}; };
    TPopulacao p;
    for (int i = 0; i < 4; ++i) p.Append(Individuo({static_cast<double>(i), 9.0 - i}, 0, ranks[i], i));
    std::map<double, int> escolhas;
    for (int g = 0; g < 500; ++g) motor.GerarNovaGeracao(p);
    for (const TVetorSolucaoItem& lote : motor.enviados) ++escolhas[lote[0].X[0]];
    const double total = static_cast<double>(motor.enviados.size());
    const int soma = 4 * 5 - (ranks[0] + ranks[1] + ranks[2] + ranks[3]);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(escolhas[i] / total, (4.0 - ranks[i] + 1) / soma, 0.03) << "member " << i;
  }
}

// A population of N gives N children, each evaluated alone as a new design record. A child
// replaces the first worst member when its rank is not larger.
TEST(MogaEngine, AGenerationEvaluatesEachChildAloneAndReplacesTheWorst) {
  RandSeed(2);
  TMotor motor({{"0", "10", "1"}, {"0", "10", "1"}}, 0, 0.5);
  TPopulacao p;
  for (int i = 0; i < 20; ++i) {
    TIndividuo individuo = Individuo({static_cast<double>(i % 10), 10.0 - i % 10}, 0, 1, i % 10);
    individuo.Dados.X = TVetor{static_cast<double>(i % 10), 3};
    individuo.Dados.ID = 50 + i;
    individuo.Dados.W = TVetor{7};
    p.Append(individuo);
  }
  TPopulacao nova = motor.GerarNovaGeracao(p);
  ASSERT_EQ(motor.enviados.size(), 20u);
  for (const TVetorSolucaoItem& lote : motor.enviados) {
    ASSERT_EQ(lote.Length(), 1);
    const TSolucaoItem& filho = lote[0];
    EXPECT_EQ(filho.ID, 0);
    EXPECT_EQ(filho.Tag, "seekParetoGen");
    EXPECT_EQ(filho.X.Length(), 2);
    EXPECT_TRUE(filho.W.Empty() && filho.K.Empty());
    ASSERT_EQ(filho.Models.Length(), 1);
    EXPECT_TRUE(filho.Modelo().G.Empty());
  }
  EXPECT_EQ(nova.Length(), 20);

  // A of rank 1 and B of rank 2: a child of rank 2 (3, 3) takes B's place, and the second child,
  // equal to the first, now ranks 3 and stays out; children of rank 3 (6, 6) leave B in place.
  struct Caso {
    TVetor g;
    std::vector<double> objetivos;
  };
  for (const Caso& c : {Caso{{3, 3}, {1, 3}}, Caso{{6, 6}, {1, 5}}}) {
    TMotor m({{"0", "10", "1"}}, 0, 0, 0);
    m.resposta = [&c](const TVetor&) { return c.g; };
    TPopulacao dois{Individuo({1, 1}, 0, 1, 0), Individuo({5, 5}, 0, 2, 1)};
    std::vector<double> objetivos;
    for (const TIndividuo& i : m.GerarNovaGeracao(dois)) objetivos.push_back(i.Dados.Modelo().G[0]);
    EXPECT_EQ(objetivos, c.objetivos) << c.g[0];
  }
}
