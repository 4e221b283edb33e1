// The vertices optimiser run by the optimisation process against a test host.
#include <gtest/gtest.h>

#include "tests/optimisers/process/HostProcesso.h"

using hostteste::THostProcesso;

namespace {

TSetupItem SeekCorners(std::initializer_list<std::pair<const char*, const char*>> valores = {}) {
  return hostteste::ItemOtimizador("Otimizador\\SeekCorners.dll", valores);
}

// A host that keeps the optimum the optimiser shows last.
struct THostVertices : THostProcesso {
  explicit THostVertices(const problemas::TProblemaAnalitico& p, const TSetupItem& otimizador = SeekCorners())
      : THostProcesso(p) {
    Preparar(TVetorDisciplina{hostteste::Disciplina(p, otimizador)});
    Processo().fOnPlotarGrafico = [this](const std::string& id, const TVetorSolucaoItem& s) {
      if (id == "SolucaoOtimaAtual") CopiarVetorSolucaoItem(Otimo, s);
    };
  }
  TVetorSolucaoItem Otimo;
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
  THostVertices host(CentroOtimo());
  host.Executar(false);
  ASSERT_GE(host.Lotes.size(), 3u);
  EXPECT_EQ(Entradas(host.Lotes[0]), (std::vector<std::vector<double>>{{5, 2}}));
  EXPECT_EQ(Entradas(host.Lotes[1]), (std::vector<std::vector<double>>{{0, 0}, {0, 4}, {10, 0}, {10, 4}}));
  // No corner improved on the centre: the box is 0.9 of the ranges.
  std::vector<std::vector<double>> segundo = Entradas(host.Lotes[2]);
  const double esperado[4][2] = {{0.5, 0.2}, {0.5, 3.8}, {9.5, 0.2}, {9.5, 3.8}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(segundo[k][i], esperado[k][i], 1e-12) << k << "," << i;
  EXPECT_EQ(host.Lotes[1][0].Tag, "SeekCorners");
  EXPECT_EQ(host.Log[1], "Algoritmo Vértices iniciado com 4 vertices");
  EXPECT_EQ(hostteste::Textos(host.UltimaIteracao.PontosLabel),
            (std::vector<std::string>{"Ótimo", "Vértice 1", "Vértice 2", "Vértice 3", "Vértice 4"}));
  ASSERT_EQ(host.Otimo.Length(), 1);
  EXPECT_EQ(host.Otimo[0].X[0], 5);
  EXPECT_EQ(host.Otimo[0].X[1], 2);
}

TEST(SeekCorners, ShrinksItsBoxToTheOptimumOfABoundedProblem) {
  THostVertices host(problemas::Quadratica(2));
  host.Executar(false);
  ASSERT_EQ(host.Otimo.Length(), 1);
  EXPECT_NEAR(host.Otimo[0].X[0], problemas::CentroQuadratica(0), 1e-3);
  EXPECT_NEAR(host.Otimo[0].X[1], problemas::CentroQuadratica(1), 1e-3);
  ASSERT_GE(host.Log.size(), 2u);
  EXPECT_EQ(host.Log[host.Log.size() - 2],
            "Critério de parada: Tamanho do box atingiu o limite de resolução das variáveis");
  // The resume state carries the iteration, the box size and the ratio.
  EXPECT_EQ(host.UltimoStatus.DadosGerais.Length(), 3);
  EXPECT_EQ(host.UltimoStatus.DadosGerais[2], "0.9");
  EXPECT_EQ(host.UltimoStatus.PontosGerais.Length(), 4);
}

TEST(SeekCorners, ASavedStateWithNumbersOutOfRangeStartsAgain) {
  THostVertices host(problemas::Quadratica(2));
  host.Executar(false);
  // The iteration, the box and the ratio, as a damaged or forged status file may hold them.
  const std::vector<std::string> casos[] = {{"2147483647", "0.5", "0.9"}, {"-4", "0.5", "0.9"}, {"nan", "0.5", "0.9"},
                                            {"3", "1e300", "0.9"}, {"3", "-1", "0.9"}, {"3", "nan", "0.9"}};
  for (const std::vector<std::string>& dados : casos) {
    THostVertices retomada(problemas::Quadratica(2));
    CopiarOptStatus(retomada.UltimoStatus, host.UltimoStatus);
    retomada.UltimoStatus.DadosGerais = TVetorStr{dados[0], dados[1], dados[2]};
    retomada.Executar(true);
    EXPECT_TRUE(retomada.Registrou("Estado salvo incompleto: a otimização recomeça do início")) << dados[0] << " " << dados[1];
    const int iteracoes = TextoToInt(retomada.UltimoStatus.DadosGerais[0]);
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
  THostVertices host(problemas::Quadratica(2), SeekCorners({{"CoefReducaoBox", "1"}}));
  host.Executar(false);
  EXPECT_TRUE(host.Registrou("A razão de redução do tamanho do box deve ser maior que 0 e menor que 1"));
  EXPECT_TRUE(host.Lotes.empty());
}
