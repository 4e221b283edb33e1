// The hybrid genetic optimiser run by the optimisation process, as the host runs a study: the
// process loads SeekHybrid from the discipline's optimiser item and passes every event on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/optimisers/support/ProcessoOtimizacao.h"

using hostteste::TAvaliador;
using hostteste::TRunImprove;
using hostteste::TSeekHybrid;

namespace {

double MenorObjetivo(const TVetorSolucaoItem& s) {
  double menor = INFINITY;
  for (const TSolucaoItem& item : s) menor = std::min(menor, item.Modelo().G[0]);
  return menor;
}

bool TemLinhaDeParada(const std::vector<std::string>& log) {
  return std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.rfind(kCriterioParada, 0) == 0; });
}

// The optimum as the host sees it.
TVetorSolucaoItem Otimo(const TAvaliador& host) { return hostteste::UltimoGrafico(host, "SolucaoOtimaAtual"); }

}  // namespace

TEST(SeekHybridThroughRunImprove, BringsATenVariableSphereWithinOneHundredthOfItsMinimum) {
  TDisciplina d = hostteste::Disciplina(TSeekHybrid(), std::vector<problemas::TVariavel>(10, {-5, 5, 1e-4}), 1,
                                        {{"TamanhoPopulacao", "30"}, {"Geracoes", "200"},
                                         {"IndiceDistribuicaoMutacao", "400"}, {"UsarNTryingsRank1", "Não"},
                                         {"UsarNTryingsEqualF", "Não"}});
  TAvaliador host(problemas::Esfera);
  host.semente = 11;
  TRunImprove().Executar(host, d, false);
  EXPECT_EQ(host.iteracoes.size(), 200u);
  EXPECT_EQ(host.log.back(), "Algoritmo HDGA encerrado");
  ASSERT_FALSE(Otimo(host).Empty());
  EXPECT_LT(MenorObjetivo(Otimo(host)), 1e-2);
}

// Every generation's population holds a design at least as good as the best of the one before.
TEST(SeekHybridThroughRunImprove, NeverLosesItsBestDesignOnRosenbrock) {
  TDisciplina d = hostteste::Disciplina(TSeekHybrid(), std::vector<problemas::TVariavel>(4, {-2, 2, 1e-4}), 1,
                                        {{"Geracoes", "60"}, {"UsarNTryingsEqualF", "Não"}});
  TAvaliador host(problemas::Rosenbrock);
  host.semente = 5;
  TRunImprove().Executar(host, d, false);
  std::vector<double> melhores;
  for (const auto& [id, pontos] : host.graficos)
    if (id == "SolucaoAtual") melhores.push_back(MenorObjetivo(pontos));
  ASSERT_EQ(melhores.size(), 60u);
  for (std::size_t g = 1; g < melhores.size(); ++g) EXPECT_LE(melhores[g], melhores[g - 1]) << "generation " << g + 1;
  EXPECT_LT(melhores.back(), melhores.front());
}

// The optimum of a two-objective run is a set of designs none of which dominates another, close
// to the true front f2 = 1 - sqrt(f1) and spread along it.
TEST(SeekHybridThroughRunImprove, ReturnsANonDominatedSetOnZdt1) {
  TDisciplina d = hostteste::Disciplina(TSeekHybrid(), std::vector<problemas::TVariavel>(10, {0, 1, 1e-4}), 2,
                                        {{"TamanhoPopulacao", "40"}, {"Geracoes", "100"}, {"UsarNTryingsRank1", "Não"},
                                         {"UsarNTryingsEqualF", "Não"}});
  TAvaliador host(problemas::Zdt1);
  host.semente = 3;
  TRunImprove().Executar(host, d, false);
  TVetorSolucaoItem otimo = Otimo(host);
  ASSERT_GE(otimo.Length(), 20);
  double menorF1 = INFINITY, maiorF1 = -INFINITY;
  for (const TSolucaoItem& a : otimo) {
    for (const TSolucaoItem& b : otimo) EXPECT_FALSE(problemas::Domina(b.Modelo().G, a.Modelo().G));
    double f1 = a.Modelo().G[0], f2 = a.Modelo().G[1];
    EXPECT_LT(f2 - (1 - std::sqrt(f1)), 0.05);
    menorF1 = std::min(menorF1, f1);
    maiorF1 = std::max(maiorF1, f1);
  }
  EXPECT_GT(maiorF1 - menorF1, 0.8);
}

// A stop asked by the user while a generation is bred: nothing of that generation is reported
// and there is no stop line. The resumed run (the process loaded anew, the host keeping the last
// status) starts from that status: the generation after it, from its population, without a new
// start population.
TEST(SeekHybridThroughRunImprove, AStopFromOutsideEndsWithoutAStopLineAndTheRunResumesFromItsStatus) {
  TDisciplina d = hostteste::Disciplina(TSeekHybrid(), std::vector<problemas::TVariavel>(3, {-5, 5, 1e-3}), 1,
                                        {{"TamanhoPopulacao", "10"}, {"Geracoes", "30"}});
  TAvaliador host(problemas::Esfera);
  host.pararQuando = [](const TAvaliador& h) { return h.lotes.size() >= 4; };  // in generation 3
  TRunImprove().Executar(host, d, false);
  EXPECT_FALSE(TemLinhaDeParada(host.log));
  EXPECT_EQ(host.log.back(), "Geração 3 iniciada pelo seekHybrid");
  EXPECT_EQ(host.iteracoes.size(), 2u);
  ASSERT_EQ(host.ultimoStatus.DadosGerais.Length(), 4);
  EXPECT_EQ(host.ultimoStatus.DadosGerais[0], "2");
  EXPECT_EQ(host.ultimoStatus.DadosGerais[3], "0.06666666666666667");  // 2 of 30 generations
  TVetorSolucaoItem guardados;
  CopiarVetorSolucaoItem(guardados, host.ultimoStatus.PontosGerais);

  host.pararQuando = nullptr;
  host.log.clear();
  host.lotes.clear();
  host.iteracoes.clear();
  TRunImprove().Executar(host, d, true);
  ASSERT_GE(host.log.size(), 4u);
  EXPECT_EQ(host.log[0], "");  // the process opens every discipline's run with an empty line
  EXPECT_EQ(host.log[1], "Algoritmo HDGA reiniciado faltando 28 gerações com 10 individuos");
  EXPECT_EQ(host.log[2], "Geração 3 iniciada pelo seekHybrid");
  ASSERT_FALSE(host.lotes.empty());
  ASSERT_GT(host.lotes[0].Length(), guardados.Length());  // parents and children, no start population
  for (int i = 0; i < guardados.Length(); ++i) EXPECT_TRUE(IsEntradaIgual(host.lotes[0][i], guardados[i])) << i;
  EXPECT_EQ(host.iteracoes.front().Informacoes[0][0].rfind("Geração 3 finalizada em ", 0), 0u);
  EXPECT_TRUE(TemLinhaDeParada(host.log));
  EXPECT_FALSE(Otimo(host).Empty());
}
