// The MATLAB solver, loaded from the program folder and driven through the solver contract as the
// host drives it, with GNU Octave as the MATLAB server.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/EventosSolver.h"
#include "tests/solvers/support/RegistroFerramenta.h"
#include "tests/support/TestEnvironment.h"

using solvertest::Linhas;

namespace {

struct TMatLab {
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Solver\\EvalNumPro.dll", {});
  TDllSolver& solver = dynamic_cast<TDllSolver&>(plugin->Objeto());
  std::vector<std::string> eventos;

  TMatLab() { solvertest::GravarEventos(solver, eventos); }
  ~TMatLab() { solver.Finalizar(); }

  TSetupItem Item(const std::string& script, TVetorStr entradas, TVetorStr saidas) const {
    TSetupItem item = plugin->Setup().GetItem(0);
    item.SetPropriedadeValor("Input", TVetorStr{script});
    item.SetPropriedadeValor("Entrada", entradas);
    item.SetPropriedadeValor("Saida", saidas);
    return item;
  }

  TVetorStr Verificar(const TSetupItem& item) {
    TSetupGlobal dados;
    dados.AdicionarItem(item);
    return solver.VerificarViabilidade(0, dados);
  }

  const TAnaliseSolucao& Executar(TVetor x, TVetor w = {}, TVetor k = {}) {
    TSolucaoItem s;
    s.X = x;
    s.V = TVetor{-99, -99};  // never read: the symbol V takes the final value W
    s.W = w;
    s.K = k;
    eventos.clear();
    solver.Executar(TVetorSolucaoItem{s});
    return solver.AnaliseSolucao[0];
  }
};

std::vector<double> Valores(const TVetor& v) { return {v.begin(), v.end()}; }

}  // namespace

TEST(EvalNumPro, RegistersTheMatLabTool) {
  TMatLab m;
  const TSetupItem& item = m.plugin->Setup().Item[0];
  solvertest::EsperarFerramenta(item, {"EvalNumPro", "EvalNumPro.dll", "Solver", "Disciplina", "Solver", "Solver",
                                       "MatLab", "Sim"});
  solvertest::EsperarPropriedades(item, 8,
                                  {{"Input", "Arquivo", itArquivo, {""}},
                                   {"Entrada", "Entrada", itEntradas, {""}},
                                   {"Saida", "Saida", itSaidas, {""}}});
  const int total = item.GetNumeroPropriedades();
  solvertest::EsperarPropriedades(item, total - 1, {{"Verificar", "Verificar", itEspecial, {"Verificar"}}});
  ASSERT_EQ(item.Regra.Length(), 14);  // the solver's shared rows
  EXPECT_EQ(Linhas(item.Regra[0].Parametros),
            (std::vector<std::string>{"AdicionarFerramenta", "EvalNumPro", "Edição do Solver", "25", "25"}));
}

// A script in a folder whose name has a quote and a blank, run once per design of a batch.
TEST(EvalNumPro, EvaluatesABatchOfDesignsWithAScript) {
  testsupport::ScratchFolder pasta;
  const std::string script = pasta.Write("it's a model/modelo.m", "area = largura * altura;\nsoma = largura + altura + k;\n");
  TMatLab m;
  m.solver.IniciarSolver(m.Item(script, {"X1 (largura) > largura", "V2 > altura", "K1 > k", "Q1 > ignorada"},
                                {"Y1 > area", "M1 > soma"}));
  struct Caso {
    TVetor x, w, k;
    std::vector<double> esperados;
  } casos[] = {{{2}, {0, 3}, {1}, {6, 6}}, {{0.1}, {0, 0.2}, {-1}, {0.1 * 0.2, 0.1 + 0.2 - 1}}};
  for (const Caso& c : casos) {
    const TAnaliseSolucao& r = m.Executar(c.x, c.w, c.k);
    EXPECT_EQ(Valores(r.Resultado), c.esperados);
    EXPECT_FALSE(r.OcorreuErro);
    EXPECT_EQ(m.eventos, (std::vector<std::string>{"iniciada 0", "finalizada 0"}));
  }
}

// A script named by a path relative to the program's folder of work runs: Octave works in a
// folder of its own, where such a script was never found and every design failed.
TEST(EvalNumPro, AScriptNamedByARelativePathRuns) {
  testsupport::ScratchFolder pasta;
  pasta.Write("modelo/relativo.m", "y = x * 2;\n");
  pasta.Write("sozinho.m", "y = x * 2;\n");
  const std::filesystem::path antes = std::filesystem::current_path();
  std::filesystem::current_path(pasta.Path());
  for (const char* script : {"modelo/relativo.m", "sozinho.m"}) {
    TMatLab m;
    m.solver.IniciarSolver(m.Item(script, {"X1 > x"}, {"Y1 > y"}));
    for (const double x : {1.0, 2.0}) {
      const TAnaliseSolucao& r = m.Executar({x});
      EXPECT_FALSE(r.OcorreuErro) << script << ": " << testing::PrintToString(m.eventos);
      EXPECT_EQ(r.Resultado[0], 2 * x) << script;
    }
  }
  std::filesystem::current_path(antes);
}

