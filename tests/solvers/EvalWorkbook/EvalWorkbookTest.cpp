// The workbook solver, loaded from the program folder and driven through the solver contract as
// the host drives it, on a workbook model (modelo.ods, written by modelo_ods.py) in LibreOffice.
// The batch starts its own LibreOffice, as a study does by default; the tables of cases capture
// the program's shared one ("UsarExcelAberto"), one configuration per case.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"
#include "platform/automation/ComObj.h"
#include "solvers/EvalWorkbook/NomeCopia.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/EventosSolver.h"
#include "tests/solvers/support/RegistroFerramenta.h"
#include "tests/support/OfficeProcesses.h"
#include "tests/support/SharedServer.h"
#include "tests/support/TestEnvironment.h"

using solvertest::Linhas;

namespace {

// How the solver gets its LibreOffice: a start of its own, or the program's shared one captured.
enum class TServidor { Proprio, Compartilhado };

struct TPlanilha {
  TServidor servidor;
  testsupport::ScratchFolder pasta;
  std::string modelo = pasta.Path() + "modelo.ods";
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Solver\\EvalWorkbook.dll", {});
  TDllSolver& solver = dynamic_cast<TDllSolver&>(plugin->Objeto());
  std::vector<std::string> eventos;

  explicit TPlanilha(TServidor pServidor = TServidor::Proprio) : servidor(pServidor) {
    EXPECT_TRUE(platform::CopyFile(ORV_MODELO_ODS, modelo, false));
    solvertest::GravarEventos(solver, eventos);
  }
  ~TPlanilha() { solver.Finalizar(); }

  void Iniciar(TVetorStr entradas, TVetorStr saidas, const std::string& macro = "", bool salvar = false) {
    TSetupItem item = plugin->Setup().GetItem(0);
    if (servidor == TServidor::Compartilhado) {
      testsupport::SharedServer("Excel.Application");
      item.SetPropriedadeValor("UsarExcelAberto", TVetorStr{"Sim"});
    }
    item.SetPropriedadeValor("ArquivoEntrada", TVetorStr{modelo});
    item.SetPropriedadeValor("RunMacro", TVetorStr{macro.empty() ? "Não" : "Sim"});
    item.SetPropriedadeValor("MacroName", TVetorStr{macro});
    item.SetPropriedadeValor("SaveFiles", TVetorStr{salvar ? "Sim" : "Não"});
    item.SetPropriedadeValor("Entrada", entradas);
    item.SetPropriedadeValor("Saida", saidas);
    solver.IniciarSolver(item);
  }

  const TAnaliseSolucao& Executar(int id, TVetor x, TVetor k = {}) {
    TSolucaoItem s;
    s.ID = id;
    s.X = x;
    s.K = k;
    eventos.clear();
    solver.Executar(TVetorSolucaoItem{s});
    return solver.AnaliseSolucao[0];
  }
};

std::vector<double> Valores(const TVetor& v) { return {v.begin(), v.end()}; }

std::string Conteudo(const std::string& arquivo) {
  std::string texto;
  platform::ReadFile(arquivo, texto);
  return texto;
}

}  // namespace

TEST(EvalWorkbook, RegistersTheWorkbookToolAndHidesTheMacroNameUnlessAMacroRuns) {
  TPlanilha p;
  const TSetupItem& item = p.plugin->Setup().Item[0];
  solvertest::EsperarFerramenta(item, {"EvalWorkbook", "EvalWorkbook.dll", "Solver", "Disciplina", "Solver", "Solver",
                                       "Excel", "Sim"});
  solvertest::EsperarPropriedades(
      item, 8,
      {{"ArquivoEntrada", "Arquivo", itArquivo, {""}},
       {"UsarExcelAberto", "Tentar usar instância do excel aberta?", itEscolha, {"Não"}, {"Sim", "Não"}},
       {"ExibirExcel", "Exibir a instância do excel utilizada?", itEscolha, {"Não"}, {"Sim", "Não"}},
       {"RunMacro", "Executar macro após as variáveis serem adicionadas?", itEscolha, {"Não"}, {"Sim", "Não"}},
       {"MacroName", "Qual o nome da macro executada após as variáveis serem adicionadas?", itTexto, {""}},
       {"SaveFiles", "Salvar o arquivo de cada solução analisada?", itEscolha, {"Não"}, {"Sim", "Não"}},
       {"Entrada", "Entrada", itEntradas, {""}}});
  solvertest::EsperarPropriedades(item, item.GetNumeroPropriedades() - 1,
                                  {{"Verificar", "Verificar", itEspecial, {"Verificar"}}});
  const TCuboStr regras = p.solver.GetRegrasEdicaoEspecial();
  ASSERT_EQ(regras.Length(), 3);
  EXPECT_EQ(Linhas(regras[2][1]), std::vector<std::string>{"MacroName"});
  EXPECT_EQ(Linhas(regras[2][2]), std::vector<std::string>{"RunMacro"});
  EXPECT_TRUE(p.solver.VerificarViabilidade(0, p.plugin->Setup()).Length() == 0) << "LibreOffice is installed";
}

