// The manual plan loaded from the program folder: what Padrao registers, the study check of the
// stored points, and the points a generation takes from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/clRegional.h"
#include "tests/plans/support/PlanoTeste.h"

using planoteste::TPlano;
using planoteste::TVariavel;

namespace {

using Linhas = std::vector<std::vector<std::string>>;

// Copying into a standard vector lets the expectations compare whole lists with literals, so a
// surplus, absent or misplaced text fails the test.
std::vector<std::string> Std(const TVetorStr& v) { return {v.begin(), v.end()}; }

// A study with one variable from 0 to 10 on a grid of 2 and the plan item with these stored rows
// (each row between "{" and "}", as the property keeps them).
TSetupGlobal Estudo(const TPlano& plano, int nPontos, const Linhas& linhas, const char* estrategia = "Sequencial") {
  // The number of points asked for is independent of the number of rows given, so a test can ask
  // for fewer or more than the list holds.
  TSetupGlobal estudo = plano.Estudo(nPontos, {TVariavel{"VariavelComum", 0, 10, 2}});
  TVetorStr texto;
  // The rows are flattened into one list: {{"4"}, {"3", "1"}} becomes "{", "4", "}", "{", "3",
  // "1", "}". The braces alone keep the row bounds, so a row with too many values stays one row.
  for (const auto& linha : linhas) {
    texto.Append("{");
    for (const auto& v : linha) texto.Append(v);
    texto.Append("}");
  }
  estudo.SetPropriedadeValor("PlanManual", "Pontos", texto);
  estudo.SetPropriedadeValor("PlanManual", "EstrategiaSelecao", TVetorStr{estrategia});
  return estudo;
}

std::vector<double> Valores(const TVetorSolucaoItem& pontos) { return planoteste::Primeiras(pontos); }

}  // namespace

TEST(PlanManual, RegistersTheSelectionRuleAndThePointsAfterTheNumberOfPoints) {
  TPlano plano("PlanManual");
  const TSetupItem& item = plano.Registrado();
  const int n = item.GetNumeroPropriedades();
  std::vector<std::string> ids;
  for (int i = 0; i < n; ++i) ids.push_back(item.GetPropriedadeID(i));
  // Looked up by id, so properties registered before it may change; the three ids from here on
  // must stay adjacent and in this order.
  const auto depois = std::find(ids.begin(), ids.end(), "NumeroPontos");
  ASSERT_NE(depois, ids.end());
  EXPECT_EQ(std::vector<std::string>(depois, depois + 3),
            (std::vector<std::string>{"NumeroPontos", "EstrategiaSelecao", "Pontos"}));
  EXPECT_EQ(Std(item.GetPropriedadeValor("EstrategiaSelecao")), std::vector<std::string>{"Sequencial"});
  EXPECT_EQ(Std(item.GetPropriedadeOpcoes("EstrategiaSelecao")), (std::vector<std::string>{"Sequencial", "Aleatório"}));
  EXPECT_EQ(item.GetPropriedadeTipo("EstrategiaSelecao"), itEscolha);
  EXPECT_EQ(item.GetPropriedadeTipo("Pontos"), itEspecialPlus);
  EXPECT_EQ(item.GetPropriedadeDescricao("Pontos"), "Pontos do DOE");
  EXPECT_EQ(item.GetPropriedadeValor("Pontos").Length(), 0);
}

TEST(PlanManual, ChecksTheStoredPoints) {
  const std::string kPoucos = "A quantidade de pontos gerados é menor do que o número de pontos definido (PlanManual)";
  const std::string kFora = "Existem valores fora do limite de validade das variáveis (PlanManual)";
  // With limits 0 to 10 and step 2, the value 5 is inside the limits but between the grid points 4
  // and 6, and it gives the same message as a text that is no number.
  const struct {
    const char* caso;
    int nPontos;
    Linhas linhas;
    std::vector<std::string> mensagens;
  } casos[] = {
      {"no rows", 10, {}, {kPoucos}},
      {"rows on the grid", 3, {{"0"}, {"10"}, {"4"}}, {}},
      {"off the grid", 1, {{"5"}}, {kFora}},
      {"a text that is no number", 1, {{"x"}}, {kFora}},
      {"a repeated row", 2, {{"2"}, {"2"}}, {"Existem itens duplcados (PlanManual)"}},
  };
  // One plan object checks every case in turn, so nothing of one case's messages may carry over to
  // the next.
  TPlano plano("PlanManual");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const TSetupGlobal estudo = Estudo(plano, c.nPontos, c.linhas);
    EXPECT_EQ(Std(plano.Doe().VerificarViabilidade(TPlano::ItemDoPlano(estudo), estudo)), c.mensagens);
  }
}

TEST(PlanManual, SequentialTakesTheFirstRowsInOrder) {
  TPlano plano("PlanManual");
  // Row order decides, not value: 4 and 8 are taken and the smaller 2 in the third row is left
  // out.
  EXPECT_EQ(Valores(plano.Gerar(Estudo(plano, 2, {{"4"}, {"8"}, {"2"}}))), (std::vector<double>{4, 8}));
  EXPECT_EQ(plano.log.back(), "DOE finalizou a geração de 2 pontos (PlanManual)");
}

// A row whose text is no number, or that has not one value per variable, is discarded with its
// log line, never generated as 0 or with -1 for what it lacks.
TEST(PlanManual, DiscardsARowThatIsNoNumberOrOfAnotherLength) {
  TPlano plano("PlanManual");
  // As many points are asked for as there are rows, so nothing makes up for the two discarded
  // ones: 4 and 2 remain.
  EXPECT_EQ(Valores(plano.Gerar(Estudo(plano, 4, {{"4"}, {"abc"}, {"2"}, {"3", "1"}}))), (std::vector<double>{4, 2}));
  // The log names a discarded row by its place in the list counted from one: "abc" is 2 and the
  // row of two values is 4.
  for (const char* ponto : {"2", "4"})
    EXPECT_NE(std::find(plano.log.begin(), plano.log.end(),
                        std::string("DOE descartou o ponto ") + ponto + " devido à erros nos dados (PlanManual)"),
              plano.log.end())
        << ponto;
  EXPECT_EQ(plano.log.back(), "DOE foi capaz de gerar apenas 2 pontos (PlanManual)");
}

TEST(PlanManual, FewerRowsThanAskedForGiveAsManyPoints) {
  TPlano plano("PlanManual");
  EXPECT_EQ(Valores(plano.Gerar(Estudo(plano, 10, {{"4"}, {"6"}}))), (std::vector<double>{4, 6}));
  EXPECT_EQ(plano.log.back(), "DOE foi capaz de gerar apenas 2 pontos (PlanManual)");
}

TEST(PlanManual, RandomTakesDistinctRowsOfTheList) {
  // The rows hold 0 to 19, yet only six of them (0, 2, 4, 6, 8, 10) meet the limits and the grid.
  // Ten distinct points therefore need rows outside these, which generation must not filter out.
  Linhas linhas;
  std::set<double> todas;
  for (int i = 0; i < 20; ++i) {
    linhas.push_back({IntToTexto(i)});
    todas.insert(i);
  }
  TPlano plano("PlanManual");
  const std::vector<double> v = Valores(plano.Gerar(Estudo(plano, 10, linhas, "Aleatório")));
  ASSERT_EQ(v.size(), 10u);
  const std::set<double> distintos(v.begin(), v.end());
  // No two rows share a value, so a row drawn twice would leave fewer than ten values in the set.
  EXPECT_EQ(distintos.size(), 10u);
  for (double x : v) EXPECT_TRUE(todas.count(x)) << x;
}