// A failing script and an output the script never sets fail that design only, with Octave's
// message in the log; the next design starts clean.
TEST(EvalNumPro, AScriptErrorMarksTheDesignInErrorWithOctavesMessage) {
  testsupport::ScratchFolder pasta;
  const std::string script =
      pasta.Write("falha.m", "if x < 0\n  error('x negativo: %g', x);\nend\ny = sqrt(x);\n");
  TMatLab m;
  m.solver.IniciarSolver(m.Item(script, {"X1 > x"}, {"Y1 > y", "Y2 > nunca"}));
  const TAnaliseSolucao& r = m.Executar({-4});
  EXPECT_TRUE(r.OcorreuErro);
  EXPECT_TRUE(r.Solucao.Modelo().OcorreuErro);
  EXPECT_EQ(Valores(r.Resultado), (std::vector<double>{-1, -1}));
  ASSERT_EQ(m.eventos.size(), 5u);
  EXPECT_EQ(m.eventos[1], "Erro ao executar aquivo de análise: x negativo: -4");
  EXPECT_EQ(m.eventos.back(), "erro 0");

  const TAnaliseSolucao& ok = m.Executar({9});
  EXPECT_EQ(ok.Resultado[0], 3.0);
  EXPECT_EQ(ok.Resultado[1], -1.0) << "an output the script never sets";
  EXPECT_TRUE(ok.OcorreuErro);
  EXPECT_EQ(m.eventos.back(), "erro 0");
}

// A script's variables named like the commands the solver sends (clear, cd) hide nothing of them:
// every design of the run clears the workspace, goes to the script's folder and runs it.
TEST(EvalNumPro, ScriptVariablesNamedLikeTheSolversCommandsChangeNothing) {
  testsupport::ScratchFolder pasta;
  const std::string script = pasta.Write("nomes.m", "if exist('y', 'var'), y = -1; return; end\nclear = x; cd = x; y = 2 * x;\n");
  TMatLab m;
  m.solver.IniciarSolver(m.Item(script, {"X1 > x"}, {"Y1 > y"}));
  for (const double x : {1.0, 2.0, 3.0}) {
    const TAnaliseSolucao& r = m.Executar({x});
    EXPECT_FALSE(r.OcorreuErro) << x << ": " << testing::PrintToString(m.eventos);
    EXPECT_EQ(r.Resultado[0], 2 * x);
  }
}

// An output is a result only when it holds one number (a text of one number too); NaN, a
// matrix, an empty value or another text fails its design with -1, and the next design, on the
// same server, reads its number again.
TEST(EvalNumPro, AnOutputThatIsNotANumberFailsTheDesign) {
  testsupport::ScratchFolder pasta;
  const std::string script =
      pasta.Write("saidas.m", "valores = {2.5, NaN, [1; 2], [], 'abc', '7', -Inf};\nsaida = valores{caso};\n");
  TMatLab m;
  m.solver.IniciarSolver(m.Item(script, {"X1 > caso"}, {"Y1 > saida"}));
  const struct {
    double caso;
    bool certo;
    double valor;
  } casos[] = {{1, true, 2.5}, {2, false, -1}, {3, false, -1}, {4, false, -1},
               {5, false, -1}, {6, true, 7},   {7, true, -HUGE_VAL}};
  for (const auto& c : casos) {
    const TAnaliseSolucao& r = m.Executar({c.caso});
    EXPECT_EQ(r.OcorreuErro, !c.certo) << c.caso;
    EXPECT_EQ(r.Resultado[0], c.valor) << c.caso;
    EXPECT_EQ(m.eventos.back(), c.certo ? "finalizada 0" : "erro 0") << c.caso;
    if (!c.certo) {
      ASSERT_GE(m.eventos.size(), 2u);
      EXPECT_EQ(m.eventos[1], "Erro ao obter resultado da análise: saida não é um número") << c.caso;
    }
  }
}

// Nothing from the project runs as code: a variable name that is no identifier fails the
// placing, and a script whose file name is no command is not run.
TEST(EvalNumPro, NamesThatAreNotIdentifiersFailTheDesignWithoutRunningAnything) {
  testsupport::ScratchFolder pasta;
  const std::string marca = pasta.Path() + "executado";
  const std::string script = pasta.Write("a;b.m", "fclose(fopen('" + marca + "', 'w'));\n");
  struct Caso {
    std::string script;
    TVetorStr entradas;
    const char* erro;
  } casos[] = {
      {"", {"X1 > x; fclose(fopen('" + marca + "', 'w'))"}, "Erro ao colocar entradas no MatLab"},
      {script, {"X1 > x"}, "Erro ao executar aquivo de análise"},
      {"", {"X1.5 > x"}, "Erro ao colocar entradas no MatLab"},
  };
  for (const Caso& c : casos) {
    TMatLab m;
    m.solver.IniciarSolver(m.Item(c.script, c.entradas, {"Y1 > x"}));
    const TAnaliseSolucao& r = m.Executar({1});
    EXPECT_TRUE(r.OcorreuErro) << c.erro;
    ASSERT_GE(m.eventos.size(), 2u);
    EXPECT_EQ(m.eventos[1].rfind(c.erro, 0), 0u) << m.eventos[1];
    EXPECT_FALSE(platform::FileExists(marca));
  }
}