// Inputs on two sheets (one by the active sheet), outputs that are formulas of them, a copy of
// the workbook saved per design beside the model, which itself stays as it was.
TEST(EvalWorkbook, EvaluatesABatchOfDesignsAndSavesACopyOfEach) {
  TPlanilha p;
  const std::string original = Conteudo(p.modelo);
  p.Iniciar({"X1 > Entradas!B1", "X2 > B3", "K1 > Calculo ! C1"}, {"Y1 > Calculo!C2", "Y2 > Entradas!B2"}, "", true);
  struct Caso {
    int id;
    TVetor x, k;
  } casos[] = {{7, {2, 3}, {1}}, {8, {0.5, -4}, {0.25}}};
  for (const Caso& c : casos) {
    const TAnaliseSolucao& r = p.Executar(c.id, c.x, c.k);
    EXPECT_EQ(Valores(r.Resultado), (std::vector<double>{c.x[0] * c.x[1] + c.k[0] + 10 * c.x[0], 10 * c.x[0]}));
    EXPECT_FALSE(r.OcorreuErro);
    EXPECT_EQ(p.eventos, (std::vector<std::string>{"iniciada 0", "finalizada 0"}));
    EXPECT_TRUE(platform::FileExists(p.pasta.Path() + "modelo_" + std::to_string(c.id) + ".ods"));
  }
  EXPECT_EQ(Conteudo(p.modelo), original);
}

TEST(EvalWorkbook, RunsTheMacroBetweenInputsAndOutputsWhenAsked) {
  for (const std::string macro : {"Dobrar", ""}) {
    TPlanilha p(TServidor::Compartilhado);
    p.Iniciar({"X1 > Entradas!B1", "X2 > Entradas!B3"}, {"Y1 > Calculo!C3"}, macro);
    const TAnaliseSolucao& r = p.Executar(1, {2, 3});
    EXPECT_EQ(r.Resultado[0], macro.empty() ? 0.0 : 2 * (2 * 3 + 20.0)) << macro;
    EXPECT_FALSE(r.OcorreuErro);
  }
}

// A failing automation call marks the design in error with its message instead of reaching the
// host; an unreadable output stops the reading.
TEST(EvalWorkbook, AnAutomationFailureMarksTheDesignInError) {
  struct Caso {
    TVetorStr entradas, saidas;
    std::string macro;
  } casos[] = {
      {{"X1 > Falta!A1"}, {"Y1 > Calculo!C2"}, ""},
      {{"X1 > Entradas!B1"}, {"Y1 > Calculo!C2"}, "NaoExiste"},
      {{"X7 > Entradas!B1"}, {"Y1 > Calculo!C2"}, ""},
      {{"X1 > Entradas!B1"}, {"Y1 > Falta!C2", "Y2 > Calculo!C2"}, ""},
  };
  for (const Caso& c : casos) {
    TPlanilha p(TServidor::Compartilhado);
    p.Iniciar(c.entradas, c.saidas, c.macro);
    const TAnaliseSolucao& r = p.Executar(1, {2});
    EXPECT_TRUE(r.OcorreuErro) << c.entradas[0] << " " << c.macro;
    EXPECT_TRUE(r.Solucao.Modelo().OcorreuErro);
    ASSERT_EQ(p.eventos.size(), 3u) << c.entradas[0];
    EXPECT_FALSE(p.eventos[1].empty());
    EXPECT_EQ(p.eventos.back(), "erro 0");
    if (c.saidas.Length() == 2) {
      EXPECT_EQ(r.Resultado[1], 0.0) << "outputs after an unreadable one are not read";
    }
  }
}

