// The generation driver run by an engine whose breeding follows a script.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Random.h"
#include "tests/optimisers/genetic/MotorRoteiro.h"

using roteiro::Individuo;
using roteiro::TMotorRoteiro;

namespace {

const double kInf = INFINITY;

// A population of three designs, ranked [1, 2, 1] on one objective.
TPopulacao Tres() {
  return roteiro::Populacao({Individuo(1, {1}), Individuo(2, {3}, 2), Individuo(3, {1})});
}

// The settings a run needs, stop rules off but the generation limit.
void Preparar(TMotorRoteiro& m, int geracoes, int nObjetivos = 1) {
  m.TamanhoPopulacao = 3;
  m.Geracoes = geracoes;
  m.ProbMutacao = 1;
  m.AdicionarDisciplina(roteiro::Disciplina(nObjetivos));
  m.Inicial = Tres();
}

bool TemLinhaDeParada(const std::vector<std::string>& log) {
  for (const std::string& l : log)
    if (l.rfind(kCriterioParada, 0) == 0) return true;
  return false;
}

}  // namespace

TEST(GeneticDriver, AGenerationReportsInOrderAndTheRunEndsWithTheRankOneDesigns) {
  TMotorRoteiro m;
  Preparar(m, 1);
  m.Otimizar(false);
  EXPECT_EQ(m.eventos, (std::vector<std::string>{
                           "start", "initial:3", "log:Geração 1 iniciada pelo seekTeste", "breed",
                           "chart:SolucaoAtual:3", "chart:SolucaoOtimaAtual:2", "progress", "record", "status",
                           "log:Critério de parada: Número de gerações atingido", "end", "progress"}));
  ASSERT_EQ(m.Otimo.Length(), 2);
  EXPECT_EQ(m.Otimo[0].X[0], 1);
  EXPECT_EQ(m.Otimo[1].X[0], 3);
  ASSERT_EQ(m.registros.size(), 1u);
  EXPECT_EQ(m.registros[0].Informacoes[1][0], "Porcentagem do processo: 100.00%");
  EXPECT_EQ(m.registros[0].PontosLabel[2], "Ponto 3");
  EXPECT_EQ(m.registros[0].PontosID[1], "20");
  EXPECT_EQ(m.status.DadosGerais[0], "1");
  EXPECT_EQ(m.status.PontosGerais.Length(), 3);
}

// Each stop rule with the generation after which it holds and its log line. Limits below 1
// count as 1; a population without a rank-1 member never counts as constant.
TEST(GeneticDriver, StopsByEachRuleAfterItsGeneration) {
  struct Caso {
    const char* nome;
    int geracoes, maxRank1, maxIgual;
    bool usarRank1, usarIgual;
    // The population bred in generation g.
    std::function<TPopulacao(int)> roteiro;
    int geracoesFeitas;
    const char* linha;
  };
  auto todosRank1DesdeA2 = [](int g) {
    return g >= 2 ? roteiro::Populacao({Individuo(1, {1}), Individuo(2 + g, {1})}) : Tres();
  };
  auto mudando = [](int g) { return roteiro::Populacao({Individuo(g, {10.0 - g}), Individuo(9, {20}, 2)}); };
  auto dominados = [](int) { return roteiro::Populacao({Individuo(1, {1}, 2), Individuo(2, {1}, 2)}); };
  const Caso casos[] = {
      {"generations", 5, 20, 20, false, false, mudando, 5, "Número de gerações atingido"},
      {"no generations", 0, 20, 20, false, false, mudando, 1, "Número de gerações atingido"},
      {"rank 1", 30, 3, 20, true, false, todosRank1DesdeA2, 4,
       "Toda a população manteve rank 1 ao longo do processo"},
      {"rank 1, limit 0", 30, 0, 20, true, false, todosRank1DesdeA2, 2,
       "Toda a população manteve rank 1 ao longo do processo"},
      {"constant", 30, 20, 3, false, true, [](int) { return Tres(); }, 3,
       "A solução ótima se manteve constante ao longo do processo"},
      {"changing", 8, 20, 3, false, true, mudando, 8, "Número de gerações atingido"},
      {"no front", 6, 20, 1, false, true, dominados, 6, "Número de gerações atingido"},
  };
  for (const Caso& c : casos) {
    TMotorRoteiro m;
    Preparar(m, c.geracoes);
    m.UsarNTryingsRank1 = c.usarRank1;
    m.MaxNTryingsRank1 = c.maxRank1;
    m.UsarNTryingsEqualF = c.usarIgual;
    m.MaxNTryingsEqualF = c.maxIgual;
    m.Geracao = [&](int g, const TPopulacao&) { return c.roteiro(g); };
    m.Otimizar(false);
    EXPECT_EQ(m.registros.size(), static_cast<std::size_t>(c.geracoesFeitas)) << c.nome;
    std::vector<std::string> log = m.Log();
    EXPECT_EQ(log.back(), std::string(kCriterioParada) + c.linha) << c.nome;
    for (double p : m.progresso) EXPECT_TRUE(p >= 0 && p <= 1) << c.nome << " " << p;
  }
}

