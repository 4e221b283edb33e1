// The script of the classic problem: its commands in order, the node numbers the links and
// properties refer to, the layout, and what empty tables leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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

// What a script draws as the diagram draws it: a node for each "AdicionarControle" of a tool
// (none for an empty tool ID, which the diagram does not know), numbered from 0 in that order;
// every link and property is read as the node its number names at that moment, told by its tool
// and place ("?" for a number naming no node).
struct Desenho {
  std::vector<Comando> nos;                  // [tool, x, y]
  std::set<Comando> ligacoes, propriedades;  // [origin, destination, ports] and [node, ID, value]
};

Desenho Desenhar(const std::vector<Comando>& pScript) {
  Desenho d;
  auto no = [&](const std::string& n) {
    const std::size_t k = std::stoul(n);
    return k < d.nos.size() ? d.nos[k][0] + " (" + d.nos[k][1] + ", " + d.nos[k][2] + ")" : std::string("?");
  };
  for (const Comando& c : pScript) {
    if (c[0] == "AdicionarControle" && !c[1].empty()) d.nos.push_back({c[1], c[2], c[3]});
    if (c[0] == "AdicionarLigacao") d.ligacoes.insert({no(c[1]), no(c[2]), c[3], c[4]});
    if (c[0] == "EditarPropriedade") d.propriedades.insert({no(c[1]), c[2], c[3]});
  }
  return d;
}

// A tool cell left empty (the process, the optimiser or the plan of the model row, the solver of
// a constraint or of an objective, or model cells a short row lacks) leaves its node out, with
// its properties and its links; every other node, link and property is the one the full problem
// draws, on the same node. No "AdicionarControle" names an empty tool.
TEST(ScriptWizard, AnEmptyToolCellLeavesItsNodeOutAndTheRestOnTheirNodes) {
  const TVetorStr modelo = {"Otimizacao", "SeekTheta", "PlanLowDisc"};
  const TMatrizStr variaveis = {kX1, TVetorStr{"X2", "-1", "5", "0.5"}};
  const TVetorStr restricao = {"R1", "EvalAlgebra", "Maior que", "0"};
  struct Caso {
    const char* celula;
    TVetorStr modelo;
    TVetorStr restricao, objetivo;
    std::vector<std::string> fora;  // the nodes left out, as Desenhar names them
  };
  const Caso casos[] = {
      {"Processo", {"", "SeekTheta", "PlanLowDisc"}, restricao, kF1, {"(350, 50)"}},
      {"Otimizador", {"Otimizacao", "", "PlanLowDisc"}, restricao, kF1, {"(250, 50)"}},
      {"DOE", {"Otimizacao", "SeekTheta", ""}, restricao, kF1, {"(150, 50)"}},
      {"restriction's Solver", modelo, {"R1", "", "Maior que", "0"}, kF1, {"(175, 120)"}},
      {"objective's Solver", modelo, restricao, {"F1", "", "Minimizar"}, {"(175, 220)"}},
      {"a model row of one cell", {"Otimizacao"}, restricao, kF1, {"(250, 50)", "(150, 50)"}},
  };
  const Desenho completo = Desenhar(Script(variaveis, TMatrizStr{restricao}, TMatrizStr{kF1}));
  ASSERT_EQ(completo.nos.size(), 12u);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.celula);
    std::vector<Comando> script;
    for (const TMatrizStr& c : GerarScriptClassico(caso.modelo, variaveis, TMatrizStr{caso.restricao},
                                                   TMatrizStr{caso.objetivo}))
      script.push_back(Linhas(c));
    for (const Comando& c : script)
      EXPECT_FALSE(c[0] == "AdicionarControle" && c[1].empty()) << "a node of no tool at " << c[2] << ", " << c[3];

    auto fora = [&](const std::string& pNo) {
      return std::any_of(caso.fora.begin(), caso.fora.end(),
                         [&](const std::string& lugar) { return pNo.find(lugar) != std::string::npos; });
    };
    Desenho esperado;
    for (const Comando& no : completo.nos)
      if (!fora(" (" + no[1] + ", " + no[2] + ")")) esperado.nos.push_back(no);
    for (const Comando& l : completo.ligacoes)
      if (!fora(l[0]) && !fora(l[1])) esperado.ligacoes.insert(l);
    for (const Comando& p : completo.propriedades)
      if (!fora(p[0])) esperado.propriedades.insert(p);
    const Desenho desenho = Desenhar(script);
    EXPECT_EQ(desenho.nos, esperado.nos);
    EXPECT_EQ(desenho.ligacoes, esperado.ligacoes);
    EXPECT_EQ(desenho.propriedades, esperado.propriedades);
  }
}

// Cells that name no tool are carried as they are: a short variable row gives empty values.
TEST(ScriptWizard, MissingValueCellsAreEmptyArguments) {
  const TCuboStr script = GerarScriptClassico(TVetorStr{"Otimizacao", "SeekTheta", "PlanLowDisc"},
                                              TMatrizStr{TVetorStr{"X1"}}, {}, {});
  EXPECT_EQ(Linhas(script[11]), (Comando{"EditarPropriedade", "4", "Descricao", "X1"}));
  EXPECT_EQ(Linhas(script[12]), (Comando{"EditarPropriedade", "4", "Minimo", ""}));
  EXPECT_EQ(Linhas(script[14]), (Comando{"EditarPropriedade", "4", "Resolucao", ""}));
}

}  // namespace