// An input symbol that names no value of the design stops it before the script, as every other
// failure of the inputs does: the outputs read -1, not what the script would have left.
TEST(EvalNumPro, AnInputWithoutAValueStopsTheDesignBeforeTheScript) {
  testsupport::ScratchFolder pasta;
  const std::string marca = pasta.Path() + "executado";
  const std::string script = pasta.Write("modelo.m", "y = 100;\nfclose(fopen('" + marca + "', 'w'));\n");
  TMatLab m;
  m.solver.IniciarSolver(m.Item(script, {"X9 > a"}, {"Y1 > y"}));
  const TAnaliseSolucao& r = m.Executar({1, 2});
  EXPECT_TRUE(r.OcorreuErro);
  EXPECT_EQ(r.Resultado[0], -1.0);
  ASSERT_GE(m.eventos.size(), 2u);
  EXPECT_EQ(m.eventos[1].rfind("Erro ao colocar entradas no MatLab", 0), 0u) << m.eventos[1];
  EXPECT_FALSE(platform::FileExists(marca));
}

TEST(EvalNumPro, ChecksNamesAndScript) {
  testsupport::ScratchFolder pasta;
  TMatLab m;
  EXPECT_EQ(Linhas(m.Verificar(m.Item("", {"X1 > a b", "X2 > a-b"}, {"Y1 > ok_1"}))),
            (std::vector<std::string>{
                "O solver MatLab não permite o uso de espaços no nome dos parâmetros da rotina de análise (a b)",
                "O caractere - não pode ser utilizado pelo MatLab para nomear parâmetros da rotina de análise (a-b)"}));
  const std::string script = pasta.Write("1x-y.m", "clear;\nclear all;\n  Largura = 2\n");
  EXPECT_EQ(Linhas(m.Verificar(m.Item(script, {"X1 > largura"}, {}))),
            (std::vector<std::string>{
                "Primeiro caractere do nome do arquivo precisa ser uma letra",
                "Caractere \"-\" não pode ser usado em nomes de arquivos do MatLab",
                "O uso do comando CLEAR na rotina de análise impede o correto funcionamento do solver MatLab",
                "O uso do comando Largura = na rotina de análise impede o solver MatLab de alocar o valor dessa variável"}));
  const std::string vazio = pasta.Write("vazio.m", "");
  EXPECT_EQ(Linhas(m.Verificar(m.Item(vazio, {}, {}))), std::vector<std::string>{"O script do MatLab está vazio"});
}

TEST(EvalNumPro, AStoppedServerFailsTheFollowingDesigns) {
  TMatLab m;
  m.solver.IniciarSolver(m.Item("", {"X1 > x"}, {"Y1 > x"}));
  EXPECT_EQ(m.Executar({5}).Resultado[0], 5.0) << "without a script the outputs are read from the inputs";
  m.solver.StopProcess();
  m.solver.StopProcess();  // stopping twice is harmless
  EXPECT_TRUE(m.Executar({5}).OcorreuErro);
  EXPECT_EQ(m.eventos.back(), "erro 0");
}

// A server that cannot start (octave-cli is not on the PATH) fails every design with the start's
// reason: the start happens before the solver's log reaches the host, and the designs had failed
// with "Object required: 'Execute' called on a value that is no object", which names no cause.
TEST(EvalNumPro, AServerThatCannotStartFailsEachDesignWithTheReason) {
  testsupport::ScratchFolder pasta;
  const char* antes = std::getenv("PATH");
  const std::string path = antes ? antes : "";
  ::setenv("PATH", pasta.Path().c_str(), 1);
  TMatLab m;
  m.solver.IniciarSolver(m.Item("", {"X1 > x"}, {"Y1 > x"}));
  ::setenv("PATH", path.c_str(), 1);
  for (int i = 0; i < 2; ++i) {
    const TAnaliseSolucao& r = m.Executar({5});
    EXPECT_TRUE(r.OcorreuErro);
    ASSERT_EQ(m.eventos.size(), 3u) << testing::PrintToString(m.eventos);
    EXPECT_EQ(m.eventos[1], "Erro ao iniciar MatLab: Class not registered: the server's program is not installed");
    EXPECT_EQ(m.eventos[2], "erro 0");
  }
}
