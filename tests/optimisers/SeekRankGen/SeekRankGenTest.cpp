// The non-dominated sorting optimiser loaded by the optimisation process from the discipline's
// optimiser item and run against a test host, as the host runs a study.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/hostcore/PluginHost.h"
#include "optimisers/core/clDllOpt.h"
#include "tests/optimisers/support/ProcessoOtimizacao.h"
#include "tests/optimisers/support/EstudoOtimizador.h"
#include "tests/optimisers/support/ProblemasZdt.h"

using hostteste::TAvaliador;
using hostteste::TRunImprove;

namespace {

const char* const kBiblioteca = "Otimizador\\SeekRankGen.dll";

TDisciplina Estudo(int nVariaveis, std::initializer_list<std::pair<const char*, const char*>> pValores,
                   problemas::TVariavel pVariavel = {0, 1, 1e-4}) {
  return hostteste::DisciplinaDoOtimizador(kBiblioteca, std::vector<problemas::TVariavel>(nVariaveis, pVariavel), 2,
                                           pValores);
}

TVetorSolucaoItem Otimo(const TAvaliador& host) { return hostteste::UltimoGrafico(host, "SolucaoOtimaAtual"); }

bool Registrou(const TAvaliador& host, const std::string& linha) {
  return std::find(host.log.begin(), host.log.end(), linha) != host.log.end();
}

}  // namespace

TEST(SeekRankGen, RegistersItsToolAndHidesKeepingPreMutationChildren) {
  auto plugin = hostcore::CriarPlugin(kBiblioteca, {});
  const TSetupItem& item = plugin->Setup().Item[0];
  EXPECT_EQ(item.ID, "SeekRankGen");
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "SeekRankGen.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Otimizador");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "NSGA2");
  EXPECT_EQ(item.GetPropriedadeValorItem("ProbCruzamento", 0), "0.9");
  TCuboStr regras = dynamic_cast<TDllOpt&>(plugin->Objeto()).GetRegrasEdicaoEspecial();
  ASSERT_EQ(regras.Length(), 9);
  EXPECT_EQ(regras[8][0][0], "Ocultar");
  EXPECT_EQ(regras[8][1][0], "ManterFilhoPreMutacao");
}

// Twenty parents give a pool of ten and forty children; parents and children go to the host in
// one batch. Without crossover and mutation every child repeats a parent, so the batch holds the
// twenty parents alone.
TEST(SeekRankGen, OneGenerationEvaluatesParentsAndChildrenInOneBatch) {
  struct Caso {
    const char* cruzamento;
    const char* mutacao;
    bool soPais;
  };
  for (const Caso& c : {Caso{"0.9", "1", false}, Caso{"0", "0", true}}) {
    TAvaliador host(problemas::Zdt1);
    host.semente = 4;
    TRunImprove().Executar(host, Estudo(3, {{"Geracoes", "1"}, {"ProbCruzamento", c.cruzamento}, {"ProbMutacao", c.mutacao}}),
                           false);
    EXPECT_EQ(host.log, (std::vector<std::string>{"", "Algoritmo NSGA2 iniciado com 1 gerações com 20 individuos",
                                                  "seekRankGen iniciou a complementação dos pontos iniciais gerando "
                                                  "pontos aleatórios",
                                                  "seekRankGen finalizou a complementação dos pontos iniciais",
                                                  "Geração 1 iniciada pelo seekRankGen",
                                                  "Critério de parada: Número de gerações atingido",
                                                  "Algoritmo NSGA2 encerrado"}));
    ASSERT_EQ(host.lotes.size(), 2u);  // the start population, then the union
    const TVetorSolucaoItem& inicial = host.lotes[0];
    const TVetorSolucaoItem& uniao = host.lotes[1];
    if (c.soPais) {
      ASSERT_EQ(uniao.Length(), 20);
      for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsEntradaIgual(uniao[i], inicial[i])) << i;
    } else {
      EXPECT_GT(uniao.Length(), 40);
      EXPECT_LE(uniao.Length(), 60);
    }
    ASSERT_EQ(host.iteracoes.size(), 1u);
    EXPECT_EQ(host.iteracoes[0].PontosLabel.Length(), 20);
  }
}

// A population of three gives a pool of one, and the crossover needs two: the run says so and
// ends after that generation with the start population's front, without breeding.
TEST(SeekRankGen, APopulationTooSmallToCrossEndsTheRunWithAMessage) {
  TAvaliador host(problemas::Zdt1);
  TRunImprove().Executar(host, Estudo(2, {{"TamanhoPopulacao", "3"}, {"Geracoes", "50"}}), false);
  EXPECT_TRUE(Registrou(host, "Algoritmo NSGA2 interrompido: o cruzamento precisa de pelo menos 2 pais, e uma "
                              "população de 3 individuos dá 1 (são necessários pelo menos 4 individuos)"));
  EXPECT_EQ(host.log.back(), "Algoritmo NSGA2 encerrado");
  EXPECT_FALSE(std::any_of(host.log.begin(), host.log.end(),
                           [](const std::string& l) { return l.rfind(kCriterioParada, 0) == 0; }));
  EXPECT_EQ(host.lotes.size(), 1u);
  EXPECT_EQ(host.iteracoes.size(), 1u);
  EXPECT_FALSE(Otimo(host).Empty());
}

// A setting the engine cannot take ends the run with a log line, before any evaluation; nothing
// reaches the process.
TEST(SeekRankGen, ASettingThatIsNotANumberEndsTheRunWithALogLine) {
  TAvaliador host(problemas::Zdt1);
  TRunImprove().Executar(host, Estudo(2, {{"TamanhoPopulacao", "muitos"}}), false);
  ASSERT_EQ(host.log.size(), 2u);
  EXPECT_EQ(host.log[1].rfind("Algoritmo NSGA2 interrompido: ", 0), 0u) << host.log[1];
  EXPECT_TRUE(host.lotes.empty());
}

// On ZDT1, ZDT2 and ZDT3 of ten variables the optimum is a non-dominated set whose hypervolume
// comes close to the true front's.
TEST(SeekRankGen, ReturnsNonDominatedSetsNearTheZdtFronts) {
  for (const problemas::TProblemaZdt& p : problemas::ProblemasZdt()) {
    TAvaliador host(p.funcao);
    host.semente = 7;
    TRunImprove().Executar(host,
                           Estudo(10, {{"TamanhoPopulacao", "40"}, {"Geracoes", "100"}, {"UsarNTryingsRank1", "Não"},
                                       {"UsarNTryingsEqualF", "Não"}}),
                           false);
    const TVetorSolucaoItem otimo = Otimo(host);
    ASSERT_GE(otimo.Length(), 20) << p.nome;
    for (const TSolucaoItem& a : otimo)
      for (const TSolucaoItem& b : otimo) EXPECT_FALSE(problemas::Domina(b.Modelo().G, a.Modelo().G)) << p.nome;
    const double hv = problemas::Hipervolume(hostteste::DoisObjetivos(otimo));
    EXPECT_GT(hv, 0.9 * p.hipervolumeFrente) << p.nome;
  }
}