// A stop asked while a generation is bred: nothing of it is reported, no stop line, no end, and
// the optimum keeps what it held.
TEST(GeneticDriver, AStopWhileBreedingEndsTheRunSilently) {
  TMotorRoteiro m;
  Preparar(m, 10);
  m.Otimo = TVetorSolucaoItem{TSolucaoItem()};
  m.Geracao = [&](int g, const TPopulacao& atual) {
    m.parar = g == 2;
    return atual;
  };
  m.Otimizar(false);
  EXPECT_EQ(m.registros.size(), 1u);
  EXPECT_EQ(m.status.DadosGerais[0], "1");
  EXPECT_EQ(m.Otimo.Length(), 1);
  EXPECT_FALSE(TemLinhaDeParada(m.Log()));
  EXPECT_EQ(m.eventos.back(), "progress");
  EXPECT_EQ(std::count(m.eventos.begin(), m.eventos.end(), "end"), 0);
}

// The resumed run starts from the stored generation and population (ranks back to 0); without a
// stored generation it breeds from the kept population, or, with none kept, starts again from a
// new one and says so.
TEST(GeneticDriver, AResumeStartsAfterTheStoredGeneration) {
  TMotorRoteiro m;
  Preparar(m, 9);
  m.status.DadosGerais = TVetorStr{"7"};
  for (int i = 0; i < 20; ++i) m.status.PontosGerais.Append(Individuo(i * 0.5, {double(i)}).Dados);
  std::vector<int> ranksRecebidos;
  m.Geracao = [&](int, const TPopulacao& atual) {
    for (const TIndividuo& i : atual) ranksRecebidos.push_back(i.Rank);
    return Tres();
  };
  m.Otimizar(true);
  EXPECT_EQ(m.eventos[0], "restart:7");
  EXPECT_EQ(m.eventos[1], "log:Geração 8 iniciada pelo seekTeste");
  ASSERT_GE(ranksRecebidos.size(), 20u);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(ranksRecebidos[static_cast<std::size_t>(k)], 0);
  EXPECT_EQ(m.registros.size(), 2u);  // generations 8 and 9

  for (bool guardada : {true, false}) {
    TMotorRoteiro n;
    Preparar(n, 1);
    if (guardada) n.Populacao = Tres();
    n.Otimizar(true);
    std::vector<std::string> esperados{"restart:0", guardada ? "log:Geração 1 iniciada pelo seekTeste" : "initial:3"};
    if (!guardada) esperados.insert(esperados.begin(), std::string("log:") + kEstadoIncompleto);
    ASSERT_GE(n.eventos.size(), esperados.size());
    EXPECT_EQ(std::vector<std::string>(n.eventos.begin(), n.eventos.begin() + static_cast<std::ptrdiff_t>(esperados.size())),
              esperados)
        << guardada;
  }
}

