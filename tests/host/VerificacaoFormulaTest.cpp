// The host's reading of a formula against the formula solver itself: every text that the reading
// takes, the solver's own check takes too and its run evaluates to the value written; every text
// the reading refuses is refused with a message that names it, and the solver refuses it too.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "host/hostcore/VerificacaoFormula.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/ItemFormula.h"

namespace {

constexpr double kRecusado = std::numeric_limits<double>::quiet_NaN();

struct TSolverFormula {
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Solver\\EvalFormula.dll", {});
  TDllSolver& solver = dynamic_cast<TDllSolver&>(plugin->Objeto());

  TSetupItem Item(const std::string& formula, const TVetorStr& entradas) const {
    return solvertest::ItemFormula(plugin->Setup().GetItem(0), formula, entradas, TVetorStr{"Y1>r"});
  }

  // The solver's own model check: its messages.
  TVetorStr Verificar(const TSetupItem& item) const { return solvertest::VerificarItem(solver, item); }

  // One design run as the host runs it; NaN when the design ends in error.
  double Avaliar(const TSetupItem& item, const TVetor& x) {
    solver.IniciarSolver(item);
    TSolucaoItem s;
    s.X = x;
    solver.Executar(TVetorSolucaoItem{s});
    const TAnaliseSolucao& r = solver.AnaliseSolucao[0];
    return r.OcorreuErro ? kRecusado : r.Resultado[0];
  }
};

}  // namespace

TEST(VerificacaoFormula, TheReadingAndTheSolverGiveEveryNumberAndNameTheSameVerdict) {
  const struct {
    std::string formula;  // over the input x, which is 2 in the design
    double valor;         // the design's value, or kRecusado when the text is refused
    std::string citado;   // what the reading's refusal names
    TVetorStr entradas = {"X1>x"};
  } casos[] = {
      {"x + 5", 7, ""},
      {"x + 5.", 7, ""},
      {"x + .5", 2.5, ""},
      {"x * -.5", -1, ""},
      {"x + 00012", 14, ""},
      {"x + 0.25", 2.25, ""},
      {"x + 123456789012345678901234567890", 2 + 123456789012345678901234567890.0, ""},
      {"2^-3 + x", 2.125, ""},
      // The evaluator drops blanks before it reads a sign, and reads a plus sign at the start of
      // the text or of a bracket as 0 plus what follows; anywhere else it has no operand before it.
      {"x * - 5", -10, ""},
      {"- 5 + x", -3, ""},
      {"+5 + x", 7, ""},
      {"x * ( + 5)", 10, ""},
      {"x * +5", kRecusado, "an operand is missing before '+'"},
      {"++5 + x", kRecusado, "an operand is missing before '+'"},
      // Every letter of a formula belongs to a name: the solver's check takes the "e" of an
      // exponent for a name that no input gives.
      {"x + 1e5", kRecusado, "the number '1e5' has an exponent, which a formula does not take: write 100000"},
      {"x + 1E5", kRecusado, "the number '1E5' has an exponent, which a formula does not take: write 100000"},
      {"x + 1e+5", kRecusado, "the number '1e+5' has an exponent, which a formula does not take: write 100000"},
      {"x + 1e-5", kRecusado, "the number '1e-5' has an exponent, which a formula does not take: write 0.00001"},
      {"x + 1.5e3", kRecusado, "the number '1.5e3' has an exponent, which a formula does not take: write 1500"},
      {"x + 1e-300", kRecusado, "the number '1e-300' has an exponent, which a formula does not take: write its digits out"},
      {"x + 1e400", kRecusado, "the number '1e400' is out of range"},
      {"x + 1e", kRecusado, "'1e' is not a number"},
      {"x + e5", kRecusado, "unknown name 'e5'"},
      {"x + 1e5x", kRecusado, "'1e5x' is not a number"},
      {"x + 0x10", kRecusado, "'0x10' is not a number"},
      {"x + 2x", kRecusado, "'2x' is not a number"},
      {"x + 1,5", kRecusado, "a comma is not allowed"},
      // A name of an input with a character the solver's check refuses; a blank that is no space.
      {"x + y_1", kRecusado, "the name 'y_1' holds the character '_', which a formula does not take",
       {"X1>x", "X2>y_1"}},
      // Names stand for their inputs whatever their letter case, but the solver's check wants each
      // written at least once as its input line writes it (inside a longer name counts).
      {"X + x", 4, ""},
      {"xy * X", 6, "", {"X1>x", "X2>xy"}},
      {"X + 1", kRecusado, "'X' must be written 'x' at least once, as its input line writes it"},
      {"\tx + 1", kRecusado, "character 'U+0009' is not allowed"},
      {"x\t+ 1", kRecusado, "character 'U+0009' is not allowed"},
  };
  TSolverFormula f;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.formula);
    TVetorStr simbolos, nomes;
    for (const std::string& linha : caso.entradas) {
      simbolos.Append(linha.substr(0, linha.find('>')));
      nomes.Append(linha.substr(linha.find('>') + 1));
    }
    const std::vector<std::string> problemas = hostcore::VerificarFormula(caso.formula, simbolos, nomes);
    const TSetupItem item = f.Item(caso.formula, caso.entradas);
    const TVetorStr mensagens = f.Verificar(item);
    const double valor = f.Avaliar(item, TVetor{2, 3});
    if (!std::isnan(caso.valor)) {
      EXPECT_TRUE(problemas.empty()) << problemas.front();
      EXPECT_EQ(mensagens.Length(), 0) << mensagens[0];
      EXPECT_DOUBLE_EQ(valor, caso.valor);
    } else {
      const std::string refusal = problemas.empty() ? "(the reading takes it)" : problemas[0];
      EXPECT_NE(refusal.find(caso.citado), std::string::npos) << refusal;
      EXPECT_TRUE(mensagens.Length() > 0 || std::isnan(valor)) << "the solver takes it: " << valor;
    }
  }
}

// The solver's check judges characters and letters only, and its evaluator reads a text that is
// no number as 0: such texts are refused by the reading alone, before any run.
TEST(VerificacaoFormula, TheReadingRefusesTheTextsTheSolverWouldReadAsZero) {
  TSolverFormula f;
  for (const std::string& numero : {std::string("1.2.3"), std::string("."), std::string("5..5"), std::string(400, '9'),
                                   "0." + std::string(400, '0') + "1"}) {
    SCOPED_TRACE(numero);
    const std::string formula = "x + " + numero;
    const std::vector<std::string> problemas = hostcore::VerificarFormula(formula, TVetorStr{"X1"}, TVetorStr{"x"});
    ASSERT_EQ(problemas.size(), 1u);
    EXPECT_NE(problemas[0].find("'" + numero + "'"), std::string::npos) << problemas[0];
    const TSetupItem item = f.Item(formula, TVetorStr{"X1>x"});
    EXPECT_EQ(f.Verificar(item).Length(), 0);
    EXPECT_EQ(f.Avaliar(item, TVetor{2}), 2);
  }
}
