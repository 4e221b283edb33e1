// The flowchart plug-in through TintFluxograma: one tab "Entrada", its project text block read
// back (tag letters in any case), the verbs, an unknown tab ID (the tab strip's box and the
// neutral answer), and the tab set after RemoverAbas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flowchart/contract/intFluxograma.h"
#include "platform/Forms.h"
#include "tests/flowchart/plugin/FlowBoardCliente.h"
#include "platform/Paths.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

namespace {

std::vector<std::string> Linhas(const TVetorStr& v) {
  std::vector<std::string> r;
  for (int i = 0; i < v.Length(); ++i) r.push_back(v[i]);
  return r;
}

class FlowBoardPlugin : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1000, 640);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
    dll = std::make_unique<TFluxogramaDll>(form.get(), 0, 0, 1000, 640);
    F().fOnExistemErrors = [this](bool pValor) { existemErrors.push_back(pValor); };
    F().Preparar();
    F().AdicionarAba("Entrada", "Fluxograma de Entrada");
  }
  void TearDown() override {
    dll.reset();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  TintFluxograma& F() { return *dll->DllFluxograma; }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TFluxogramaDll> dll;
  std::vector<bool> existemErrors;
};

TEST_F(FlowBoardPlugin, TheEntradaBlockIsWrittenAndReadBack) {
  const std::vector<std::string> bloco = Linhas(F().ExportarFluxogramas());
  ASSERT_GE(bloco.size(), 2u);
  EXPECT_EQ(bloco.front(), "<Fluxograma = Entrada>");
  EXPECT_EQ(bloco.back(), "</Fluxograma = Entrada>");
  EXPECT_EQ(Linhas(F().ProcessaComando("Entrada", TMatrizStr{{"IsModeloVazio"}})), std::vector<std::string>{"True"});

  // The tag's letters in another case still name the tab.
  TVetorStr minusculo = F().ExportarFluxogramas();
  minusculo[0] = "<fluxograma = Entrada>";
  F().LimparAba("Entrada");
  // This tab has no tools registered, whose counts the check would ask for.
  F().DesativarChecagemErro();
  F().ImportarFluxograma(minusculo);
  EXPECT_EQ(Linhas(F().ExportarFluxogramas()), bloco);
}

TEST_F(FlowBoardPlugin, AnUnknownTabShowsTheTabStripsBoxAndAnswersNeutrally) {
  testsupport::Alerts().Clear();
  for (int i = 0; i < 4; ++i) testsupport::Alerts().Expect();
  EXPECT_FALSE(F().VerificarFluxograma("Nada"));
  EXPECT_EQ(existemErrors, std::vector<bool>{false});
  EXPECT_EQ(F().GetNumberAcoesDesfazer("Nada"), 0);
  EXPECT_EQ(F().ProcessaComando("Nada", TMatrizStr{{"IsModeloVazio"}}).Length(), 0);
  // A blank before ">" is part of the ID, which then names no tab.
  F().ImportarFluxograma(TVetorStr{"<Fluxograma = Entrada >", "x", "</Fluxograma = Entrada >"});
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 4u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: Nada");
  EXPECT_EQ(testsupport::Alerts().Shown()[3].text, "Erro de Programação: Entrada ");
  testsupport::Alerts().Clear();
  testsupport::SaveScreen(*form, "FlowBoard", "empty-tab");
}

// The tab strip outlives RemoverAbas: later calls find no tab, and a tab can be added again.
TEST_F(FlowBoardPlugin, AfterRemovingTheTabsATabCanBeAddedAgain) {
  F().RemoverAbas();
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  EXPECT_EQ(F().ExportarFluxogramas().Length(), 0);
  EXPECT_EQ(F().GetNumberAcoesDesfazer("Entrada"), 0);
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
  testsupport::Alerts().Clear();
  F().AdicionarAba("Entrada", "Fluxograma de Entrada");
  F().Novo("Entrada");
  EXPECT_EQ(F().GetNumberAcoesDesfazer("Entrada"), 1);
  EXPECT_EQ(Linhas(F().ExportarFluxogramas()).front(), "<Fluxograma = Entrada>");
}

}  // namespace

