// The formula solver, loaded from the program folder and driven through the solver contract as
// the host drives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/EventosSolver.h"
#include "tests/solvers/support/GradePropriedades.h"
#include "tests/solvers/support/ItemFormula.h"
#include "tests/solvers/support/RegistroFerramenta.h"

using solvertest::Linhas;

namespace {

struct TFormula {
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Solver\\EvalFormula.dll", {});
  TDllSolver& solver = dynamic_cast<TDllSolver&>(plugin->Objeto());
  std::vector<std::string> eventos;

  TFormula() { solvertest::GravarEventos(solver, eventos); }

  // The tool's item as the property editor leaves it.
  TSetupItem Item(const std::string& equacao, TVetorStr entradas, TVetorStr saidas) const {
    return solvertest::ItemFormula(plugin->Setup().GetItem(0), equacao, entradas, saidas);
  }

  TVetorStr Verificar(const TSetupItem& item) const { return solvertest::VerificarItem(solver, item); }
};

TSolucaoItem Design(TVetor x, TVetor w, TVetor k, TVetor y = {}) {
  TSolucaoItem s;
  s.X = x;
  s.V = TVetor{-99, -99};  // never read: the symbol V takes the final value W
  s.W = w;
  s.K = k;
  s.Modelo().Y = y;
  return s;
}

}  // namespace

TEST(EvalFormula, RegistersTheFormulaTool) {
  TFormula f;
  const TSetupGlobal& setup = f.plugin->Setup();
  ASSERT_EQ(setup.GetTotalItens(), 1);
  const TSetupItem& item = setup.Item[0];
  solvertest::EsperarFerramenta(item, {"EvalAlgebra", "EvalFormula.dll", "Solver", "Disciplina", "Solver", "Solver",
                                       "Calculadora", "Sim"});
  solvertest::EsperarPropriedades(item, 8,
                                  {{"Input", "Equação", itTexto, {"X1"}},
                                   {"Entrada", "Entrada", itEntradas, {""}},
                                   {"Saida", "Saida", itSaidas, {""}},
                                   {"Nivel", "Nivel Hierarquico", itNivel, {"-1"}},
                                   {"GerenciadorFilaProprio", "Utilizar gerenciador de fila próprio", itReadOnly, {"Não"}},
                                   {"NumeroAcelerador", "Número do Acelerador", itReadOnly, {"-1"}},
                                   {"NumeroSaidaSR", "Número da Saída do Acelerador", itReadOnly, {"0"}},
                                   {"Resultado", "Resultado", itSaidaObrigatoria, {""}}});
  EXPECT_EQ(item.GetNumeroPropriedades(), 16);
  solvertest::EsperarRegras(item, 0,
                            {{"AdicionarFerramenta", "EvalFormula", "Edição do Solver", "25", "25"},
                             {"AdicionarIcone", "icon"},
                             {"ConfigurarTipoNos", "ntEntrada", "ntEntrada", "ntSaida", "ntSaida"},
                             {"ConfigurarTipoLabel", "EvalFormula", "2"},
                             {"ConfigurarNo", "poEsquerda", "neMultiplo"},
                             {"ConfigurarNo", "poDireita", "neMultiplo"},
                             {"ConfigurarNo", "poSuperior", "neMultiplo"},
                             {"ConfigurarNo", "poInferior", "neMultiplo"},
                             {"AdicionarLigacaoDestino", "AtributoPassagem", "ligHorizontal"},
                             {"AdicionarLigacaoDestino", "AtributoMonitorado", "ligHorizontal"},
                             {"AdicionarLigacaoOrigem", "VariavelComum", "ligHorizontal"},
                             {"AdicionarLigacaoOrigem", "VariavelRelativa", "ligHorizontal"},
                             {"AdicionarLigacaoOrigem", "Parametro", "ligHorizontal"},
                             {"AdicionarLigacaoOrigem", "AtributoPassagem", "ligHorizontal"}});
}

// What the property grid shows of the tool under its editing rules (the line properties are
// edited on the diagram, not in the grid).
TEST(EvalFormula, TheGridHidesTheLinePropertiesAndTheCheckTabKeepsItsValue) {
  TFormula f;
  std::vector<std::string> exibidas =
      solvertest::TGradePropriedades(f.plugin->Setup().Item[0], f.solver.GetRegrasEdicaoEspecial()).Exibidas();
  EXPECT_EQ(std::count(exibidas.begin(), exibidas.end(), "Entrada"), 0);
  EXPECT_EQ(std::count(exibidas.begin(), exibidas.end(), "Saida"), 0);
  EXPECT_EQ(std::count(exibidas.begin(), exibidas.end(), "Input"), 1);
  EXPECT_EQ(Linhas(f.solver.GetResultadoAbaEspecial("Verificar")), std::vector<std::string>{"Verificar"});
}