// A stored generation that is no whole number from 0 to 2^30, as a damaged or forged status file
// may hold, is not resumed: the run starts again from a new population at generation 1, instead
// of counting on from a number the generations to come would overflow. So is a generation saved
// without its population (a state cut short or edited), which went on counting from generation 7
// over a population drawn anew as if it were the saved one, and an empty state, which started
// again without a word.
TEST(GeneticDriver, AStoredStateItCannotGoOnFromStartsAgain) {
  const struct {
    const char* geracao;  // nullptr: no generation line
    int populacao;
  } casos[] = {{"2147483647", 20}, {"99999999999", 20}, {"-5", 20}, {"nan", 20}, {"7x", 20},
               {"", 20},           {"7", 0},            {nullptr, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.geracao ? c.geracao : "no generation");
    SCOPED_TRACE(c.populacao);
    TMotorRoteiro m;
    Preparar(m, 2);
    if (c.geracao) m.status.DadosGerais = TVetorStr{c.geracao};
    for (int i = 0; i < c.populacao; ++i) m.status.PontosGerais.Append(Individuo(i * 0.5, {double(i)}).Dados);
    m.Otimizar(true);
    const std::vector<std::string> log = m.Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "Estado salvo incompleto: a otimização recomeça do início"), log.end());
    EXPECT_NE(std::find(m.eventos.begin(), m.eventos.end(), "initial:3"), m.eventos.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Geração 1 iniciada pelo seekTeste"), log.end());
    EXPECT_EQ(m.registros.size(), 2u);  // generations 1 and 2
  }
}

