// The vertices optimiser run by the optimisation process against a test host.
#include <gtest/gtest.h>

#include "host/hostcore/RegistroSolucoes.h"
#include "tests/optimisers/support/EstudoOtimizador.h"
#include "tests/optimisers/support/ProcessoOtimizacao.h"

using hostteste::TAvaliador;

namespace {

TSetupItem SeekCorners(std::initializer_list<std::pair<const char*, const char*>> valores = {}) {
  return hostteste::ItemOtimizador("Otimizador\\SeekCorners.dll", valores);
}

// A run of the vertices optimiser on p through the optimisation process: the host, the process
// prepared with the problem's discipline, and the optimum the optimiser shows last.
struct TRodadaVertices {
  explicit TRodadaVertices(const problemas::TProblemaAnalitico& p, const TSetupItem& otimizador = SeekCorners())
      : host(p) {
    processo.Preparar(host, TVetorDisciplina{hostteste::Disciplina(p, otimizador)});
  }
  void Executar(bool pResume) { processo.Executar(pResume); }
  TVetorSolucaoItem Otimo() const { return hostteste::UltimoGrafico(host, "SolucaoOtimaAtual"); }
  TAvaliador host;
  hostteste::TRunImprove processo;
};

// Minimise (x1 - 5)^2 + (x2 - 2)^2 on [0, 10] x [0, 4]: the centre of the ranges is the optimum.
problemas::TProblemaAnalitico CentroOtimo() {
  problemas::TProblemaAnalitico p;
  problemas::Variavel(p.Estudo, 0, 10, 0.01);
  problemas::Variavel(p.Estudo, 0, 4, 0.01);
  estudo::Item(p.Estudo, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  p.Funcao = [](const TVetor& x, TVetor&, double& g) { g = (x[0] - 5) * (x[0] - 5) + (x[1] - 2) * (x[1] - 2); };
  return p;
}

std::vector<std::vector<double>> Entradas(const TVetorSolucaoItem& lote) {
  std::vector<std::vector<double>> xs;
  for (const TSolucaoItem& s : lote) xs.emplace_back(s.X.begin(), s.X.end());
  return xs;
}

}  // namespace

TEST(SeekCorners, EvaluatesTheCornersOfTheBoxAndShrinksIt) {
  TRodadaVertices rodada(CentroOtimo());
  rodada.Executar(false);
  ASSERT_GE(rodada.host.lotes.size(), 3u);
  EXPECT_EQ(Entradas(rodada.host.lotes[0]), (std::vector<std::vector<double>>{{5, 2}}));
  EXPECT_EQ(Entradas(rodada.host.lotes[1]), (std::vector<std::vector<double>>{{0, 0}, {0, 4}, {10, 0}, {10, 4}}));
  // No corner improved on the centre: the box is 0.9 of the ranges.
  std::vector<std::vector<double>> segundo = Entradas(rodada.host.lotes[2]);
  const double esperado[4][2] = {{0.5, 0.2}, {0.5, 3.8}, {9.5, 0.2}, {9.5, 3.8}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(segundo[k][i], esperado[k][i], 1e-12) << k << "," << i;
  EXPECT_EQ(rodada.host.lotes[1][0].Tag, "SeekCorners");
  EXPECT_EQ(rodada.host.log[1], "Algoritmo Vértices iniciado com 4 vertices");
  ASSERT_FALSE(rodada.host.iteracoes.empty());
  EXPECT_EQ(hostteste::Textos(rodada.host.iteracoes.back().PontosLabel),
            (std::vector<std::string>{"Ótimo", "Vértice 1", "Vértice 2", "Vértice 3", "Vértice 4"}));
  const TVetorSolucaoItem otimo = rodada.Otimo();
  ASSERT_EQ(otimo.Length(), 1);
  EXPECT_EQ(otimo[0].X[0], 5);
  EXPECT_EQ(otimo[0].X[1], 2);
}

TEST(SeekCorners, ShrinksItsBoxToTheOptimumOfABoundedProblem) {
  TRodadaVertices rodada(problemas::Quadratica(2));
  rodada.Executar(false);
  const TVetorSolucaoItem otimo = rodada.Otimo();
  ASSERT_EQ(otimo.Length(), 1);
  EXPECT_NEAR(otimo[0].X[0], problemas::CentroQuadratica(0), 1e-3);
  EXPECT_NEAR(otimo[0].X[1], problemas::CentroQuadratica(1), 1e-3);
  ASSERT_GE(rodada.host.log.size(), 2u);
  EXPECT_EQ(rodada.host.log[rodada.host.log.size() - 2],
            "Critério de parada: Tamanho do box atingiu o limite de resolução das variáveis");
  // The resume state carries the iteration, the box size and the ratio.
  EXPECT_EQ(rodada.host.ultimoStatus.DadosGerais.Length(), 3);
  EXPECT_EQ(rodada.host.ultimoStatus.DadosGerais[2], "0.9");
  EXPECT_EQ(rodada.host.ultimoStatus.PontosGerais.Length(), 4);
}

// A run stopped after some iterations and resumed from its saved state, kept as the host keeps
// it (as text), sends the designs of the unbroken run: the box and the best design read back
// exactly. Written with 15 significant digits, the box shrunk three times (0.7290000000000001,
// read back as 0.729) and the best design moved the corners by their last bits.
TEST(SeekCorners, AResumedRunSendsTheDesignsOfTheUnbrokenRun) {
  TRodadaVertices inteira(problemas::Quadratica(2));
  inteira.Executar(false);
  ASSERT_GT(inteira.host.lotes.size(), 100u);
  for (std::size_t lotes : {3u, 40u, 100u}) {
    SCOPED_TRACE(lotes);
    TRodadaVertices parada(problemas::Quadratica(2));
    parada.host.pararQuando = [lotes](const TAvaliador& h) { return h.lotes.size() >= lotes; };
    parada.Executar(false);
    TRodadaVertices retomada(problemas::Quadratica(2));
    retomada.host.ultimoStatus = hostcore::ImportarOptStatus(hostcore::ExportarOptStatus(parada.host.ultimoStatus));
    retomada.Executar(true);
    ASSERT_FALSE(retomada.host.Registrou("Estado salvo incompleto: a otimização recomeça do início"));
    // Batch 0 is the start point, batch k the corners of iteration k.
    const std::size_t iteracao = static_cast<std::size_t>(TextoToInt(parada.host.ultimoStatus.DadosGerais[0]));
    ASSERT_EQ(retomada.host.lotes.size() + iteracao + 1, inteira.host.lotes.size());
    for (std::size_t k = 0; k < retomada.host.lotes.size(); ++k)
      ASSERT_EQ(Entradas(retomada.host.lotes[k]), Entradas(inteira.host.lotes[iteracao + 1 + k])) << "iteration " << iteracao + 1 + k;
  }
}

TEST(SeekCorners, ASavedStateWithNumbersOutOfRangeStartsAgain) {
  TRodadaVertices rodada(problemas::Quadratica(2));
  rodada.Executar(false);
  // The iteration, the box and the ratio, as a damaged or forged status file may hold them. A
  // ratio the study's check would refuse is not taken either: the resume ended at once with the
  // check's message, and the run was over without its stop rule.
  const std::vector<std::string> casos[] = {
      {"2147483647", "0.5", "0.9"}, {"-4", "0.5", "0.9"}, {"nan", "0.5", "0.9"}, {"3", "1e300", "0.9"},
      {"3", "-1", "0.9"},           {"3", "nan", "0.9"},  {"3", "0.5", "1"},     {"3", "0.5", "-1"},
      {"3", "0.5", "nan"},          {"3", "0.5", "0.9999999999999999"}};
  for (const std::vector<std::string>& dados : casos) {
    TRodadaVertices retomada(problemas::Quadratica(2));
    CopiarOptStatus(retomada.host.ultimoStatus, rodada.host.ultimoStatus);
    retomada.host.ultimoStatus.DadosGerais = TVetorStr{dados[0], dados[1], dados[2]};
    retomada.Executar(true);
    EXPECT_TRUE(retomada.host.Registrou("Estado salvo incompleto: a otimização recomeça do início"))
        << dados[0] << " " << dados[1] << " " << dados[2];
    EXPECT_EQ(retomada.host.ultimoStatus.DadosGerais[2], "0.9") << dados[2];
    const int iteracoes = TextoToInt(retomada.host.ultimoStatus.DadosGerais[0]);
    EXPECT_GT(iteracoes, 0);
    EXPECT_LT(iteracoes, 100000);
  }
}

TEST(SeekCorners, RefusesStudiesItCannotFinish) {
  auto plugin = hostcore::CriarPlugin("Otimizador\\SeekCorners.dll", hostcore::TRespostasHost());
  TSetupGlobal estudo = problemas::Quadratica(13).Estudo;
  estudo::Item(estudo, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  TSetupItem item = plugin->Setup().GetItem(0);
  item.SetPropriedadeValor("CoefReducaoBox", TVetorStr{"1"});
  estudo.AdicionarItem(item);
  EXPECT_EQ(hostteste::Textos(plugin->Objeto().VerificarViabilidade(estudo.GetTotalItens() - 1, estudo)),
            (std::vector<std::string>{
                "Algoritmo Vértices não permitido para problemas multiobjetivo",
                "Algoritmo Vértices avalia 2^n vértices por iteração: o estudo tem 13 variáveis e o limite é 12 "
                "(4096 vértices)",
                "A razão de redução do tamanho do box deve ser maior que 0 e menor que 1"}));

  // A run with a ratio that would never shrink the box ends before evaluating anything.
  TRodadaVertices rodada(problemas::Quadratica(2), SeekCorners({{"CoefReducaoBox", "1"}}));
  rodada.Executar(false);
  EXPECT_TRUE(rodada.host.Registrou("A razão de redução do tamanho do box deve ser maior que 0 e menor que 1"));
  EXPECT_TRUE(rodada.host.lotes.empty());
}

TEST(SeekCorners, RefusesARatioThatCannotShrinkTheBoxToTheResolutionInTime) {
  // Quadratica's variables span 4 with steps of 1e-6: the box must shrink by a factor of 4e6.
  const std::string recusa = "A razão de redução do tamanho do box está tão perto de 1";
  const std::pair<const char*, bool> casos[] = {
      {"0.9999999999999999", true}, {"0.99999999", true}, {"0.9999999", false}, {"0.9", false}};
  auto plugin = hostcore::CriarPlugin("Otimizador\\SeekCorners.dll", hostcore::TRespostasHost());
  for (const auto& [razao, recusada] : casos) {
    TSetupGlobal estudo = problemas::Quadratica(2).Estudo;
    TSetupItem item = plugin->Setup().GetItem(0);
    item.SetPropriedadeValor("CoefReducaoBox", TVetorStr{razao});
    estudo.AdicionarItem(item);
    const std::vector<std::string> mensagens =
        hostteste::Textos(plugin->Objeto().VerificarViabilidade(estudo.GetTotalItens() - 1, estudo));
    ASSERT_EQ(mensagens.size(), recusada ? 1u : 0u) << razao;
    if (!recusada) continue;
    EXPECT_EQ(mensagens[0].rfind(recusa, 0), 0u) << mensagens[0];
    if (std::string(razao) == "0.99999999") {
      EXPECT_EQ(mensagens[0], recusa + " que precisaria de 1520180477 iterações para reduzir o box à resolução das "
                                       "variáveis; o limite é 1073741823");
    }
    // The run refuses it too, before evaluating anything (bounded here so that a run that went on
    // evaluating the same corners would still end).
    TRodadaVertices rodada(problemas::Quadratica(2), SeekCorners({{"CoefReducaoBox", razao},
                                                                  {"UsarNAvaliacoesTotais", "Sim"},
                                                                  {"MaxNAvaliacoesTotais", "200"}}));
    rodada.Executar(false);
    EXPECT_EQ(rodada.host.ContarLinhas(recusa), 1) << razao;
    EXPECT_TRUE(rodada.host.lotes.empty()) << razao;
  }
}