TEST(EvalFormula, EvaluatesABatchOneDesignPerCallWithOutputsInOrder) {
  TFormula f;
  // "ab" contains "a": the longer name is replaced first, so both are recognised.
  f.solver.IniciarSolver(f.Item("2*a + ab/c - Yp", {"X1 (a) > a", "V2 > ab", "K1 > c", "Y1 > Yp", "Q1 > unused"},
                                {"Y2 (primeira) > r", "M1 > s"}));
  const std::vector<TSolucaoItem> lote = {Design({3}, {0, 8}, {4}, {1}), Design({1}, {0, -2}, {0.5}, {10})};
  const double esperados[] = {2 * 3 + 8.0 / 4 - 1, 2 * 1 + -2 / 0.5 - 10};
  for (std::size_t i = 0; i < lote.size(); ++i) {
    f.eventos.clear();
    f.solver.Executar(TVetorSolucaoItem{lote[i]});
    const TAnaliseSolucao& r = f.solver.AnaliseSolucao[0];
    EXPECT_EQ(Linhas(f.solver.ValorSimbolicoOut), (std::vector<std::string>{"Y2", "M1"}));
    EXPECT_EQ(std::vector<double>(r.Resultado.begin(), r.Resultado.end()),
              (std::vector<double>{esperados[i], esperados[i]}));  // every output takes the value
    EXPECT_FALSE(r.OcorreuErro);
    EXPECT_EQ(f.eventos, (std::vector<std::string>{"iniciada 0", "finalizada 0"}));
  }
}

// A division by zero or a negative base under an exponent below 1 gives the evaluator's stand-in
// value and a log line; the design is reported in error, the others of the batch are not.
TEST(EvalFormula, ADesignTheFormulaCannotEvaluateIsMarkedInError) {
  TFormula f;
  f.solver.IniciarSolver(f.Item("a/b + c^0.5", {"X1 > a", "X2 > b", "X3 > c"}, {"Y1 > r"}));
  struct Caso {
    TVetor x;
    bool erro;
  } casos[] = {{{1, 2, 4}, false}, {{1, 0, 4}, true}, {{1, 1, -4}, true}, {{6, 3, 9}, false}};
  for (const Caso& c : casos) {
    f.eventos.clear();
    f.solver.Executar(TVetorSolucaoItem{Design(c.x, {}, {})});
    const TAnaliseSolucao& r = f.solver.AnaliseSolucao[0];
    EXPECT_EQ(r.OcorreuErro, c.erro) << c.x[1];
    EXPECT_EQ(r.Solucao.Modelo().OcorreuErro, c.erro);
    EXPECT_EQ(f.eventos.back(), c.erro ? "erro 0" : "finalizada 0");
    EXPECT_EQ(f.eventos.size(), c.erro ? 3u : 2u) << "one log line from the evaluator when it fails";
  }
}

// A value that is no finite number (an overflow, a negative base under a fractional exponent of
// 1 or more) fails its design with one log line, rather than standing as its result.
TEST(EvalFormula, AValueThatIsNoFiniteNumberMarksTheDesignInError) {
  struct Caso {
    const char* formula;
    TVetor x;
    bool erro;
  } casos[] = {
      {"(a - 7)^1.5 * b", {3, 2}, true},   // NaN
      {"(a - 7)^1.5 * b", {11, 2}, false},  // 16
      {"(a - 3) * 10^300 * 10^300 * b", {4, 2}, true},  // +INF
      {"(a - 3) * 10^300 * 10^300 * b", {2, 2}, true},  // -INF
      {"a * 10^300 * 10^300 - b * 10^300 * 10^300", {1, 1}, true},  // INF - INF
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.formula) + " at a = " + std::to_string(c.x[0]));
    TFormula f;
    f.solver.IniciarSolver(f.Item(c.formula, {"X1 > a", "X2 > b"}, {"Y1 > r"}));
    f.solver.Executar(TVetorSolucaoItem{Design(c.x, {}, {})});
    const TAnaliseSolucao& r = f.solver.AnaliseSolucao[0];
    EXPECT_EQ(r.OcorreuErro, c.erro);
    EXPECT_EQ(r.Solucao.Modelo().OcorreuErro, c.erro);
    EXPECT_EQ(f.eventos.back(), c.erro ? "erro 0" : "finalizada 0");
    EXPECT_EQ(f.eventos.size(), c.erro ? 3u : 2u) << "one log line when it fails";
  }
}

// A design too short for an input's symbol fails, with the symbol in the log, and never takes
// the value that a longer design before it left behind.
TEST(EvalFormula, ADesignWithoutTheValueAnInputNamesFails) {
  TFormula f;
  f.solver.IniciarSolver(f.Item("a+1", {"X9>a"}, {"Y1 > r"}));
  struct Caso {
    TVetor x;
    bool erro;
    double resultado;
  } casos[] = {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 10}, {{1, 2}, true, -1}, {{}, true, -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x.Length());
    f.eventos.clear();
    f.solver.Executar(TVetorSolucaoItem{Design(c.x, {}, {})});
    const TAnaliseSolucao& r = f.solver.AnaliseSolucao[0];
    EXPECT_EQ(r.OcorreuErro, c.erro);
    EXPECT_EQ(r.Resultado[0], c.resultado);
    EXPECT_EQ(f.eventos.back(), c.erro ? "erro 0" : "finalizada 0");
    if (c.erro) {
      ASSERT_EQ(f.eventos.size(), 3u);
      EXPECT_NE(f.eventos[1].find("X9"), std::string::npos) << f.eventos[1];
    }
  }
}