// A run stopped after generation k and resumed from its last status, by a new engine object:
// the status holds the stagnation counters as the stop test of generation k left them, and the
// progress, so the resumed run breeds the generations the unbroken run bred after k, ends after
// the same generation by the same rule and reports the same progress. The constant-optimum test
// compares the first resumed generation's front with the restored population's, which is ranked
// for it. Before, a resume counted the stagnant generations from 0 and its progress from the
// generation alone: the rank-1 run stopped after generation 3 ended after generation 6.
TEST(GeneticDriver, AResumedRunEndsAfterTheGenerationOfTheUnbrokenRun) {
  struct Caso {
    const char* nome;
    int geracoes, maxRank1, maxIgual;
    bool usarRank1, usarIgual;
    std::function<TPopulacao(int)> roteiro;  // the population bred in generation g
    std::vector<int> paradas;                // the generations after which the run is stopped
  };
  auto todosRank1DesdeA2 = [](int g) {
    return g >= 2 ? roteiro::Populacao({Individuo(1, {1}), Individuo(2 + g, {1})}) : Tres();
  };
  // All rank 1 up to generation 25, then not: the counter falls back, the progress stays at 25/40.
  auto rank1Ate25 = [](int g) { return g <= 25 ? roteiro::Populacao({Individuo(1, {1}), Individuo(2, {1})}) : Tres(); };
  const Caso casos[] = {
      {"rank 1", 30, 3, 20, true, false, todosRank1DesdeA2, {1, 2, 3}},
      {"constant", 30, 20, 3, false, true, [](int) { return Tres(); }, {1, 2}},
      {"progress", 100, 40, 20, true, false, rank1Ate25, {20, 27, 35}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto preparar = [&c](TMotorRoteiro& m) {
      Preparar(m, c.geracoes);
      m.UsarNTryingsRank1 = c.usarRank1;
      m.MaxNTryingsRank1 = c.maxRank1;
      m.UsarNTryingsEqualF = c.usarIgual;
      m.MaxNTryingsEqualF = c.maxIgual;
    };
    TMotorRoteiro inteira;
    preparar(inteira);
    inteira.Geracao = [&](int g, const TPopulacao&) { return c.roteiro(g); };
    inteira.Otimizar(false);
    const std::size_t geracoes = inteira.registros.size();
    for (int k : c.paradas) {
      SCOPED_TRACE(k);
      TMotorRoteiro parada;
      preparar(parada);
      parada.Geracao = [&](int g, const TPopulacao&) {
        parada.parar = g == k + 1;
        return c.roteiro(g);
      };
      parada.Otimizar(false);
      ASSERT_EQ(parada.registros.size(), static_cast<std::size_t>(k));
      TMotorRoteiro retomada;
      preparar(retomada);
      retomada.status = parada.status;
      retomada.Geracao = [&](int g, const TPopulacao&) { return c.roteiro(g); };
      retomada.Otimizar(true);
      EXPECT_EQ(retomada.registros.size(), geracoes - static_cast<std::size_t>(k));
      EXPECT_EQ(retomada.Log().back(), inteira.Log().back());
      EXPECT_EQ(retomada.progresso,
                std::vector<double>(inteira.progresso.begin() + k, inteira.progresso.end()));
    }
  }
}

// A status saved before the counters were kept holds the generation only: it resumes from that
// generation and counts the stagnant generations from 0, as every resume did then.
TEST(GeneticDriver, AStatusWithTheGenerationOnlyResumesCountingStagnationFromZero) {
  TMotorRoteiro m;
  Preparar(m, 30);
  m.UsarNTryingsRank1 = true;
  m.MaxNTryingsRank1 = 3;
  m.status.DadosGerais = TVetorStr{"5"};
  m.status.PontosGerais = ProjetosDaPopulacao(Tres());
  m.Geracao = [](int g, const TPopulacao&) { return roteiro::Populacao({Individuo(1, {1}), Individuo(2 + g, {1})}); };
  m.Otimizar(true);
  EXPECT_EQ(m.eventos[1], "log:Geração 6 iniciada pelo seekTeste");
  EXPECT_EQ(m.registros.size(), 3u);  // generations 6 to 8, all of rank 1
  EXPECT_EQ(m.Log().back(), std::string(kCriterioParada) + "Toda a população manteve rank 1 ao longo do processo");
  ASSERT_EQ(m.status.DadosGerais.Length(), 4);
  EXPECT_EQ(m.status.DadosGerais[0], "8");
  EXPECT_EQ(m.status.DadosGerais[1], "3");
}

// The progress is the largest of the budget, generation and stagnation fractions, capped at 1,
// and never goes down: a stagnation counter that falls back leaves it where it was.
TEST(GeneticDriver, ProgressTakesTheLargestFractionAndNeverGoesDown) {
  TMotorRoteiro m;
  Preparar(m, 100);
  m.UsarNAvaliacoesTotais = true;
  m.MaxNAvaliacoesTotais = 4000;
  m.avaliacoes = 400;
  m.UsarNTryingsRank1 = true;
  m.MaxNTryingsRank1 = 20;
  // All rank 1 in generations 26 to 29: the rank-1 counter is 4 when generation 30 reports.
  m.Geracao = [&](int g, const TPopulacao&) {
    m.parar = g == 31;
    return g >= 26 ? roteiro::Populacao({Individuo(1, {1}), Individuo(2, {1})}) : Tres();
  };
  m.Otimizar(false);
  ASSERT_EQ(m.registros.size(), 30u);
  EXPECT_DOUBLE_EQ(m.progresso[29], 0.3);
  EXPECT_EQ(m.registros[29].Informacoes[1][0], "Porcentagem do processo: 30.00%");

  TMotorRoteiro n;
  Preparar(n, 100);
  n.UsarNTryingsRank1 = true;
  n.MaxNTryingsRank1 = 40;
  n.Geracao = [&](int g, const TPopulacao&) {
    n.parar = g == 31;
    return g <= 25 ? roteiro::Populacao({Individuo(1, {1}), Individuo(2, {1})}) : Tres();
  };
  n.Otimizar(false);
  EXPECT_DOUBLE_EQ(n.progresso[25], 25.0 / 40);  // generation 26, after 25 all-rank-1 ones
  EXPECT_DOUBLE_EQ(n.progresso[29], 25.0 / 40);  // the counter fell back to 0
}

TEST(GeneticDriver, RanksCountTheDesignsThatDominate) {
  TMotorRoteiro m;
  m.AdicionarDisciplina(roteiro::Disciplina(2));
  TPopulacao p = roteiro::Populacao({Individuo(1, {1, 5}), Individuo(2, {2, 6}), Individuo(3, {3, 7}),
                                     Individuo(4, {0, 9}), Individuo(5, {1, 5})});
  TPopulacao copia = m.CalcularRanks(p);
  std::vector<int> ranks;
  for (const TIndividuo& i : p) ranks.push_back(i.Rank);
  EXPECT_EQ(ranks, (std::vector<int>{1, 3, 4, 1, 1}));  // equal designs do not dominate each other
  EXPECT_EQ(copia[2].Rank, 4);
  copia[2].Rank = 9;  // the copy's individuals are its own; their designs, never written in place, are shared
  EXPECT_EQ(p[2].Rank, 4);

  // The stop is polled once per individual, before its count: a stop gives the individuals not
  // yet counted rank 1.
  int polls = 0;
  m.fOnChecaPararExterno = [&] { return ++polls > 2; };
  m.CalcularRanks(p);
  EXPECT_EQ(polls, 5);
  ranks.clear();
  for (const TIndividuo& i : p) ranks.push_back(i.Rank);
  EXPECT_EQ(ranks, (std::vector<int>{1, 3, 1, 1, 1}));
}

TEST(GeneticDriver, LimitsBestAndNeighboursOnAnObjective) {
  TMotorRoteiro m;
  m.AdicionarDisciplina(roteiro::Disciplina(2));
  TPopulacao vazia;
  TVetor minimo, maximo;
  m.LimitesObjetivos(vazia, minimo, maximo);
  EXPECT_TRUE(minimo.Empty() && maximo.Empty());
  EXPECT_EQ(m.MenorRank(vazia), -1);
  EXPECT_EQ(m.MaiorRank(vazia), -1);
  EXPECT_EQ(m.MaiorCrowIndex(vazia), -1);
  EXPECT_EQ(m.IndiceMelhorObjetivo(vazia, 0), -1);

  TPopulacao p = roteiro::Populacao({Individuo(1, {4, kInf}), Individuo(2, {2, 1}), Individuo(3, {2, 3}),
                                     Individuo(4, {-kInf, 2}, 2), Individuo(5, {7, 0})});
  m.LimitesObjetivos(p, minimo, maximo);
  EXPECT_EQ(minimo[0], 2);  // infinite values are left out
  EXPECT_EQ(maximo[0], 7);
  EXPECT_EQ(maximo[1], 3);
  EXPECT_EQ(m.IndiceMelhorObjetivo(p, 0), 1);  // a tie keeps the earlier one; rank 2 never counts
  EXPECT_EQ(m.IndiceMelhorObjetivo(p, 1), 4);
  // Individual 1 holds the smallest value of rank 1: no neighbour below, the one before it.
  EXPECT_EQ(m.VizinhoInferior(p, 1, 0, minimo, maximo), 0);
  EXPECT_EQ(m.VizinhoInferior(p, 0, 0, minimo, maximo), 1);
  EXPECT_EQ(m.VizinhoSuperior(p, 0, 0, minimo, maximo), 4);
  EXPECT_EQ(m.VizinhoSuperior(p, 4, 0, minimo, maximo), 3);
  EXPECT_EQ(m.VizinhoInferior(p, 5, 0, minimo, maximo), -1);
}

// The sorted search answers exactly as the scans, ties and infinite values included.
TEST(GeneticDriver, NeighboursOfAWholePopulationMatchTheScans) {
  TMotorRoteiro m;
  m.AdicionarDisciplina(roteiro::Disciplina(2));
  RandSeed(7);
  for (int caso = 0; caso < 50; ++caso) {
    TPopulacao p;
    int tamanho = 1 + Random(30);
    for (int i = 0; i < tamanho; ++i) {
      double g = Random(8) * 0.125;  // few distinct values: many ties
      if (Random(10) == 0) g = Random(2) ? kInf : -kInf;
      AdicionarIndividuo(p, Individuo(i, {g, Random()}, 1 + Random(3)));
    }
    TVetor minimo, maximo;
    m.LimitesObjetivos(p, minimo, maximo);
    std::vector<int> inferior, superior;
    m.VizinhosObjetivo(p, 0, minimo, maximo, inferior, superior);
    for (int k = 0; k < tamanho; ++k) {
      EXPECT_EQ(inferior[static_cast<std::size_t>(k)], m.VizinhoInferior(p, k, 0, minimo, maximo)) << caso;
      EXPECT_EQ(superior[static_cast<std::size_t>(k)], m.VizinhoSuperior(p, k, 0, minimo, maximo)) << caso;
    }
  }
}

TEST(GeneticDriver, ADisciplineWithoutVariablesMutatesNothing) {
  TMotorRoteiro m;
  m.ProbMutacao = 1;
  m.AdicionarDisciplina(TDisciplina());
  EXPECT_EQ(m.ProbMutacaoPerVariavel, 0);
  m.AdicionarDisciplina(roteiro::Disciplina(1));
  EXPECT_EQ(m.ProbMutacaoPerVariavel, 1);
}