// A macro that stops on a Basic error fails its design with Basic's message; the output cell
// still holds what the previous design's macro wrote, which passed for this design's result.
// The designs before and after it are evaluated as usual.
TEST(EvalWorkbook, AMacroThatStopsOnAnErrorFailsItsDesign) {
  TPlanilha p(TServidor::Compartilhado);
  p.Iniciar({"X1 > Entradas!B1", "X2 > Entradas!B3"}, {"Y1 > Calculo!C3"}, "DobrarPositivo");
  const struct {
    double b1;
    bool certo;
  } casos[] = {{2, true}, {-1, false}, {3, true}};
  for (const auto& c : casos) {
    const TAnaliseSolucao& r = p.Executar(1, {c.b1, 3});
    EXPECT_EQ(r.OcorreuErro, !c.certo) << c.b1;
    if (c.certo) {
      EXPECT_EQ(r.Resultado[0], 2 * (c.b1 * 3 + 10 * c.b1)) << c.b1;
      EXPECT_EQ(p.eventos, (std::vector<std::string>{"iniciada 0", "finalizada 0"})) << c.b1;
    } else {
      EXPECT_EQ(p.eventos, (std::vector<std::string>{
                               "iniciada 0", "The macro 'DobrarPositivo' failed: Division by zero. (Basic error 11)",
                               "erro 0"}));
    }
  }
}

// An output cell must hold a number (a text of one number too): a text or an empty cell fails the
// design as an unreadable cell does (+INF) and says why, instead of passing for 0.
TEST(EvalWorkbook, AnOutputCellThatHoldsNoNumberFailsTheDesign) {
  const struct {
    const char* saida;
    bool certo;
    double valor;
    const char* mensagem;
  } casos[] = {
      {"Y1 > Calculo!A1", false, HUGE_VAL, "Erro ao obter valor do Excel de [Calculo : A1]: o valor não é um número: abc"},
      {"Y1 > Calculo!A3", false, HUGE_VAL, "Erro ao obter valor do Excel de [Calculo : A3]: a célula está vazia"},
      {"Y1 > Calculo!A2", true, 12, ""},
      {"Y1 > Calculo!C2", true, 2 * 3 + 20.0, ""},
  };
  for (const auto& c : casos) {
    TPlanilha p(TServidor::Compartilhado);
    p.Iniciar({"X1 > Entradas!B1", "X2 > Entradas!B3"}, {c.saida});
    const TAnaliseSolucao& r = p.Executar(1, {2, 3});
    EXPECT_EQ(r.OcorreuErro, !c.certo) << c.saida;
    EXPECT_EQ(r.Resultado[0], c.valor) << c.saida;
    if (c.certo) {
      EXPECT_EQ(p.eventos, (std::vector<std::string>{"iniciada 0", "finalizada 0"})) << c.saida;
    } else {
      EXPECT_EQ(p.eventos, (std::vector<std::string>{"iniciada 0", c.mensagem, "erro 0"})) << c.saida;
    }
  }
}

// An input whose cell is not column letters then a row from 1 fails the design with a message that
// names the input and its reference, instead of the automation's "Subscript out of range:
// Cells(0)", which names neither; "B1C" was written into BC1 and the design passed. A cell beyond
// the sheet fails in the write, whose message now names the sheet's inputs. A well-formed cell in
// lower case is written as before.
TEST(EvalWorkbook, AnInputCellThatIsNoCellOfTheSheetFailsTheDesignNamingTheInput) {
  const struct {
    const char* entrada;
    const char* mensagem;  // empty: the design passes
  } casos[] = {
      {"X1 > Entradas!B0", "A entrada X1 não indica uma célula da planilha: Entradas!B0"},
      {"X1 > B0", "A entrada X1 não indica uma célula da planilha: B0"},
      {"X1 > Entradas!", "A entrada X1 não indica uma célula da planilha: Entradas!"},
      {"X1 > Entradas!B", "A entrada X1 não indica uma célula da planilha: Entradas!B"},
      {"X1 > Entradas!$B$1", "A entrada X1 não indica uma célula da planilha: Entradas!$B$1"},
      {"X1 > Entradas!B1C", "A entrada X1 não indica uma célula da planilha: Entradas!B1C"},
      {"X1 > Entradas!B1048577",
       "Erro ao colocar entradas na planilha Entradas (X2 > B3, X1 > B1048577): Subscript out of range"},
      {"X1 > Entradas!b1", ""},
  };
  for (const auto& c : casos) {
    TPlanilha p(TServidor::Compartilhado);
    p.Iniciar({"X2 > Entradas!B3", c.entrada}, {"Y1 > Calculo!C2"});
    const TAnaliseSolucao& r = p.Executar(1, {3, 2});
    const bool certo = *c.mensagem == 0;
    EXPECT_EQ(r.OcorreuErro, !certo) << c.entrada;
    ASSERT_EQ(p.eventos.size(), certo ? 2u : 3u) << c.entrada << ": " << testing::PrintToString(p.eventos);
    if (certo) {
      EXPECT_EQ(r.Resultado[0], 3 * 2 + 10 * 3.0);  // B1 * B3 + C1 + B2, with B2 = B1 * 10
    } else {
      EXPECT_EQ(p.eventos[1].rfind(c.mensagem, 0), 0u) << c.entrada << ": " << p.eventos[1];
    }
  }
}