// Each input symbol is checked against its own vector (V against W, Y against the current
// model's), and the first symbol that names no value is the one the log gives; the lines read
// again after the start are the ones checked.
TEST(EvalFormula, EachInputIsCheckedAgainstTheVectorItsSymbolNames) {
  TFormula f;
  f.solver.IniciarSolver(f.Item("a+b+c+d", {"X2 > a", "V3 > b", "K1 > c", "Y2 > d"}, {"Y1 > r"}));
  const TSolucaoItem completo = Design({1, 2}, {0, 0, 3}, {4}, {0, 5});
  TSolucaoItem semModelo = completo;
  semModelo.Atual = 1;
  struct Caso {
    const char* nome;
    TSolucaoItem projeto;
    const char* falta;  // the symbol in the log; empty when the design is evaluated
  } casos[] = {
      {"every value", completo, ""},
      {"X too short", Design({1}, {0, 0, 3}, {4}, {0, 5}), "X2"},
      {"W too short (V is not read)", Design({1, 2}, {0, 0}, {4}, {0, 5}), "V3"},
      {"K empty", Design({1, 2}, {0, 0, 3}, {}, {0, 5}), "K1"},
      {"Y too short", Design({1, 2}, {0, 0, 3}, {4}, {0}), "Y2"},
      {"no current model", semModelo, "Y2"},
      {"the first of two missing", Design({}, {}, {4}, {0, 5}), "X2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    f.eventos.clear();
    f.solver.Executar(TVetorSolucaoItem{c.projeto});
    const TAnaliseSolucao& r = f.solver.AnaliseSolucao[0];
    const bool falha = *c.falta != 0;
    EXPECT_EQ(r.OcorreuErro, falha);
    EXPECT_EQ(r.Resultado[0], falha ? -1 : 2 + 3 + 4 + 5);
    if (falha) {
      ASSERT_EQ(f.eventos.size(), 3u);
      EXPECT_NE(f.eventos[1].find(std::string("entrada ") + c.falta + " "), std::string::npos) << f.eventos[1];
    }
  }
  f.solver.DefinirEntradas(TVetorStr{"X0 > a", "V3 > b", "K1 > c", "Y2 > d"});
  f.eventos.clear();
  f.solver.Executar(TVetorSolucaoItem{completo});
  EXPECT_TRUE(f.solver.AnaliseSolucao[0].OcorreuErro);
  ASSERT_EQ(f.eventos.size(), 3u);
  EXPECT_NE(f.eventos[1].find("entrada X0 "), std::string::npos) << f.eventos[1];
}

TEST(EvalFormula, AnExpressionThatDoesNotCompileFailsEveryDesign) {
  TFormula f;
  f.solver.IniciarSolver(f.Item("(a + ", {"X1 > a"}, {"Y1 > r"}));
  for (int i = 0; i < 2; ++i) {
    f.eventos.clear();
    f.solver.Executar(TVetorSolucaoItem{Design({1}, {}, {})});
    EXPECT_TRUE(f.solver.AnaliseSolucao[0].OcorreuErro);
    ASSERT_EQ(f.eventos.size(), 3u);
    EXPECT_EQ(f.eventos[1].rfind("Equação do solver inválida: ", 0), 0u) << f.eventos[1];
    EXPECT_EQ(f.eventos[2], "erro 0");
  }
}

TEST(EvalFormula, ChecksTheExpressionAndEndsWithoutEvaluator) {
  TFormula f;
  struct Caso {
    const char* equacao;
    TVetorStr entradas;
    TVetorStr saidas;
    std::vector<std::string> mensagens;
  } casos[] = {
      {"a*a + b", {"X1 > a", "X2 > b"}, {"Y1 > r"}, {}},
      {"a + 1", {"X1 > a", "X2 > b"}, {"Y1 > r", "Y2 > s"},
       {"Variável b não encontrada na equação", "O solver permite apenas uma única saída"}},
      {"y = a + zz", {"X1 > a"}, {"Y1 > r"},
       {"O sinal de = não é permitido nesse solver. Apenas o lado direito da equação deve ser digitado",
        "Existem variáveis não definidas na equação", "Existem variáveis não definidas na equação",
        "Existem variáveis não definidas na equação"}},
      {"a_1 + 1,5", {"X1 > a_1"}, {"Y1 > r"},
       {"O caractere _ não é permitido em equações desse solver", "O caractere , não é permitido em equações desse solver",
        "Vírgula usada como separador decimal ou como separador de milhar"}},
      {"a", {"X1 > a"}, {}, {"O solver precisa de ao menos uma saída"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Linhas(f.Verificar(f.Item(c.equacao, c.entradas, c.saidas))), c.mensagens) << c.equacao;
  // The check ends with Finalizar: no evaluator is left to run.
  f.solver.Executar(TVetorSolucaoItem{Design({1}, {}, {})});
  EXPECT_TRUE(f.solver.AnaliseSolucao[0].OcorreuErro);
}
