// The hybrid genetic optimiser loaded from the program folder and driven through its events as
// the optimisation process drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "framework/clRegional.h"
#include "tests/optimisers/support/HostOtimizador.h"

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
  // The generation, the two counts of generations without progress and the progress.
  ASSERT_EQ(status.DadosGerais.Length(), 4);
  EXPECT_EQ(status.DadosGerais[0], "1");
  EXPECT_EQ(status.DadosGerais[1], "0");
  EXPECT_EQ(status.DadosGerais[2], "0");
  EXPECT_EQ(status.DadosGerais[3], "1");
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