// A workbook that is missing or cannot be opened fails every design with a message that names
// it, not with the automation's "Subscript out of range" of the workbook that is not there.
TEST(EvalWorkbook, AWorkbookThatCannotBeOpenedFailsEachDesignNamingIt) {
  for (const bool existe : {false, true}) {
    TPlanilha p(TServidor::Compartilhado);
    p.modelo = p.pasta.Path() + (existe ? "danificado.ods" : "falta.ods");
    if (existe) p.pasta.Write("danificado.ods", "PK\x03\x04 nada de planilha");
    p.Iniciar({"X1 > Entradas!B1"}, {"Y1 > Calculo!C2"});
    const std::string mensagem = std::string("Erro ao abrir arquivo no Excel: ") +
                                 (existe ? "" : "o arquivo não existe: ") + p.modelo;
    for (int id = 1; id <= 2; ++id) {
      const TAnaliseSolucao& r = p.Executar(id, {2});
      EXPECT_TRUE(r.OcorreuErro) << p.modelo;
      EXPECT_EQ(p.eventos, (std::vector<std::string>{"iniciada 0", mensagem, "erro 0"}));
    }
  }
}

TEST(EvalWorkbook, ACopyIsNeverNamedAsTheModel) {
  struct Caso {
    const char* modelo;
    const char* copia;
  } casos[] = {
      {"/p/model.xlsx", "/p/model_12.xlsx"}, {"/p/MODEL.XLS", "/p/MODEL_12.XLS"}, {"/p/a.xls.v2/model.ods", "/p/a.xls.v2/model_12.ods"},
      {"/p/model", "/p/model_12"},           {"C:\\d.x\\book.Xls", "C:\\d.x\\book_12.Xls"},
  };
  for (const Caso& c : casos) EXPECT_EQ(EvalWorkbook::NomeCopia(c.modelo, 12), c.copia);
}


// A workbook solver told to take the running application, whose office was killed before the
// solver started: every design fails naming the application, not the workbook, which is sound.
TEST(EvalWorkbook, AnApplicationThatCannotBeTakenIsBlamedInsteadOfTheWorkbook) {
  automation::Variant aplicacao = automation::CreateOleObject("Excel.Application");
  const std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
  ASSERT_FALSE(offices.empty());
  for (const testsupport::OfficeSeen& office : offices) ASSERT_EQ(::kill(office.pid, SIGKILL), 0);
  for (const testsupport::OfficeSeen& office : offices)
    for (int i = 0; i < 500 && ::kill(office.pid, 0) == 0; ++i) ::usleep(10000);
  TPlanilha p;
  TSetupItem item = p.plugin->Setup().GetItem(0);
  item.SetPropriedadeValor("UsarExcelAberto", TVetorStr{"Sim"});
  item.SetPropriedadeValor("ArquivoEntrada", TVetorStr{p.modelo});
  item.SetPropriedadeValor("Entrada", TVetorStr{"X1 > Entradas!B1"});
  item.SetPropriedadeValor("Saida", TVetorStr{"Y1 > Calculo!C2"});
  p.solver.IniciarSolver(item);
  for (int id = 1; id <= 2; ++id) {
    const TAnaliseSolucao& r = p.Executar(id, {2});
    EXPECT_TRUE(r.OcorreuErro);
    EXPECT_EQ(p.eventos, (std::vector<std::string>{"iniciada 0", "Erro ao capturar Excel", "erro 0"}));
  }
}
