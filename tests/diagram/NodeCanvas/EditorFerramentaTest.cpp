// The node editor off screen on a small study: two variables, two parameters and two attributes
// linked to a beam solver whose inputs are a length, a width and a load shown only with load. The
// diagram's answers (a node's number among its type's nodes, its type and group) come from a table
// of the nodes, as the owner answers them from its diagram.
#include <gtest/gtest.h>

#include <memory>

#include "diagram/NodeCanvas/clEditorFerramenta.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "tests/diagram/NodeCanvas/GradeAbasTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

using NodeCanvas::TEditorFerramenta;

namespace {

struct TNo {
  const char* tipo;
  const char* grupo;
  const char* descricao;
};
// Node 4 is the edited solver.
const TNo kNos[] = {{"VariavelComum", "Variavel", "a"},        {"VariavelComum", "Variavel", "b"},
                    {"Parametro", "Auxiliar", "p"},            {"Parametro", "Auxiliar", "peso"},
                    {"Viga", "Solver", "Viga"},                {"AtributoPassagem", "Atributo", "y"},
                    {"AtributoMonitorado", "Atributo", "m"}};
constexpr int kSolver = 4;

TSetupItem ItemSolver() {
  TSetupItem item;
  item.ID = "Viga";
  item.AdicionarPropriedade("Descricao", "Descrição", TVetorStr{"Viga"}, itTexto);
  item.AdicionarPropriedade("Modo", "Modo", TVetorStr{"Sem carga"}, itEscolha, TVetorStr{"Sem carga", "Com carga"});
  item.AdicionarPropriedade("Comprimento", "Comprimento", TVetorStr{""}, itEntradaObrigatoria);
  item.AdicionarPropriedade("Largura", "Largura", TVetorStr{""}, itEntradaOpcional);
  item.AdicionarPropriedade("Carga", "Carga", TVetorStr{"antiga"}, itEntradaCondicionada, TVetorStr{"Modo", "Com carga"});
  // A stored assignment of a link that is gone is dropped when the tab is stored again.
  item.AdicionarPropriedade("Entrada", "Entrada", TVetorStr{"X1 (a)>Comprimento", "K9 (velho)>Largura"}, itEntradas);
  item.AdicionarPropriedade("Saida", "Saida", TVetorStr{"M1 (m)>Tensão"}, itSaidas);
  item.AdicionarPropriedade("Tensao", "Tensão", TVetorStr{""}, itSaidaObrigatoria);
  return item;
}

TSetupGlobal Estudo() {
  TSetupGlobal dados;
  for (int n = 0; n < int(std::size(kNos)); ++n) {
    if (n == kSolver) {
      dados.AdicionarItem(ItemSolver());
      continue;
    }
    TSetupItem item;
    item.ID = kNos[n].tipo;
    item.AdicionarPropriedade("Descricao", "Descrição", TVetorStr{kNos[n].descricao}, itTexto);
    dados.AdicionarItem(item);
  }
  return dados;
}

TVetorLigacao Ligacoes() {
  TVetorLigacao ligacoes;
  for (auto [origem, destino] : {std::pair{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 5}, {4, 6}, {0, 5}}) {
    TLigacao l;
    l.Origem = origem;
    l.Destino = destino;
    ligacoes.Append(l);
  }
  return ligacoes;
}

class EditorTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 640, 420);
    testsupport::ShowForm(*form);
    editor = std::make_unique<TEditorFerramenta>(form.get(), 0, 0, 640, 420);
    editor->SetCorFundo(0xF5F5F5);
    editor->fOnGetIndexControle = [](int n) {
      int k = 0;
      for (int i = 0; i <= n; ++i) k += std::string(kNos[i].tipo) == kNos[n].tipo;
      return k;
    };
    editor->fOnStringNoVetor = [](int n, const TVetorStr& v) {
      for (const std::string& s : v)
        if (s == kNos[n].tipo || s == kNos[n].grupo) return true;
      return false;
    };
    editor->Mostrar();
    editor->Abrir(Estudo(), Ligacoes(), kSolver, TCuboStr());
    platform::Application->ProcessMessages();
  }
  void TearDown() override {
    editor.reset();
    form.reset();
    GuiTest::TearDown();
  }

  TArrayGlobalEdit& Caixas(const std::string& pAba) { return CaixasDaGrade(*editor->Grade(pAba)); }
  std::vector<std::string> Valor(const std::string& pID) { return Lista(editor->DadosProcesso.GetPropriedadeValor(pID)); }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TEditorFerramenta> editor;
};

}  // namespace

