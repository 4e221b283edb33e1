// The multi-objective genetic optimiser loaded by the optimisation process from the
// discipline's optimiser item and run against a test host, as the host runs a study.
#include <gtest/gtest.h>

#include <cmath>

#include "host/hostcore/PluginHost.h"
#include "optimisers/core/clDllOpt.h"
#include "tests/optimisers/support/ProcessoOtimizacao.h"
#include "tests/optimisers/support/EstudoOtimizador.h"
#include "tests/optimisers/support/ProblemasZdt.h"

using hostteste::TAvaliador;
using hostteste::TRunImprove;

namespace {

const char* const kBiblioteca = "Otimizador\\SeekParetoGen.dll";

TDisciplina Estudo(int nVariaveis, std::initializer_list<std::pair<const char*, const char*>> pValores) {
  return hostteste::DisciplinaDoOtimizador(kBiblioteca, std::vector<problemas::TVariavel>(nVariaveis, {0, 1, 1e-4}),
                                           2, pValores);
}

}  // namespace

TEST(SeekParetoGen, RegistersItsToolAndHidesTheSettingsItDoesNotUse) {
  auto plugin = hostcore::CriarPlugin(kBiblioteca, {});
  const TSetupItem& item = plugin->Setup().Item[0];
  EXPECT_EQ(item.ID, "SeekParetoGen");
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "SeekParetoGen.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Otimizador");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "MOGA");
  EXPECT_EQ(item.GetPropriedadeValorItem("ProbMutacao", 0), "1");
  TCuboStr regras = dynamic_cast<TDllOpt&>(plugin->Objeto()).GetRegrasEdicaoEspecial();
  ASSERT_EQ(regras.Length(), 10);
  EXPECT_EQ(regras[8][0][0], "Ocultar");
  EXPECT_EQ(regras[8][1][0], "IndiceDistribuicaoMutacao");
  EXPECT_EQ(regras[9][0][0], "Ocultar");
  EXPECT_EQ(regras[9][1][0], "ManterFilhoPreMutacao");
}

// A population of twenty breeds twenty children, each sent alone as a new design record (no
// earlier child's ID or results) whose inputs lie on the variables' grids.
TEST(SeekParetoGen, OneGenerationEvaluatesEachChildAloneAsANewDesign) {
  TAvaliador host(problemas::Zdt1);
  host.semente = 3;
  TRunImprove().Executar(host, Estudo(3, {{"Geracoes", "1"}}), false);
  EXPECT_EQ(host.log, (std::vector<std::string>{"", "Algoritmo MOGA iniciado com 1 gerações com 20 individuos",
                                                "seekParetoGen iniciou a complementação dos pontos iniciais gerando "
                                                "pontos aleatórios",
                                                "seekParetoGen finalizou a complementação dos pontos iniciais",
                                                "Geração 1 iniciada pelo seekParetoGen",
                                                "Critério de parada: Número de gerações atingido",
                                                "Algoritmo MOGA encerrado"}));
  ASSERT_EQ(host.lotes.size(), 21u);  // the start population, then one call per child
  EXPECT_EQ(host.lotes[0].Length(), 20);
  for (std::size_t k = 1; k < host.lotes.size(); ++k) {
    ASSERT_EQ(host.lotes[k].Length(), 1);
    const TSolucaoItem& filho = host.lotes[k][0];
    EXPECT_EQ(filho.ID, 0) << k;
    EXPECT_TRUE(filho.Modelo().G.Empty()) << k;
    EXPECT_EQ(filho.Tag, "seekParetoGen");
    ASSERT_EQ(filho.X.Length(), 3);
    for (double x : filho.X) EXPECT_NEAR(x * 1e4, std::nearbyint(x * 1e4), 1e-6) << k;
  }
  ASSERT_EQ(host.iteracoes.size(), 1u);
  EXPECT_FALSE(hostteste::UltimoGrafico(host, "SolucaoOtimaAtual").Empty());
}

