// The column a chart reads a model quantity from, checked against the row a design really
// becomes: every symbol of the parameter table finds its own value.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/hostcore/ColunasParametros.h"
#include "tests/optimisers/core/EstudoTeste.h"

using hostcore::ColunaParametro;

namespace {

// GoogleTest builds a new fixture for each test, so SetUp fills an empty d every time and no test
// sees another's changes.
class ChartColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    TSetupGlobal s = estudo::Pequeno();
    estudo::Item(s, "AtributoPassagem", "AtributoPassagem", {{"Descricao", "Tensão"}});
    estudo::Item(s, "AtributoMonitorado", "AtributoMonitorado", {{"Descricao", "Deslocamento"}});
    d.AdicionarDisciplina(s);
  }
  TDisciplina d;
};

TEST_F(ChartColumns, EverySymbolOfTheParameterTableFindsItsValueInADesignsRow) {
  // A design whose every value tells its place.
  TSolucaoItem s;
  s.ID = 9;
  // The tens digit tells the vector and the units digit the position in it, so 12 is the second
  // value of X. No two of these numbers are equal, so a symbol sent to a neighbouring column reads
  // a wrong value.
  s.X = TVetor{11, 12};
  s.V = TVetor{21};
  s.W = TVetor{31};
  s.K = TVetor{41};
  TSolucaoSolver& m = s.Modelo();
  // No expected entry holds 51, so a symbol that lands on this value fails.
  m.Y = TVetor{51};
  m.M = TVetor{61};
  m.R = TVetor{71};
  m.G = TVetor{81, 82};
  // Viavel is not set here and is expected as 0 against Otimo's 1, which tells the two flags
  // apart.
  m.Otimo = true;
  m.NivelInviabilidade = 3.5;
  TVetor linha;
  SolucaoItemToVetor(linha, s);

  // Symbols count from 1 and the vectors from 0: "Objetivo 2" is G[1], which is 82.
  const std::map<std::string, double> esperado = {{"ID", 9},
                                                  {"VariavelComum 1", 11},
                                                  {"VariavelComum 2", 12},
                                                  {"VariavelRelativaV 1", 21},
                                                  {"VariavelRelativaW 1", 31},
                                                  {"Parametro 1", 41},
                                                  {"AtributoMonitorado 1", 61},
                                                  {"Restricao 1", 71},
                                                  {"Objetivo 1", 81},
                                                  {"Objetivo 2", 82},
                                                  {"NivelInviabilidade", 3.5},
                                                  {"Otimo", 1},
                                                  {"Viavel", 0}};
  // This is the check in the other direction: a symbol the model lists but the map lacks fails
  // here, instead of going untested.
  for (const TVetorStr& parametro : d.GetParametrosModelo())
    EXPECT_TRUE(esperado.count(parametro[0])) << "not checked: " << parametro[0];
  for (const auto& [simbolo, valor] : esperado) {
    const int coluna = ColunaParametro(d, simbolo);
    // Both bounds are asserted, not just expected, because the test must stop before an invalid
    // column indexes the row.
    ASSERT_GE(coluna, 0) << simbolo;
    ASSERT_LT(coluna, linha.Length()) << simbolo;
    EXPECT_EQ(linha[coluna], valor) << simbolo;
  }
  EXPECT_EQ(hostcore::DescricaoParametro(d, "VariavelComum 2"), "Altura");
  EXPECT_EQ(hostcore::DescricaoParametro(d, "Objetivo 3"), "");
}

TEST_F(ChartColumns, AnythingElseHasNoColumn) {
  // In order: a number past the last, zero, no number, trailing text, a negative number, no space,
  // a description in place of a symbol, and empty text.
  for (const char* p :
       {"VariavelComum 3", "Objetivo 0", "Objetivo", "Objetivo 1x", "Objetivo -1", "VariavelComum1", "Altura", ""})
    EXPECT_EQ(ColunaParametro(d, p), -1) << p;
  EXPECT_EQ(ColunaParametro(TDisciplina(), "VariavelComum 1"), -1);
}

}  // namespace
