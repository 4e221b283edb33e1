// The hybrid genetic optimiser loaded from the program folder and driven through its events as
// the optimisation process drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "framework/clRegional.h"
#include "tests/optimisers/SeekHybrid/HostOtimizador.h"

using hostteste::TAvaliador;
using hostteste::TSeekHybrid;

namespace {

TVetorSolucaoItem Plano(std::initializer_list<double> valores) {
  TVetorSolucaoItem plano;
  for (double x : valores) {
    TSolucaoItem s;
    s.X = TVetor{x};
    plano.Append(s);
  }
  return plano;
}

double MenorObjetivo(const TVetorSolucaoItem& s) {
  double menor = INFINITY;
  for (const TSolucaoItem& item : s) menor = std::min(menor, item.Modelo().G[0]);
  return menor;
}

bool TemLinhaDeParada(const std::vector<std::string>& log) {
  return std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.rfind(kCriterioParada, 0) == 0; });
}

}  // namespace

TEST(SeekHybrid, RegistersItsToolAndHidesTheCrossoverProbability) {
  TSeekHybrid otimizador;
  const TSetupItem& item = otimizador.Registrado();
  EXPECT_EQ(item.ID, "SeekHybrid");
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "SeekHybrid.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Otimizador");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "HDGA");
  EXPECT_EQ(item.GetPropriedadeValorItem("TamanhoPopulacao", 0), "20");
  EXPECT_EQ(item.GetNumeroPropriedades(), 8 + 19);
  TCuboStr regras = otimizador.Otimizador().GetRegrasEdicaoEspecial();
  ASSERT_EQ(regras.Length(), 9);
  EXPECT_EQ(regras[8].Length(), 2);
  EXPECT_EQ(regras[8][0][0], "Ocultar");
  EXPECT_EQ(regras[8][1][0], "ProbCruzamento");
  EXPECT_TRUE(otimizador.Otimizador().OptimizationRequiresDOE());
}

// Twenty distinct parents give a pool of ten, nine crossovers of two children plus the last
// parent, and a mutant of each of those nineteen: fifty-eight designs go to the grid.
TEST(SeekHybrid, OneGenerationIsBredReportedAndEnded) {
  TSeekHybrid otimizador;
  TDisciplina d = hostteste::Disciplina(otimizador, {{0, 10, 0.01}}, 1,
                                        {{"Geracoes", "1"}, {"ProbMutacao", "1"}, {"MaxNTryingNewGeneration", "1"}});
  auto funcao = [](const TVetor& x) { return TVetor{(x[0] - 3) * (x[0] - 3)}; };
  TAvaliador host(funcao);
  host.plano = Plano({0.5, 1, 1.5, 2, 2.5, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10, 0.25});
  TVetorSolucaoItem otimo = otimizador.Executar(host, d, false);

  EXPECT_EQ(host.log, (std::vector<std::string>{"Algoritmo HDGA iniciado com 1 gerações com 20 individuos",
                                                "Geração 1 iniciada pelo seekHybrid",
                                                "seekHybrid interrompeu geração de filhos únicos após 1 tentativas",
                                                "Critério de parada: Número de gerações atingido",
                                                "Algoritmo HDGA encerrado"}));
  ASSERT_EQ(host.ajustes.size(), 1u);
  EXPECT_EQ(host.ajustes[0].Length(), 58);
  ASSERT_EQ(host.lotes.size(), 2u);  // the start population, then parents and children together
  EXPECT_EQ(host.lotes[1].Length(), 58);

  ASSERT_EQ(host.iteracoes.size(), 1u);
  const TDadosIteracao& registro = host.iteracoes[0];
  EXPECT_EQ(registro.Informacoes[0][0].rfind("Geração 1 finalizada em ", 0), 0u);
  EXPECT_EQ(registro.Informacoes[1][0], "Porcentagem do processo: 100.00%");
  ASSERT_EQ(registro.PontosLabel.Length(), 20);
  EXPECT_EQ(registro.PontosLabel[19], "Ponto 20");
  const TOptStatus& status = host.ultimoStatus;
  ASSERT_EQ(status.DadosGerais.Length(), 1);
  EXPECT_EQ(status.DadosGerais[0], "1");
  ASSERT_EQ(status.PontosGerais.Length(), 20);
  EXPECT_EQ(registro.PontosID[0], IntToTexto(status.PontosGerais[0].ID));
  EXPECT_TRUE(status.tbDOE.Empty() && status.tbHistorico.Empty() && status.tbOtimo.Empty() &&
              status.PontosEspeciais.Empty());
  ASSERT_EQ(host.graficos.size(), 2u);
  EXPECT_EQ(host.graficos[0].first, "SolucaoAtual");
  EXPECT_EQ(host.graficos[0].second.Length(), 20);
  EXPECT_EQ(host.graficos[1].first, "SolucaoOtimaAtual");
  EXPECT_EQ(host.progresso, (std::vector<double>{1, 0}));

  // The optimum is every design of rank 1: the best of parents and children.
  double melhor = INFINITY;
  for (const TSolucaoItem& s : host.lotes[1]) melhor = std::min(melhor, funcao(s.X)[0]);
  ASSERT_FALSE(otimo.Empty());
  for (const TSolucaoItem& s : otimo) EXPECT_EQ(s.Modelo().G[0], melhor);
}