namespace {

// Registration with the main interface's folders and link rows, on a tab set without tabs.
class FlowBoardRegistro : public FlowBoardPlugin {
 protected:
  void SetUp() override {
    FlowBoardPlugin::SetUp();
    F().RemoverAbas();
  }
};

TEST_F(FlowBoardRegistro, EveryToolOfTheAddInFoldersIsRegistered) {
  TintFluxograma& f = F();
  std::vector<std::string> log;
  std::vector<std::pair<int, int>> progresso;
  // Handlers reach the tab set through Preparar.
  f.fOnLogarAcao = [&](std::string m) { log.push_back(m); };
  f.fOnLendoAdmin = [&](int i, int t) { progresso.emplace_back(i, t); };
  flowboardteste::PrepararComoMainDesk(f);
  // One "Lendo DLL: " line per library and no other line: every tool library ships the icons its
  // rows name, so no row is skipped.
  const auto lendo = std::count_if(log.begin(), log.end(), [](const std::string& m) { return m.rfind("Lendo DLL: ", 0) == 0; });
  for (const std::string& m : log) EXPECT_EQ(m.rfind("Lendo DLL: ", 0), 0u) << m;
  ASSERT_FALSE(progresso.empty());
  EXPECT_EQ(progresso.front().first, 0);
  EXPECT_EQ(static_cast<int>(progresso.size()), progresso.front().second);
  EXPECT_EQ(static_cast<std::size_t>(lendo), progresso.size());

  const TSetupGlobal tipos = f.GetTiposControle("Entrada");
  std::vector<std::string> ids;
  for (int i = 0; i < tipos.GetTotalItens(); ++i) ids.push_back(tipos.GetID(i));
  for (const char* id : {"Disciplina", "VariavelComum", "VariavelRelativa", "Objetivo", "Restricao", "EvalAlgebra",
                         "AtributoPassagem"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  testsupport::SaveScreen(*form, "FlowBoard", "registered");
}

// The common variable as registered: a 25 x 25 node labelled "Variavel Comum" at position 1, with
// one port, on its right, that sends (to relative variables, and more than one link) and takes
// nothing.
TEST_F(FlowBoardRegistro, ACommonVariableSendsFromItsRightPortOnly) {
  flowboardteste::PrepararComoMainDesk(F());
  auto comando = [this](std::initializer_list<std::string> c) {
    TMatrizStr m;
    for (const std::string& linha : c) m.Append(TVetorStr{linha});
    F().ProcessaComando("Entrada", m);
  };
  // Nodes 0 and 3 common, 1 and 2 relative.
  for (const char* tipo : {"VariavelComum", "VariavelRelativa", "VariavelRelativa", "VariavelComum"})
    comando({"AdicionarControle", tipo, "100", "100"});
  const flowboardteste::Desenho vazio = flowboardteste::LerDesenho(F().ExportarFluxogramas());
  ASSERT_EQ(vazio.nos.size(), 4u);
  EXPECT_EQ(vazio.nos[0], (std::vector<std::string>{"100", "100", "VariavelComum", "25", "25", "1", "Variavel Comum"}));

  struct Caso {
    std::vector<std::string> ligacao;  // origin, destination, out port, in port
    bool aceita;
  };
  const std::vector<Caso> casos = {
      {{"0", "1", "2", "4"}, true},   // right port to a relative variable
      {{"0", "2", "2", "4"}, true},   // the right port sends more than one link
      {{"0", "1", "4", "4"}, false},  // the left side sends nothing
      {{"1", "0", "2", "4"}, false},  // nor takes anything
      {{"3", "0", "2", "4"}, false},  // not even from another common variable
  };
  std::vector<std::vector<std::string>> esperadas;
  for (const Caso& c : casos) {
    comando({"AdicionarLigacao", c.ligacao[0], c.ligacao[1], c.ligacao[2], c.ligacao[3]});
    if (c.aceita) esperadas.push_back(c.ligacao);
    EXPECT_EQ(flowboardteste::LerDesenho(F().ExportarFluxogramas()).ligacoes, esperadas)
        << c.ligacao[0] << "->" << c.ligacao[1] << " " << c.ligacao[2] << "/" << c.ligacao[3];
  }
}

// Rows that cannot be used are skipped, one report line each; the library's other rows and tools
// register: a tool whose width is no number is left out, one without its icon or with a label
// position that is no number is there without it.
TEST_F(FlowBoardRegistro, UnusableRowsAreSkippedAndReported) {
  std::vector<std::string> log;
  F().fOnLogarAcao = [&](std::string m) { log.push_back(m); };
  F().Preparar();
  F().ConstruirFluxograma(TVetorStr{"Testes/LinhasRuins"}, TMatrizStr());
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Lendo DLL: LinhasRuins.dll",
                     "Linha ignorada: Largura2x AdicionarFerramenta (largura ou altura não inteira)",
                     "Linha ignorada: SemIcone AdicionarIcone (ícone icoQueNaoExiste não encontrado)",
                     "Linha ignorada: RotuloMeio ConfigurarTipoLabel (posição não inteira)",
                 }));
  const TSetupGlobal tipos = F().GetTiposControle("Entrada");
  std::vector<std::string> ids;
  for (int i = 0; i < tipos.GetTotalItens(); ++i) ids.push_back(tipos.GetID(i));
  EXPECT_EQ(ids, (std::vector<std::string>{"SemIcone", "RotuloMeio", "Correta"}));
  F().ProcessaComando("Entrada", TMatrizStr{{"AdicionarControle"}, {"Correta"}, {"100"}, {"100"}});
  const flowboardteste::Desenho desenho = flowboardteste::LerDesenho(F().ExportarFluxogramas());
  ASSERT_EQ(desenho.nos.size(), 1u);
  EXPECT_EQ(desenho.nos[0], (std::vector<std::string>{"100", "100", "Correta", "25", "25", "1", "Correta"}));
}