// A run stopped from outside in generation 2 resumes from the status of generation 1. The
// restored population is measured and ranked as a start population, so children take places in
// it from the first resumed generation on.
TEST(SeekParetoGen, AResumedRunRanksItsRestoredPopulation) {
  const TDisciplina d = Estudo(3, {{"Geracoes", "5"}});
  TAvaliador host(problemas::Zdt1);
  host.semente = 5;
  host.pararQuando = [](const TAvaliador& h) { return h.lotes.size() >= 1 + 20 + 5; };
  TRunImprove().Executar(host, d, false);
  ASSERT_EQ(host.ultimoStatus.DadosGerais.Length(), 4);
  EXPECT_EQ(host.ultimoStatus.DadosGerais[0], "1");
  EXPECT_EQ(host.ultimoStatus.DadosGerais[3], "0.2");  // 1 of 5 generations
  TVetorSolucaoItem guardados;
  CopiarVetorSolucaoItem(guardados, host.ultimoStatus.PontosGerais);

  host.pararQuando = nullptr;
  host.log.clear();
  host.graficos.clear();
  TRunImprove().Executar(host, d, true);
  ASSERT_GE(host.log.size(), 3u);
  EXPECT_EQ(host.log[1], "Algoritmo MOGA reiniciado faltando 4 gerações com 20 individuos");
  EXPECT_EQ(host.log[2], "Geração 2 iniciada pelo seekParetoGen");
  ASSERT_FALSE(host.graficos.empty());
  ASSERT_EQ(host.graficos[0].first, "SolucaoAtual");
  int novos = 0;
  for (const TSolucaoItem& s : host.graficos[0].second) novos += !ExisteEntrada(s, guardados);
  EXPECT_GT(novos, 0);
}

// A saved population of another size than the study's is not resumed: a generation replaces
// members one for one, so the run went on with that size to its end (3 members bred 4 children
// a generation of a study of 20, 40 members 40). The run starts again from a new population of
// the study's size and says so; a population of the study's size goes on from its generation.
TEST(SeekParetoGen, ASavedPopulationOfAnotherSizeStartsAgain) {
  const TDisciplina d = Estudo(3, {{"Geracoes", "5"}});
  TAvaliador parada(problemas::Zdt1);
  parada.semente = 5;
  parada.pararQuando = [](const TAvaliador& h) { return h.lotes.size() >= 1 + 20 + 5; };
  TRunImprove().Executar(parada, d, false);
  ASSERT_EQ(parada.ultimoStatus.PontosGerais.Length(), 20);
  for (int tamanho : {3, 19, 20, 21, 40}) {
    SCOPED_TRACE(tamanho);
    TAvaliador host(problemas::Zdt1);
    host.semente = 5;
    CopiarOptStatus(host.ultimoStatus, parada.ultimoStatus);
    TVetorSolucaoItem populacao;
    for (int k = 0; k < tamanho; ++k) AdicionarSolucaoItem(populacao, parada.ultimoStatus.PontosGerais[k % 20]);
    host.ultimoStatus.PontosGerais = populacao;
    TRunImprove().Executar(host, d, true);
    const bool retomada = tamanho == 20;
    EXPECT_EQ(host.Registrou("Estado salvo incompleto: a otimização recomeça do início"), !retomada);
    EXPECT_EQ(host.Registrou("Geração 1 iniciada pelo seekParetoGen"), !retomada);
    EXPECT_EQ(host.iteracoes.size(), retomada ? 4u : 5u);
    // One batch of the start population when it starts again, then a batch per child.
    EXPECT_EQ(host.lotes.size(), retomada ? 4u * 20 : 1 + 5u * 20);
    EXPECT_EQ(host.ultimoStatus.PontosGerais.Length(), 20);
  }
}

// On ZDT1, ZDT2 and ZDT3 of ten variables the optimum is a non-dominated set whose hypervolume
// comes close to the true front's.
TEST(SeekParetoGen, ReturnsNonDominatedSetsNearTheZdtFronts) {
  for (const problemas::TProblemaZdt& p : problemas::ProblemasZdt()) {
    TAvaliador host(p.funcao);
    host.semente = 7;
    TRunImprove().Executar(host,
                           Estudo(10, {{"TamanhoPopulacao", "40"}, {"Geracoes", "150"}, {"ProbMutacao", "0.3"},
                                       {"UsarNTryingsRank1", "Não"}, {"UsarNTryingsEqualF", "Não"}}),
                           false);
    const TVetorSolucaoItem otimo = hostteste::UltimoGrafico(host, "SolucaoOtimaAtual");
    ASSERT_GE(otimo.Length(), 20) << p.nome;
    for (const TSolucaoItem& a : otimo)
      for (const TSolucaoItem& b : otimo) EXPECT_FALSE(problemas::Domina(b.Modelo().G, a.Modelo().G)) << p.nome;
    EXPECT_GT(problemas::Hipervolume(hostteste::DoisObjetivos(otimo)), 0.8 * p.hipervolumeFrente) << p.nome;
  }
}