// Four parents within one grid step of each other on their only variable: the crossover takes
// the path for such parents. With one objective each child gets its own polynomial step (one
// grid step at least) from the first parent's value; with two, both copy it. Without mutation
// and without keeping pre-mutation children, no child reaches the union.
TEST(SeekHybrid, TheVariantFollowsTheNumberOfObjectives) {
  struct Caso {
    int objetivos;
    const char* manterFilhos;
    int uniao;
    int valoresNovos;
  };
  for (const Caso& c : {Caso{1, "Sim", 7, 2}, Caso{2, "Sim", 7, 0}, Caso{2, "Não", 4, 0}}) {
    TSeekHybrid otimizador;
    TDisciplina d = hostteste::Disciplina(otimizador, {{0, 10, 0.1}}, c.objetivos,
                                          {{"TamanhoPopulacao", "4"}, {"Geracoes", "1"}, {"ProbMutacao", "0"},
                                           {"ManterFilhoPreMutacao", c.manterFilhos},
                                           {"MaxNTryingNewGeneration", "1"}});
    TAvaliador host([&](const TVetor& x) {
      return c.objetivos == 1 ? TVetor{x[0]} : TVetor{x[0], (x[0] - 5) * (x[0] - 5)};
    });
    host.plano = Plano({2, 2.02, 2.04, 2.06});
    otimizador.Executar(host, d, false);
    ASSERT_EQ(host.ajustes.size(), 1u) << c.objetivos;
    const TVetorSolucaoItem& uniao = host.ajustes[0];
    EXPECT_EQ(uniao.Length(), c.uniao) << c.objetivos << c.manterFilhos;
    const std::set<double> pais{2, 2.02, 2.04, 2.06};
    int novos = 0;
    for (const TSolucaoItem& s : uniao) novos += pais.count(s.X[0]) == 0;
    EXPECT_EQ(novos, c.valoresNovos) << c.objetivos << c.manterFilhos;
  }
}

TEST(SeekHybrid, BringsATenVariableSphereWithinOneHundredthOfItsMinimum) {
  TSeekHybrid otimizador;
  TDisciplina d = hostteste::Disciplina(otimizador, std::vector<problemas::TVariavel>(10, {-5, 5, 1e-4}), 1,
                                        {{"TamanhoPopulacao", "30"}, {"Geracoes", "200"},
                                         {"IndiceDistribuicaoMutacao", "400"}, {"UsarNTryingsRank1", "Não"},
                                         {"UsarNTryingsEqualF", "Não"}});
  TAvaliador host(problemas::Esfera);
  host.semente = 11;
  TVetorSolucaoItem otimo = otimizador.Executar(host, d, false);
  ASSERT_FALSE(otimo.Empty());
  EXPECT_LT(MenorObjetivo(otimo), 1e-2);
  EXPECT_EQ(host.iteracoes.size(), 200u);
}