// A tool library missing from the program folder takes its tools away. Registration leaves out
// the other libraries' link rules that name them, each a log line, without a box; a flowchart
// holding nodes of those tools opens without them after one box naming each tool with its number
// of nodes; and the checks after it, which name such tools too, show nothing.
TEST_F(FlowBoardRegistro, AToolLibraryMissingFromTheProgramFolderIsToldOnce) {
  auto comando = [this](std::initializer_list<std::string> c) {
    TMatrizStr m;
    for (const std::string& linha : c) m.Append(TVetorStr{linha});
    F().ProcessaComando("Entrada", m);
  };
  // Drawn with every library there: the model, two common variables and a formula solver they feed.
  flowboardteste::PrepararComoMainDesk(F());
  comando({"AdicionarControle", "Disciplina", "300", "60"});
  comando({"AdicionarControle", "VariavelComum", "60", "160"});
  comando({"AdicionarControle", "VariavelComum", "60", "260"});
  comando({"AdicionarControle", "EvalAlgebra", "220", "200"});
  comando({"AdicionarLigacao", "1", "3", "2", "4"});
  comando({"AdicionarLigacao", "2", "3", "2", "4"});
  const TVetorStr bloco = F().ExportarFluxogramas();
  ASSERT_EQ(flowboardteste::LerDesenho(bloco).ligacoes.size(), 2u);

  const struct {
    const char* biblioteca;
    const char* aviso;  // the tools named by the box
    std::size_t nos;    // the nodes that stay
  } casos[] = {
      {"Basico/Variaveis.dll", "VariavelComum (2 nós)", 2},
      {"Solver/EvalFormula.dll", "EvalAlgebra (1 nó)", 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.biblioteca);
    F().RemoverAbas();
    const testsupport::ProgramFolderWithout pasta({c.biblioteca});
    std::vector<std::string> log;
    F().fOnLogarAcao = [&](std::string m) { log.push_back(m); };
    testsupport::Alerts().Clear();
    flowboardteste::PrepararComoMainDesk(F());
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    const std::string ferramenta = std::string(c.aviso).substr(0, std::string(c.aviso).find(' '));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& m) {
      return m.starts_with("Ligação ignorada: ") && m.ends_with("(ferramenta não registrada: " + ferramenta + ")");
    }));

    testsupport::Alerts().Expect();
    F().ImportarFluxograma(bloco);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Ferramentas não instaladas");
    EXPECT_NE(testsupport::Alerts().Shown()[0].text.find(std::string("instaladas: ") + c.aviso + ". "), std::string::npos)
        << testsupport::Alerts().Shown()[0].text;
    EXPECT_EQ(flowboardteste::LerDesenho(F().ExportarFluxogramas()).nos.size(), c.nos);
    testsupport::Alerts().Clear();
    F().VerificarFluxograma("Entrada");
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  }
  F().fOnLogarAcao = nullptr;
}

