// The script of the classic problem: its commands in order, the node numbers the links and
// properties refer to, the layout, and what empty tables leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wizards/contracts/unitScriptWizard.h"

namespace {

using Comando = std::vector<std::string>;

// A command as its rows' single elements, verb first.
Comando Linhas(const TMatrizStr& pComando) {
  Comando c;
  for (const TVetorStr& linha : pComando) {
    EXPECT_EQ(linha.Length(), 1);
    c.push_back(linha.Length() ? linha[0] : "");
  }
  return c;
}

std::vector<Comando> Script(const TMatrizStr& pVariaveis, const TMatrizStr& pRestricoes, const TMatrizStr& pObjetivos) {
  std::vector<Comando> s;
  for (const TMatrizStr& c : GerarScriptClassico(TVetorStr{"Otimizacao", "SeekTheta", "PlanLowDisc"}, pVariaveis,
                                                 pRestricoes, pObjetivos))
    s.push_back(Linhas(c));
  return s;
}

const TVetorStr kX1 = {"X1", "0", "1", "0.01"};
const TVetorStr kF1 = {"F1", "EvalAlgebra", "Minimizar"};

TEST(ScriptWizard, TheDefaultProblemIsTwentySevenCommands) {
  const std::vector<Comando> s = Script(TMatrizStr{kX1}, {}, TMatrizStr{kF1});
  const std::vector<Comando> esperado = {
      {"EditarModelo"},
      {"NovoProjeto"},
      {"DesativarChecagemErro"},
      {"AdicionarControle", "Disciplina", "450", "50"},
      {"AdicionarControle", "Otimizacao", "350", "50"},
      {"AdicionarControle", "SeekTheta", "250", "50"},
      {"AdicionarControle", "PlanLowDisc", "150", "50"},
      {"AdicionarLigacao", "1", "0", "2", "4"},
      {"AdicionarLigacao", "2", "1", "2", "4"},
      {"AdicionarLigacao", "3", "2", "2", "4"},
      {"AdicionarControle", "VariavelComum", "75", "120"},
      {"EditarPropriedade", "4", "Descricao", "X1"},
      {"EditarPropriedade", "4", "Minimo", "0"},
      {"EditarPropriedade", "4", "Maximo", "1"},
      {"EditarPropriedade", "4", "Resolucao", "0.01"},
      {"AdicionarControle", "EvalAlgebra", "175", "120"},
      {"EditarPropriedade", "5", "Descricao", "Solver F1"},
      {"AdicionarControle", "AtributoPassagem", "275", "120"},
      {"EditarPropriedade", "6", "Descricao", "Atributo F1"},
      {"AdicionarLigacao", "5", "6", "2", "4"},
      {"AdicionarControle", "Objetivo", "375", "120"},
      {"EditarPropriedade", "7", "Descricao", "F1"},
      {"EditarPropriedade", "7", "Sinal", "Minimizar"},
      {"AdicionarLigacao", "6", "7", "2", "4"},
      {"AdicionarLigacao", "4", "5", "2", "4"},
      {"AtivarChecagemErro"},
      {"FinalizarModelo"},
  };
  EXPECT_EQ(s, esperado);
}

// Two variables and one constraint before one objective: the constraint's chain comes first,
// its solver is node 6 on the first row, and both variables feed both solvers.
TEST(ScriptWizard, ConstraintsComeBeforeObjectivesAndEveryVariableFeedsEverySolver) {
  const std::vector<Comando> s =
      Script(TMatrizStr{kX1, TVetorStr{"X2", "-1", "5", "0.5"}},
             TMatrizStr{TVetorStr{"Massa total", "EvalAlgebra", "Menor que", "10"}}, TMatrizStr{kF1});
  auto contem = [&](const Comando& c) { return std::find(s.begin(), s.end(), c) != s.end(); };
  EXPECT_TRUE(contem({"AdicionarControle", "VariavelComum", "75", "240"}));
  EXPECT_TRUE(contem({"AdicionarControle", "EvalAlgebra", "175", "120"}));
  EXPECT_TRUE(contem({"EditarPropriedade", "6", "Descricao", "Solver Massa total"}));
  EXPECT_TRUE(contem({"EditarPropriedade", "8", "Limite", "10"}));
  EXPECT_TRUE(contem({"AdicionarControle", "Objetivo", "375", "220"}));
  EXPECT_TRUE(contem({"EditarPropriedade", "11", "Sinal", "Minimizar"}));
  // The variable links close the script, constraints first, before the last two commands.
  const std::vector<Comando> fim(s.end() - 6, s.end());
  const std::vector<Comando> esperado = {
      {"AdicionarLigacao", "4", "6", "2", "4"}, {"AdicionarLigacao", "5", "6", "2", "4"},
      {"AdicionarLigacao", "4", "9", "2", "4"}, {"AdicionarLigacao", "5", "9", "2", "4"},
      {"AtivarChecagemErro"},                   {"FinalizarModelo"}};
  EXPECT_EQ(fim, esperado);
  EXPECT_EQ(s.size(), 10u + 2 * 5 + 10 + 9 + 4 + 2);
}

// Empty tables leave their nodes out; without variables the solvers are numbered from 4.
TEST(ScriptWizard, EmptyTablesLeaveTheirNodesOut) {
  const std::vector<Comando> semNada = Script({}, {}, {});
  EXPECT_EQ(semNada.size(), 12u);  // opening, model, links, closing
  const std::vector<Comando> s = Script({}, {}, TMatrizStr{kF1});
  EXPECT_EQ(s.size(), 12u + 9);
  EXPECT_EQ(s[10], (Comando{"AdicionarControle", "EvalAlgebra", "175", "120"}));
  EXPECT_EQ(s[11], (Comando{"EditarPropriedade", "4", "Descricao", "Solver F1"}));
}

// A model row with missing cells, and short rows, give empty arguments rather than failing.
TEST(ScriptWizard, MissingCellsAreEmptyArguments) {
  const TCuboStr script = GerarScriptClassico(TVetorStr{"Otimizacao"}, TMatrizStr{TVetorStr{"X1"}}, {}, {});
  EXPECT_EQ(Linhas(script[5]), (Comando{"AdicionarControle", "", "250", "50"}));
  EXPECT_EQ(Linhas(script[12]), (Comando{"EditarPropriedade", "4", "Minimo", ""}));
}

}  // namespace