// Every generation's population holds a design at least as good as the best of the one before.
TEST(SeekHybrid, NeverLosesItsBestDesignOnRosenbrock) {
  TSeekHybrid otimizador;
  TDisciplina d = hostteste::Disciplina(otimizador, std::vector<problemas::TVariavel>(4, {-2, 2, 1e-4}), 1,
                                        {{"Geracoes", "60"}, {"UsarNTryingsEqualF", "Não"}});
  TAvaliador host(problemas::Rosenbrock);
  host.semente = 5;
  otimizador.Executar(host, d, false);
  std::vector<double> melhores;
  for (const auto& [id, pontos] : host.graficos)
    if (id == "SolucaoAtual") melhores.push_back(MenorObjetivo(pontos));
  ASSERT_EQ(melhores.size(), 60u);
  for (std::size_t g = 1; g < melhores.size(); ++g) EXPECT_LE(melhores[g], melhores[g - 1]) << "generation " << g + 1;
  EXPECT_LT(melhores.back(), melhores.front());
}

// The optimum of a two-objective run is a set of designs none of which dominates another, close
// to the true front f2 = 1 - sqrt(f1) and spread along it.
TEST(SeekHybrid, ReturnsANonDominatedSetOnZdt1) {
  TSeekHybrid otimizador;
  TDisciplina d = hostteste::Disciplina(otimizador, std::vector<problemas::TVariavel>(10, {0, 1, 1e-4}), 2,
                                        {{"TamanhoPopulacao", "40"}, {"Geracoes", "100"}, {"UsarNTryingsRank1", "Não"},
                                         {"UsarNTryingsEqualF", "Não"}});
  TAvaliador host(problemas::Zdt1);
  host.semente = 3;
  TVetorSolucaoItem otimo = otimizador.Executar(host, d, false);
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

// A stop from outside while a generation is bred: nothing of that generation is reported, no
// stop line, no end line, no optimum. The resumed run starts from the last status: the
// generation after it, from its population, without a new start population.
TEST(SeekHybrid, AStopFromOutsideEndsWithoutAStopLineAndTheRunResumesFromItsStatus) {
  TSeekHybrid otimizador;
  TDisciplina d = hostteste::Disciplina(otimizador, std::vector<problemas::TVariavel>(3, {-5, 5, 1e-3}), 1,
                                        {{"TamanhoPopulacao", "10"}, {"Geracoes", "30"}});
  TAvaliador host(problemas::Esfera);
  host.pararQuando = [](const TAvaliador& h) { return h.lotes.size() >= 4; };  // in generation 3
  TVetorSolucaoItem otimo = otimizador.Executar(host, d, false);
  EXPECT_TRUE(otimo.Empty());
  EXPECT_FALSE(TemLinhaDeParada(host.log));
  EXPECT_EQ(host.log.back(), "Geração 3 iniciada pelo seekHybrid");
  EXPECT_EQ(host.iteracoes.size(), 2u);
  ASSERT_EQ(host.ultimoStatus.DadosGerais.Length(), 1);
  EXPECT_EQ(host.ultimoStatus.DadosGerais[0], "2");
  TVetorSolucaoItem guardados;
  CopiarVetorSolucaoItem(guardados, host.ultimoStatus.PontosGerais);

  host.pararQuando = nullptr;
  host.log.clear();
  host.lotes.clear();
  host.iteracoes.clear();
  otimo = otimizador.Executar(host, d, true);
  ASSERT_GE(host.log.size(), 3u);
  EXPECT_EQ(host.log[0], "Algoritmo HDGA reiniciado faltando 28 gerações com 10 individuos");
  EXPECT_EQ(host.log[1], "Geração 3 iniciada pelo seekHybrid");
  ASSERT_FALSE(host.lotes.empty());
  ASSERT_GT(host.lotes[0].Length(), guardados.Length());  // parents and children, no start population
  for (int i = 0; i < guardados.Length(); ++i) EXPECT_TRUE(IsEntradaIgual(host.lotes[0][i], guardados[i])) << i;
  EXPECT_EQ(host.iteracoes.front().Informacoes[0][0].rfind("Geração 3 finalizada em ", 0), 0u);
  EXPECT_TRUE(TemLinhaDeParada(host.log));
  EXPECT_FALSE(otimo.Empty());
}