// The tabs, and a row per link of a variable, parameter or attribute: the second parameter linked
// in is "K2 (peso)"; the stored assignments choose the rows' values; a row is offered the inputs
// that no other row holds and whose condition holds.
TEST_F(EditorTeste, OpensTheNodesTabsWithARowPerLink) {
  ASSERT_EQ(editor->GetNumeroAbas(), 3);
  EXPECT_EQ(editor->GetAbaID(1), "Entrada");
  EXPECT_EQ(editor->GetAbaID(2), "Saida");
  EXPECT_EQ(editor->GetAbaAtualID(), "Processo");
  EXPECT_EQ(Lista(editor->GetPropriedade("Processo", "Descricao")), std::vector<std::string>{"Viga"});
  testsupport::SaveScreen(*editor->Janela(), "NodeCanvas", "editor-processo");

  EXPECT_EQ(Lista(editor->GetDescricao("Entrada")),
            (std::vector<std::string>{"X1 (a)", "X2 (b)", "K1 (p)", "K2 (peso)"}));
  EXPECT_EQ(Linhas(editor->GetValoresEditados("Entrada")),
            (std::vector<std::vector<std::string>>{{"Comprimento"}, {""}, {""}, {""}}));
  EXPECT_EQ(Lista(editor->GetDescricao("Saida")), (std::vector<std::string>{"Y1 (y)", "M1 (m)"}));
  EXPECT_EQ(Linhas(editor->GetValoresEditados("Saida")), (std::vector<std::vector<std::string>>{{""}, {"Tensão"}}));
  EXPECT_EQ(Lista(Caixas("Entrada").Caixa(0)->getOpcoes()), (std::vector<std::string>{"Largura", "Comprimento", ""}));
  EXPECT_EQ(Lista(Caixas("Entrada").Caixa(3)->getOpcoes()), (std::vector<std::string>{"Largura", ""}));

  editor->SelecionarAba("Entrada");
  platform::Application->ProcessMessages();
  testsupport::SaveScreen(*editor->Janela(), "NodeCanvas", "editor-entrada");
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// Storing "Entrada": each input gets the labels of the rows that choose it, or one empty line;
// the assignment list is rewritten from the rows; a conditioned input whose condition does not
// hold keeps its value. Once the condition holds, it is offered.
TEST_F(EditorTeste, StoringTheInputTabWritesTheInputsAndTheAssignments) {
  editor->SelecionarAba("Entrada");
  Caixas("Entrada").setValorTexto(0, "");
  Caixas("Entrada").setValorTexto(3, "Largura");
  editor->SelecionarAba("Processo");

  EXPECT_EQ(Valor("Comprimento"), std::vector<std::string>{""});
  EXPECT_EQ(Valor("Largura"), std::vector<std::string>{"K2 (peso)"});
  EXPECT_EQ(Valor("Carga"), std::vector<std::string>{"antiga"});
  EXPECT_EQ(Valor("Entrada"), (std::vector<std::string>{"X1 (a)>", "X2 (b)>", "K1 (p)>", "K2 (peso)>Largura"}));
  EXPECT_TRUE(CompararSetupItem(editor->DadosGlobais.Item[kSolver], editor->DadosProcesso));
  EXPECT_EQ(Lista(editor->GetPropriedade("Processo", "Largura")), std::vector<std::string>{"K2 (peso)"});

  editor->ModificarPropriedade("Processo", 1, TVetorStr{"Com carga"});
  editor->SelecionarAba("Entrada");
  EXPECT_EQ(Lista(Caixas("Entrada").Caixa(0)->getOpcoes()), (std::vector<std::string>{"Comprimento", "Carga", ""}));
  Caixas("Entrada").setValorTexto(0, "Carga");
  editor->FinalizarEdicao();
  EXPECT_EQ(Valor("Carga"), (std::vector<std::string>{"X1 (a)"}));
  EXPECT_EQ(Valor("Modo"), (std::vector<std::string>{"Com carga"}));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// Cancel gives back the values of the opening, also after the owner's pick list answered a
// special value that went into the edit; OK gives the edit.
TEST_F(EditorTeste, CancelGivesBackTheOpeningValuesAfterAPickListChangedOne) {
  editor->fOnEditarEspecial = [](const std::string& pID, const std::string&) {
    return pID == "Parametro" ? std::string("peso") : std::string();
  };
  // A grid asks for a special value; its answer becomes the value it shows.
  TintTraitPanel& processo = *editor->Grade("Processo");
  const std::string escolhido = processo.fOnEditarEspecial("Parametro", "Viga");
  EXPECT_EQ(escolhido, "peso");
  Caixas("Processo").setValorTexto(0, escolhido);
  editor->SelecionarAba("Saida");
  editor->SelecionarAba("Processo");
  EXPECT_EQ(Valor("Descricao"), std::vector<std::string>{"peso"});
  EXPECT_EQ(Lista(editor->DadosGlobais.GetPropriedadeValor(kSolver, "Descricao")), std::vector<std::string>{"peso"});

  const TSetupItem cancelado = editor->Resultado(false);
  EXPECT_TRUE(CompararSetupItem(cancelado, ItemSolver()));
  const TSetupItem aceito = editor->Resultado(true);
  EXPECT_EQ(Lista(aceito.GetPropriedadeValor("Descricao")), std::vector<std::string>{"peso"});
  EXPECT_EQ(Lista(aceito.GetPropriedadeValor("Saida")), (std::vector<std::string>{"Y1 (y)>", "M1 (m)>Tensão"}));
}

// Typing into a text of "Processo" (the equation of a formula solver) and leaving it with Escape
// or Enter, then OK: the output assignment made on "Saida" stays, in the assignment list and in
// the output property it feeds.
TEST_F(EditorTeste, LeavingATextWithEscapeOrEnterKeepsTheOutputAssignment) {
  for (const std::uint16_t tecla : {platform::VK_ESCAPE, platform::VK_RETURN}) {
    SCOPED_TRACE(tecla == platform::VK_ESCAPE ? "Escape" : "Enter");
    editor->Abrir(Estudo(), Ligacoes(), kSolver, TCuboStr());
    editor->SelecionarAba("Saida");
    editor->SelecionarAba("Processo");
    ASSERT_EQ(Valor("Tensao"), std::vector<std::string>{"M1 (m)"});
    Caixas("Processo").Caixa(0)->Focus();
    platform::Application->ProcessMessages();
    platform::SimulateText("2");
    platform::SimulateKeyPress(tecla);
    platform::Application->ProcessMessages();
    const TSetupItem aceito = editor->Resultado(true);
    EXPECT_EQ(Lista(aceito.GetPropriedadeValor("Descricao")), std::vector<std::string>{"2Viga"});  // the typing reached the text
    EXPECT_EQ(Lista(aceito.GetPropriedadeValor("Saida")), (std::vector<std::string>{"Y1 (y)>", "M1 (m)>Tensão"}));
    EXPECT_EQ(Lista(aceito.GetPropriedadeValor("Tensao")), std::vector<std::string>{"M1 (m)"});
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The rows follow the links: a node without an input list has no "Entrada" tab whatever its
// links; two links from one variable give two equal rows; a linked node without "Descricao"
// gives empty parentheses, without a warning.
TEST_F(EditorTeste, TheRowsFollowTheLinks) {
  struct Caso {
    const char* nome;
    int no;
    std::vector<std::pair<int, int>> ligacoes;
    bool semDescricao;
    std::vector<std::string> abas;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {"no input list", 5, {{0, 5}}, false, {"Processo"}, {}},
      {"one variable twice", kSolver, {{0, 4}, {0, 4}}, false, {"Processo", "Entrada", "Saida"}, {"X1 (a)", "X1 (a)"}},
      {"no description", kSolver, {{0, 4}}, true, {"Processo", "Entrada", "Saida"}, {"X1 ()"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TSetupGlobal dados = Estudo();
    if (caso.semDescricao) dados.Item[0].RemoverPropriedade("Descricao");
    TVetorLigacao ligacoes;
    for (auto [origem, destino] : caso.ligacoes) {
      TLigacao l;
      l.Origem = origem;
      l.Destino = destino;
      ligacoes.Append(l);
    }
    editor->Abrir(dados, ligacoes, caso.no, TCuboStr());
    std::vector<std::string> abas;
    for (int k = 0; k < editor->GetNumeroAbas(); ++k) abas.push_back(editor->GetAbaID(k));
    EXPECT_EQ(abas, caso.abas);
    if (!caso.linhas.empty()) {
      EXPECT_EQ(Lista(editor->GetDescricao("Entrada")), caso.linhas);
    }
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// A special property of a real tool gets its tab, served by the tool's library; leaving it
// stores the library's result as the property's value, and the end of the edit sends one script
// per special tab.
TEST_F(EditorTeste, ASpecialPropertysTabStoresTheLibrarysResult) {
  TBaseDLL ferramenta("Solver\\EvalNumOpen.dll");
  TSetupGlobal dados;
  dados.AdicionarItem(ferramenta.DllBase->Setup.Item[0]);
  dados.SetPropriedadeValor(0, "Verificar", TVetorStr{"antes"});
  int scripts = 0;
  editor->fOnExecutarScript = [&scripts](const TCuboStr&) { ++scripts; };
  editor->Abrir(dados, TVetorLigacao(), 0, ferramenta.DllBase->GetRegrasEdicaoEspecial());
  ASSERT_EQ(editor->GetNumeroAbas(), 4);
  EXPECT_EQ(editor->GetAbaID(3), "Verificar");
  ASSERT_NE(editor->Grade("Verificar"), nullptr);

  editor->SelecionarAba("Verificar");
  platform::Application->ProcessMessages();
  editor->SelecionarAba("Processo");
  EXPECT_EQ(Valor("Verificar"), std::vector<std::string>{"Verificar"});
  editor->FinalizarEdicao();
  EXPECT_EQ(scripts, 1);
  EXPECT_EQ(Lista(editor->Resultado(false).GetPropriedadeValor("Verificar")), std::vector<std::string>{"antes"});
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}