// Registration reports its progress once per library, after naming it: the tools read from the
// libraries before it, and the number of libraries.
TEST_F(FlowBoardRegistro, ProgressCountsTheToolsReadBeforeEachLibrary) {
  std::vector<std::string> eventos;
  F().fOnLogarAcao = [&](std::string m) { eventos.push_back(m); };
  F().fOnLendoAdmin = [&](int i, int t) { eventos.push_back(std::to_string(i) + " de " + std::to_string(t)); };
  F().Preparar();
  F().ConstruirFluxograma(TVetorStr{"Testes/Itens2", "Testes/Itens0", "Testes/Itens5"}, TMatrizStr());
  EXPECT_EQ(eventos, (std::vector<std::string>{"Lendo DLL: Itens2.dll", "0 de 3", "Lendo DLL: Itens0.dll", "2 de 3",
                                               "Lendo DLL: Itens5.dll", "2 de 3"}));
  EXPECT_EQ(F().GetTiposControle("Entrada").GetTotalItens(), 7);
}

}  // namespace

namespace {

// A ".dll" that is no plug-in and a subfolder's library: the loader's message shows once, the
// file is reported and skipped, and the other library's tool is registered.
TEST_F(FlowBoardRegistro, ALibraryThatIsNoPlugInIsReportedAndSkipped) {
  namespace fs = std::filesystem;
  testsupport::ScratchFolder pasta;
  const fs::path dist = testsupport::DistFolder();
  const fs::path programa = pasta.Path();
  // Libraries load only from inside the program folder, so the tab's plug-ins are copied.
  fs::create_directory_symlink(dist / "lib", programa / "lib");
  for (const char* nome : {"Objetos", "DLLs"}) fs::copy(dist / nome, programa / nome, fs::copy_options::recursive);
  fs::create_directories(programa / "Basico" / "Sub");
  fs::copy_file(dist / "Basico" / "Disciplina.dll", programa / "Basico" / "Sub" / "Disciplina.DLL");
  pasta.Write("Basico/Falsa.dll", "no library");
  pasta.Write("Basico/notas.txt", "not read");

  std::vector<std::string> log;
  F().fOnLogarAcao = [&](std::string m) { log.push_back(m); };
  F().Preparar();
  platform::SetProgramFolder(pasta.Path());
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  F().ConstruirFluxograma(TVetorStr{"Basico", "NaoExiste"}, TMatrizStr());
  platform::SetProgramFolder(dist.string());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("Falsa.dll não foi lida corretamente"), std::string::npos);
  testsupport::Alerts().Clear();

  EXPECT_EQ(std::count(log.begin(), log.end(), "Lendo DLL: Falsa.dll"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Lendo DLL: Disciplina.DLL"), 1);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& m) { return m.rfind("Biblioteca ignorada: Falsa.dll", 0) == 0; }));
  const TSetupGlobal tipos = F().GetTiposControle("Entrada");
  ASSERT_EQ(tipos.GetTotalItens(), 1);
  EXPECT_EQ(tipos.GetID(0), "Disciplina");
}

}  // namespace
