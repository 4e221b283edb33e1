// The finite-element batch solver, loaded from the program folder and run by the host's solver
// step with the stand-in batch program of the test tree: its tool, a batch of designs in numbered
// iteration folders, runs that fail, crash or run into the time-out, the model check, and where
// the program is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "host/hostcore/EtapaSolver.h"
#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/GradePropriedades.h"
#include "tests/solvers/support/RegistroFerramenta.h"
#include "tests/support/TestEnvironment.h"

using solvertest::Linhas;

namespace {

// The path comes from a build definition. Item() puts it in "Executavel", so the tests run this
// program unless they override that property.
const std::string kStandIn = ORV_FE_STANDIN;

// The plugin and the log that its steps write to, one set per test. The steps' callbacks hold a
// pointer to this object, so it must stay in place and outlive them; declare it before the steps.
struct TEstrutural {
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Solver\\EvalStructural.dll", {});
  std::vector<std::string> log;

  // The tool's item as the property editor leaves it; pAjustes are further (ID, value) pairs.
  TSetupItem Item(const std::string& macro, TVetorStr entradas, TVetorStr saidas,
                  std::vector<std::pair<std::string, std::string>> ajustes = {}) const {
    TSetupItem item = plugin->Setup().GetItem(0);
    item.SetPropriedadeValor("Executavel", TVetorStr{kStandIn});
    item.SetPropriedadeValor("ArquivoEntrada", TVetorStr{macro});
    item.SetPropriedadeValor("Entrada", entradas);
    item.SetPropriedadeValor("Saida", saidas);
    // Applied after the fixed values, so a pair with the same ID replaces them; the
    // missing-program test swaps "Executavel" this way.
    for (const auto& [id, valor] : ajustes) item.SetPropriedadeValor(id, TVetorStr{valor});
    return item;
  }
  std::unique_ptr<hostcore::TEtapaSolver> Etapa(const TSetupItem& item) {
    // Steps made from one TEstrutural share its log, so a message found there does not tell which
    // step wrote it.
    return std::make_unique<hostcore::TEtapaSolver>(item, [this](const std::string& linha) { log.push_back(linha); });
  }
};

TSolucaoItem Design(int id, TVetor x) {
  TSolucaoItem s;
  s.ID = id;
  s.X = x;
  return s;
}

// Looks for a part of a line, as a message may stand inside a longer one. An empty log gives
// false.
bool Contem(const std::vector<std::string>& linhas, const std::string& parte) {
  for (const std::string& l : linhas)
    if (l.find(parte) != std::string::npos) return true;
  return false;
}

std::vector<std::string> Arquivos(const std::string& pasta) {
  std::vector<std::string> nomes;
  for (const platform::FolderEntry& e : platform::ListFolder(pasta, "*")) nomes.push_back(e.name);
  // Sorted so that a comparison with an expected list does not depend on the order in which the
  // folder is listed.
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

}  // namespace

TEST(EvalStructural, RegistersTheBatchToolAndShowsTheLimitOnlyWithATimeOut) {
  TEstrutural e;
  TSetupItem item = e.plugin->Setup().Item[0];
  solvertest::EsperarFerramenta(item, {"EvalStructural", "EvalStructural.dll", "Solver", "Disciplina", "Solver",
                                       "Solver", "Ansys", "Sim"});
  const std::vector<std::string> simNao{"Sim", "Não"};
  solvertest::EsperarPropriedades(
      item, 8,
      {{"Executavel", "Executável Ansys", itAplicativo, {""}},
       {"ArquivoEntrada", "Rotina de Cálculo", itArquivo, {""}},
       {"ExibirLog", "Exibir saída original do programa", itEscolha, {"Não"}, simNao},
       {"DeletarProcessos", "Remover processos de otimização anteriores", itEscolha, {"Não"}, simNao},
       {"ManterIn", "Manter as macros de entrada a cada iteração", itEscolha, {"Sim"}, simNao},
       {"ManterOut", "Manter arquivos de resultados a cada iteração", itEscolha, {"Não"}, simNao},
       {"HasTimeOut", "Definir um limite de tempo para interromper uma simulação", itEscolha, {"Não"}, simNao},
       {"LimiteTimeOut", "Limite de tempo para interromper uma simulação [s]", itInteiro, {"0"}},
       {"Entrada", "Entrada", itEntradas, {""}}});
  // Counted from the end: the list above stops at "Entrada", and what lies between it and this
  // property is not compared here.
  EXPECT_EQ(item.GetPropriedadeID(item.GetNumeroPropriedades() - 1), "Verificar");
  // Takes the item by reference and builds a new grid at each call, so it sees the value set
  // between the two checks. A count of exactly 1 also rejects a property shown twice.
  auto limiteExibido = [&] {
    const std::vector<std::string> exibidas =
        solvertest::TGradePropriedades(item, dynamic_cast<TDllSolver&>(e.plugin->Objeto()).GetRegrasEdicaoEspecial())
            .Exibidas();
    return std::count(exibidas.begin(), exibidas.end(), "LimiteTimeOut") == 1;
  };
  EXPECT_FALSE(limiteExibido());
  item.SetPropriedadeValor("HasTimeOut", TVetorStr{"Sim"});
  EXPECT_TRUE(limiteExibido());
}

// The registry store's workbench launcher leads to the batch program beside it; without it the
// search ends on PATH, which holds none here.
TEST(EvalStructural, FindsTheProgramThroughTheRegistryStore) {
  testsupport::ScratchFolder pasta;
  pasta.Write("v232/Framework/bin/Linux64/runwb2", "#!/bin/sh\n");
  const std::string mapdl = pasta.Write("v232/ansys/bin/mapdl", "#!/bin/sh\n");
  // The chain starts at the file extension: .wbpj names the class Workbench.Project, whose open
  // command holds the launcher's quoted path followed by arguments. From
  // v232/Framework/bin/Linux64/runwb2 the search must reach v232/ansys/bin/mapdl.
  platform::WriteRegistryValue(platform::RegistryRoot::ClassesRoot, ".wbpj", "", "Workbench.Project");
  platform::WriteRegistryValue(platform::RegistryRoot::ClassesRoot, "Workbench.Project\\shell\\open\\command", "",
                               "\"" + pasta.Path() + "v232/Framework/bin/Linux64/runwb2\" -F \"%1\"");
  // A new plugin is made for each lookup, after the store has been written, so that its default is
  // worked out from the current values.
  EXPECT_EQ(TEstrutural().plugin->Setup().Item[0].GetPropriedadeValorItem("Executavel", 0), mapdl);
  // Emptying the extension's class breaks the chain at its first link. The command key stays in
  // the store, but the extension no longer leads to it.
  platform::WriteRegistryValue(platform::RegistryRoot::ClassesRoot, ".wbpj", "", "");
  EXPECT_EQ(TEstrutural().plugin->Setup().Item[0].GetPropriedadeValorItem("Executavel", 0), "");
}

// Each design runs in the iteration folder numbered by its ID, below a new numbered process
// folder next to the macro (whose folder name holds a blank); only the input macro stays.
TEST(EvalStructural, EvaluatesABatchInNumberedIterationFolders) {
  testsupport::ScratchFolder pasta;
  // Folders 01 to 03 do not exist, yet 05 is expected below: numbering goes on from the highest
  // folder found and does not fill gaps.
  pasta.Write("modelo viga/Optimization-04/velho.txt", "");
  const std::string macro = pasta.Write("modelo viga/beam.mac",
                                        "*SET,area,b*h\n*WRITE,area.txt,1.0\n*WRITE,area.txt,\n*WRITE,area.txt,area\n"
                                        "*SET,razao,h/b\n*WRITE,razao.txt,razao\n");
  TEstrutural e;
  // "Q1 > nada" refers to no value the design carries. It must neither fail the run nor reach the
  // macro. Results follow the order of the outputs: Y1 is r[0] and M1 is r[1], so design 7 with
  // {2, 3} gives 6 and 1.5.
  auto etapa = e.Etapa(e.Item(macro, {"X1 > b", "X2 > h", "Q1 > nada"}, {"Y1 > area.txt", "M1 > razao.txt"}));
  const std::string processo = pasta.Path() + "modelo viga/Optimization-05/";
  // The IDs skip from 8 to 12 to show that a folder takes its number from the design's ID and not
  // from a count of runs.
  const std::vector<TSolucaoItem> lote = {Design(7, {2, 3}), Design(8, {0.5, 10}), Design(12, {1e-3, 7})};
  for (const TSolucaoItem& d : lote) {
    TVetor r;
    ASSERT_TRUE(etapa->Avaliar(d, r)) << testing::PrintToString(e.log);
    EXPECT_DOUBLE_EQ(r[0], d.X[0] * d.X[1]);  // the last non-empty line of the file
    EXPECT_DOUBLE_EQ(r[1], d.X[1] / d.X[0]);
    // Pads to five digits for the IDs used here: 7 gives 00007. A new ID of two or more digits
    // needs its own case, as "0000" fits one digit only.
    const std::string numero = d.ID == 12 ? "00012" : "0000" + std::to_string(d.ID);
    const std::string iteracao = processo + numero + "/";
    // The exact list follows from the defaults: "ManterIn" is "Sim", so the macro stays, and
    // "ManterOut" is "Não", so area.txt and razao.txt must be gone.
    EXPECT_EQ(Arquivos(iteracao), std::vector<std::string>{"beam-" + numero + ".mac"});
    const TVetorStr entrada = CarregarVetorStr(iteracao + "beam-" + numero + ".mac", false);
    // Stops the test before the lines are indexed, as the checks below read entries 0 to 3.
    ASSERT_GE(entrada.Length(), 4);
    // The clear has to precede the inputs, since it would wipe parameters set before it.
    EXPECT_EQ(entrada[0], "/CLEAR, START");
    EXPECT_EQ(entrada[1], "*SET,b," + FloatToTexto(d.X[0]));
    EXPECT_EQ(entrada[2], "*SET,h," + FloatToTexto(d.X[1]));
    // The macro's own first line comes straight after the two inputs, which shows that "nada" got
    // no *SET line.
    EXPECT_EQ(entrada[3], "*SET,area,b*h");
  }
  // The streamed front() is evaluated only if the expectation fails, and then the log has an
  // entry.
  EXPECT_TRUE(e.log.empty()) << e.log.front();
  EXPECT_FALSE(etapa->Solver().IsRunning());
}

// A run that fails in any way fails its design with the reason in the log, and the next design
// runs as usual.
TEST(EvalStructural, AFailedRunFailsItsDesign) {
  testsupport::ScratchFolder pasta;
  TEstrutural e;
  // The first two macros write a valid 1 before they end badly, so the exit code must outweigh a
  // readable result. In the last one the 2 on the earlier line must not stand in for the
  // unreadable last line.
  const struct {
    const char* macro;
    const char* mensagem;
  } casos[] = {
      {"*WRITE,r.txt,1\n/EXIT,4\n", "terminou com o código 4"},
      {"*WRITE,r.txt,1\n*CRASH\n", "terminou com o código 139"},
      {"*SET,x,1\n", "Arquivo de resultado não encontrado: r.txt"},
      {"*WRITE,r.txt,2\n*WRITE,r.txt,sem valor\n", "O resultado em r.txt não é um número: sem valor"},
  };
  int n = 0;
  for (const auto& c : casos) {
    // The log is shared by the cases; without this a message left by an earlier one could satisfy
    // the check below.
    e.log.clear();
    const std::string macro = pasta.Write("caso" + std::to_string(n++) + "/m.mac", c.macro);
    auto etapa = e.Etapa(e.Item(macro, {"X1 > x"}, {"Y1 > r.txt"}));
    TVetor r;
    EXPECT_FALSE(etapa->Avaliar(Design(1, {1}), r)) << c.macro;
    // The failure shows in two places: Avaliar returns false, and the solver's own solution holds
    // -1 as the result.
    EXPECT_EQ(etapa->Solver().AnaliseSolucao[0].Resultado[0], -1);
    EXPECT_TRUE(Contem(e.log, c.mensagem)) << testing::PrintToString(e.log);
  }
  // Infinities are results.
  const std::string macro = pasta.Write("inf/m.mac", "*WRITE,r.txt,-Inf\n");
  auto etapa = e.Etapa(e.Item(macro, {}, {"Y1 > r.txt"}));
  TVetor r;
  ASSERT_TRUE(etapa->Avaliar(Design(1, {}), r));
  // HUGE_VAL is infinity in IEEE arithmetic, so "-Inf" must be read as a number and not refused
  // like "sem valor".
  EXPECT_EQ(r[0], -HUGE_VAL);
}

TEST(EvalStructural, AMissingProgramOrAnInputNameThatIsNoParameterFailsEveryDesign) {
  testsupport::ScratchFolder pasta;
  const std::string macro = pasta.Write("m.mac", "*WRITE,r.txt,1\n");
  TEstrutural e;
  auto semPrograma = e.Etapa(e.Item(macro, {}, {"Y1 > r.txt"}, {{"Executavel", pasta.Path() + "mapdl"}}));
  // A name goes unchanged into "*SET,name,value". With the value 1 this one would give two lines,
  // "*SET,a,1" and "/EXIT,1", so it has to be refused before a macro is written with it.
  auto nomeRuim = e.Etapa(e.Item(macro, {"X1 > a,1\n/EXIT"}, {"Y1 > r.txt"}));
  // Two rounds on the same steps, since the failure must hold for later designs and not just for
  // the first.
  for (int i = 0; i < 2; ++i) {
    TVetor r;
    EXPECT_FALSE(semPrograma->Avaliar(Design(i, {1}), r));
    EXPECT_FALSE(nomeRuim->Avaliar(Design(i, {1}), r));
  }
  EXPECT_TRUE(Contem(e.log, "Erro ao procurar executável do Ansys"));
  EXPECT_TRUE(Contem(e.log, "O Ansys não foi iniciado: a análise não foi feita"));
  EXPECT_TRUE(Contem(e.log, "Nome de entrada inválido no Ansys"));
}

// A run past the limit is ended and fails its design; without "HasTimeOut" the limit is not used.
TEST(EvalStructural, HonoursTheTimeOut) {
  testsupport::ScratchFolder pasta;
  // The input s sets how long the run sleeps, so each design chooses whether it passes the limit
  // of 1 s.
  const std::string macro = pasta.Write("m.mac", "*SLEEP,s\n*WRITE,r.txt,5\n");
  TEstrutural e;
  auto comLimite = e.Etapa(e.Item(macro, {"X1 > s"}, {"Y1 > r.txt"}, {{"HasTimeOut", "Sim"}, {"LimiteTimeOut", "1"}}));
  const auto inicio = std::chrono::steady_clock::now();
  TVetor r;
  EXPECT_FALSE(comLimite->Avaliar(Design(1, {30}), r));
  // The bound lies between the limit of 1 s and the 30 s asked for: staying below it proves the
  // run was cut short, with room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
  EXPECT_FALSE(comLimite->Solver().IsRunning());
  EXPECT_TRUE(Contem(e.log, "Limite de tempo atingido ao executar arquivo de análise no Ansys"));
  EXPECT_TRUE(Contem(e.log, "A análise Ansys foi interrompida por TimeOut"));
  ASSERT_TRUE(comLimite->Avaliar(Design(2, {0}), r));  // the next design runs
  EXPECT_EQ(r[0], 5);

  // The limit stays at 1 while the run sleeps 2.5 s, so this design would fail if the value were
  // used without "HasTimeOut".
  auto semLimite = e.Etapa(e.Item(macro, {"X1 > s"}, {"Y1 > r.txt"}, {{"HasTimeOut", "Não"}, {"LimiteTimeOut", "1"}}));
  ASSERT_TRUE(semLimite->Avaliar(Design(3, {2.5}), r));
  EXPECT_EQ(r[0], 5);
}

TEST(EvalStructural, ChecksTheNamesAndTheMacro) {
  testsupport::ScratchFolder pasta;
  TEstrutural e;
  // The messages are compared as a whole list, so their order counts: names first, in input order,
  // then the macro. In the first case b is only read on the right of a *SET, which is allowed, as
  // is the dot in a.b. In the second, input L matches "l = 5" despite the case.
  const struct {
    const char* macro;
    TVetorStr entradas;
    std::vector<std::string> mensagens;
  } casos[] = {
      {"*SET,area,b*h\n", {"X1 > b", "X2 > a.b"}, {}},
      {"/clear, all\n  l = 5\n*Set,L,3\n", {"X1 > L", "X2 > c d", "X3 > ç"},
       {"O solver Ansys APDL não permite o uso de espaços no nome dos parâmetros da rotina de análise (c d)",
        "O caractere ç não pode ser utilizado pelo Ansys APDL para nomear parâmetros da rotina de análise (ç)",
        "O uso do comando /clear na rotina de análise impede o correto funcionamento do solver Ansys APDL",
        "O uso do comando 'l  =' na rotina de análise impede o solver Ansys APDL de alocar o valor dessa variável",
        "O uso do comando '*Set,L,' na rotina de análise impede o solver Ansys APDL de alocar o valor dessa variável"}},
      {"", {"X1 > b"}, {"O script do Ansys APDL está vazio"}},
  };
  int n = 0;
  for (const auto& c : casos) {
    TSetupGlobal dados;
    dados.AdicionarItem(e.Item(pasta.Write("m" + std::to_string(n++) + ".mac", c.macro), c.entradas, {"Y1 > r.txt"}));
    // Only the check is called, on a setup holding this case's item at index 0; no step is made
    // and no design is evaluated.
    EXPECT_EQ(Linhas(dynamic_cast<TDllSolver&>(e.plugin->Objeto()).VerificarViabilidade(0, dados)), c.mensagens)
        << c.macro;
  }
}
