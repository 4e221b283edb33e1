// GuideStandard loaded from the program folder through TWizardDll and run as the new-project
// dialog runs it: its registration, the four tables with their defaults, the choice lists taken
// from the tool types, the tables driven as the user drives them (typing, adding, removing and
// pasting rows), and the script that OK gives (none after Cancel).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bars/contracts/intBarraAbas.h"
#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "platform/Clipboard.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/wizards/support/TesteWizard.h"
#include "wizards/contracts/intWizard.h"

using testewizard::Clicar;
using testewizard::Linhas;
using testewizard::Modal;
using testewizard::ObjetoPublicado;
using Tabela = std::vector<std::vector<std::string>>;

namespace {

// Tool types as a project registers them: items with an ID and a group.
TSetupGlobal Tipos(const std::vector<std::pair<std::string, std::string>>& pItens) {
  TSetupGlobal tipos;
  for (const auto& [id, grupo] : pItens) {
    tipos.AdicionarItem(id);
    tipos.AdicionarPropriedade(id, "Grupo", "Grupo", TVetorStr{grupo}, itReadOnly);
  }
  return tipos;
}

std::vector<std::string> Textos(const TVetorStr& v) { return {v.begin(), v.end()}; }

class GuideStandard : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 700, 500);
    // The process's keyboard monitor, as the host makes it: the tables find it when they are made.
    monitor = new THookTeclado;
    monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
      static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
    };
  }
  void TearDown() override {
    wrapper.reset();
    delete monitor;
    FormularioTeste::TearDown();
  }
  // As the dialog runs it, on the dialog's place.
  void Abrir(const TSetupGlobal* pTipos = nullptr) {
    wrapper = std::make_unique<TWizardDll>("Wizard\\GuideStandard.dll");
    wizard = wrapper->DllWizard;
    wizard->Iniciar(form.get(), 100, 65, 500, 370);
    if (pTipos) wizard->fOnGetTiposControle = [t = *pTipos] { return t; };
    wizard->PrepararWizard();
  }
  TObject& Editor() { return *ObjetoPublicado(*wizard, "EditorGuideStandard"); }
  TintGridSheet& Tab(const char* pNome) { return *static_cast<TGridSheetDll*>(ObjetoPublicado(Editor(), pNome))->DllGridSheet; }
  TintBarraAbas& Barra() { return *static_cast<TBarraAbasDll*>(ObjetoPublicado(Editor(), "BarraAbas"))->DllBarraAbas; }
  TControleGeral& Janela() { return *wizard->ControleGeralAtual(); }
  // Shows the tab and puts the pointer over its table, where its keys act.
  platform::TControl& Mostrar(const char* pAba, const char* pTabela) {
    Barra().SelecionarAba(pAba);
    platform::Application->ProcessMessages();
    platform::TControl& janela = testewizard::JanelaTabela(Tab(pTabela));
    MoverPonteiro(janela, 40, janela.Height() - 10);
    return janela;
  }
  std::vector<std::vector<std::string>> Comandos() {
    std::vector<std::vector<std::string>> r;
    for (const TMatrizStr& c : wizard->getScript()) {
      r.emplace_back();
      for (const TVetorStr& linha : c) r.back().push_back(linha.Length() ? linha[0] : "");
    }
    return r;
  }

  THookTeclado* monitor = nullptr;
  std::unique_ptr<TWizardDll> wrapper;
  TintWizard* wizard = nullptr;
};

TEST_F(GuideStandard, RegistersTheClassicWizard) {
  TWizardDll w("Wizard\\GuideStandard.dll");
  ASSERT_EQ(w.DllWizard->Setup.GetTotalItens(), 1);
  const TSetupItem item = w.DllWizard->Setup.GetItem(0);
  EXPECT_EQ(item.ID, "GuideStandard");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Wizard");
  EXPECT_EQ(item.GetPropriedadeValorItem("Nome", 0), "Clássico");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "Clássico problema de otimização");
}

// Without tool types the choice columns offer nothing, yet the default rows hold their values.
TEST_F(GuideStandard, PreparesFourTablesWithTheirDefaults) {
  Abrir();
  EXPECT_EQ(Linhas(Tab("tabModelo")), (Tabela{{"Otimizacao", "SeekTheta", "PlanLowDisc"}}));
  EXPECT_EQ(Linhas(Tab("tabVariavel")), (Tabela{{"X1", "0", "1", "0.01"}}));
  EXPECT_EQ(Linhas(Tab("tabRestricao")), Tabela{});
  EXPECT_EQ(Linhas(Tab("tabObjetivo")), (Tabela{{"F1", "EvalAlgebra", "Minimizar"}}));
  for (const char* coluna : {"Processo", "Otimizador", "DOE"}) EXPECT_EQ(Tab("tabModelo").GetColunaOpcoes(coluna).Length(), 0) << coluna;
  EXPECT_EQ(Tab("tabObjetivo").GetColunaOpcoes("Solver").Length(), 0);
  EXPECT_EQ(Textos(Tab("tabRestricao").GetColunaOpcoes("Sinal")), (std::vector<std::string>{"Maior que", "Menor que", "Igual a"}));
  EXPECT_EQ(Textos(Tab("tabObjetivo").GetColunaOpcoes("Sinal")), (std::vector<std::string>{"Minimizar", "Maximizar"}));
}

// The tabs in order, "Disciplina" selected, and the gallery of the window as a project with the
// program's tools shows it.
TEST_F(GuideStandard, ShowsFourTabsWithDisciplinaFirst) {
  const TSetupGlobal tipos = Tipos({{"Disciplina", "Modelo"}, {"Otimizacao", "Modelo"}, {"Interpolacao", "Modelo"},
                                    {"SeekTheta", "Otimizador"}, {"SeekHybrid", "Otimizador"}, {"PlanLowDisc", "DOE"},
                                    {"PlanChance", "DOE"}, {"EvalAlgebra", "Solver"}, {"EvalWorkbook", "Solver"}});
  Abrir(&tipos);
  ASSERT_EQ(Barra().GetNumeroAbas(), 4);
  std::vector<std::string> abas;
  for (int i = 0; i < 4; ++i) abas.push_back(Barra().GetAbaID(i));
  EXPECT_EQ(abas, (std::vector<std::string>{"Disciplina", "Variavel", "Restricao", "Objetivo"}));
  EXPECT_EQ(Barra().GetAbaAtualID(), "Disciplina");

  wizard->Mostrar();
  for (const char* aba : {"Disciplina", "Variavel", "Objetivo"}) {
    Barra().SelecionarAba(aba);
    testsupport::SaveScreen(*Janela().getJanela(), "GuideStandard", aba);
  }
}

// Each registered tool of a group becomes a choice, in registration order; the group "Modelo"
// starts with the discipline, which is no process.
TEST_F(GuideStandard, ChoicesComeFromTheToolTypes) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> itens;
    std::vector<std::string> processos, otimizadores, planos, solvers;
  };
  const std::vector<Caso> casos = {
      {{{"M1", "Modelo"}, {"S1", "Solver"}, {"M2", "Modelo"}, {"O1", "Otimizador"}, {"M3", "Modelo"}, {"D1", "DOE"},
        {"S2", "Solver"}, {"D2", "DOE"}},
       {"M2", "M3"}, {"O1"}, {"D1", "D2"}, {"S1", "S2"}},
      {{{"M1", "Modelo"}, {"W", "Wizard"}}, {}, {}, {}, {}},
  };
  for (const Caso& c : casos) {
    const TSetupGlobal tipos = Tipos(c.itens);
    Abrir(&tipos);
    EXPECT_EQ(Textos(Tab("tabModelo").GetColunaOpcoes("Processo")), c.processos);
    EXPECT_EQ(Textos(Tab("tabModelo").GetColunaOpcoes("Otimizador")), c.otimizadores);
    EXPECT_EQ(Textos(Tab("tabModelo").GetColunaOpcoes("DOE")), c.planos);
    EXPECT_EQ(Textos(Tab("tabRestricao").GetColunaOpcoes("Solver")), c.solvers);
    EXPECT_EQ(Textos(Tab("tabObjetivo").GetColunaOpcoes("Solver")), c.solvers);
    wrapper.reset();
  }
}

// Insert adds the default row (unnumbered), Delete removes the selected row, Ctrl+V pastes a
// spreadsheet row over the selected one, and a click opens a cell for typing. The model table
// only edits: Insert, Delete and Ctrl+V leave its one row.
TEST_F(GuideStandard, TheUserTypesAddsRemovesAndPastesRows) {
  Abrir();
  wizard->Mostrar();
  TintGridSheet& variaveis = Tab("tabVariavel");
  platform::TControl& janela = Mostrar("Variavel", "tabVariavel");
  platform::SimulateKeyPress(platform::VK_INSERT);
  platform::SimulateKeyPress(platform::VK_INSERT);
  EXPECT_EQ(Linhas(variaveis), (Tabela(3, {"X1", "0", "1", "0.01"})));

  variaveis.setSelecionado(0);
  platform::SimulateKeyPress(platform::VK_DELETE);
  EXPECT_EQ(variaveis.getTotalItens(), 2);

  platform::Clipboard()->SetAsText("Comprimento\t-2\t3\t0.5\r\n");
  variaveis.setSelecionado(1);
  platform::SimulateKeyPress('V', platform::ssCtrl);
  EXPECT_EQ(Linhas(variaveis), (Tabela{{"X1", "0", "1", "0.01"}, {"Comprimento", "-2", "3", "0.5"}}));

  const platform::TRect celula = variaveis.GetCellScreenRect(0, 1);
  platform::SimulateClick(janela, (celula.Left + celula.Right) / 2, (celula.Top + celula.Bottom) / 2);
  ASSERT_TRUE(variaveis.getEditandoCampo());
  platform::SimulateKeyPress('A', platform::ssCtrl);  // the cell's text selected, then replaced
  platform::SimulateText("Largura");
  platform::SimulateKeyPress(platform::VK_RETURN);
  EXPECT_EQ(variaveis.GetCell(0, "Descricao"), "Largura");

  TintGridSheet& restricoes = Tab("tabRestricao");
  Mostrar("Restricao", "tabRestricao");
  platform::SimulateKeyPress(platform::VK_INSERT);
  EXPECT_EQ(Linhas(restricoes), (Tabela{{"R1", "EvalAlgebra", "Maior que", "0"}}));

  TintGridSheet& modelo = Tab("tabModelo");
  platform::TControl& janelaModelo = Mostrar("Disciplina", "tabModelo");
  modelo.setSelecionado(0);
  platform::SimulateKeyPress(platform::VK_INSERT);
  platform::SimulateKeyPress(platform::VK_DELETE);
  platform::SimulateKeyPress('V', platform::ssCtrl);
  EXPECT_EQ(Linhas(modelo), (Tabela{{"Otimizacao", "SeekTheta", "PlanLowDisc"}}));
  const platform::TRect plano = modelo.GetCellScreenRect(0, 3);
  platform::SimulateClick(janelaModelo, (plano.Left + plano.Right) / 2, (plano.Top + plano.Bottom) / 2);
  EXPECT_TRUE(modelo.getEditandoCampo());  // its cells still open for editing
  modelo.CancelarEdicaoCampo();
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// Inside the wizard's modal loop, as the new-project dialog runs it: "+" on the variables' item
// bar adds a second "X1", the first row's "Valor Mínimo" is typed and Return confirms it, which
// moves the editing to the next row and so retypes the edit box from inside its own key event.
// The value is kept and the wizard answers OK (Return presses its default button).
TEST_F(GuideStandard, ReturnAfterAddingARowKeepsTheValueTyped) {
  Abrir();
  TintGridSheet& variaveis = Tab("tabVariavel");
  platform::TWinControl* janela = nullptr;
  int passo = 0;
  auto depois = [&](int n) { return [&passo, n] { return passo == n; }; };
  const int resposta = Modal(
      *wizard,
      {[&] {
         janela = &dynamic_cast<platform::TWinControl&>(Mostrar("Variavel", "tabVariavel"));
         passo = 1;
       },
       {depois(1),
        [&] {
          // The item bar is the table's one window child at its top; "+" is its first tool.
          for (int i = 0; i < janela->ControlCount(); ++i)
            if (auto* barra = dynamic_cast<platform::TWinControl*>(janela->Controls(i)); barra && barra->Visible())
              platform::SimulateClick(*barra, barra->Height() / 2, barra->Height() / 2);
          passo = 2;
        }},
       {[&] { return passo == 2 && variaveis.getTotalItens() == 2; },
        [&] {
          const platform::TRect celula = variaveis.GetCellScreenRect(0, 2);
          platform::SimulateClick(*janela, (celula.Left + celula.Right) / 2, (celula.Top + celula.Bottom) / 2);
          passo = 3;
        }},
       {[&] { return passo == 3 && variaveis.getEditandoCampo(); },
        [&] {
          platform::SimulateKeyPress('A', platform::ssCtrl);
          platform::SimulateText("-2");
          platform::SimulateKeyPress(platform::VK_RETURN);
          passo = 4;
        }},
       {depois(4), [&] {
          if (testewizard::BotaoVisivel(*Janela().getJanela(), "OK")) Clicar(Janela(), "OK");
        }}});
  EXPECT_EQ(resposta, 1);
  EXPECT_EQ(Linhas(variaveis), (Tabela{{"X1", "-2", "1", "0.01"}, {"X1", "0", "1", "0.01"}}));
}

// OK turns the tables into the script; Cancel leaves none and answers 2.
TEST_F(GuideStandard, OkGivesTheScriptAndCancelNone) {
  Abrir();
  EXPECT_EQ(Modal(*wizard, {[&] { Clicar(Janela(), "Cancelar"); }}), 2);
  EXPECT_EQ(wizard->getScript().Length(), 0);

  EXPECT_EQ(Modal(*wizard, {[&] { Clicar(Janela(), "OK"); }}), 1);
  const auto comandos = Comandos();
  ASSERT_EQ(comandos.size(), 27u);
  EXPECT_EQ(comandos[3], (std::vector<std::string>{"AdicionarControle", "Disciplina", "450", "50"}));
  EXPECT_EQ(comandos[24], (std::vector<std::string>{"AdicionarLigacao", "4", "5", "2", "4"}));
}

// A table left empty gives a script without its nodes: no objective, no solver, attribute or
// objective node and no link to them.
TEST_F(GuideStandard, AnEmptyTableLeavesItsNodesOut) {
  Abrir();
  Tab("tabObjetivo").RemoverItens();
  EXPECT_EQ(Modal(*wizard, {[&] { Clicar(Janela(), "OK"); }}), 1);
  const auto comandos = Comandos();
  EXPECT_EQ(comandos.size(), 27u - 9 - 1);
  for (const auto& c : comandos) EXPECT_NE(c, (std::vector<std::string>{"AdicionarControle", "Objetivo", "375", "120"}));
}

// OK while a cell is still being typed in: the typed text is in the table and in the script, as
// after Return; Cancel leaves no script whatever was typed.
TEST_F(GuideStandard, OkWhileACellIsBeingTypedKeepsTheText) {
  Abrir();
  TintGridSheet& variaveis = Tab("tabVariavel");
  for (const char* botao : {"OK", "Cancelar"}) {
    SCOPED_TRACE(botao);
    const int resposta = Modal(*wizard, {[&] {
                                 platform::TControl& janela = Mostrar("Variavel", "tabVariavel");
                                 const platform::TRect celula = variaveis.GetCellScreenRect(0, 1);
                                 platform::SimulateClick(janela, (celula.Left + celula.Right) / 2,
                                                         (celula.Top + celula.Bottom) / 2);
                                 ASSERT_TRUE(variaveis.getEditandoCampo());
                                 platform::SimulateKeyPress('A', platform::ssCtrl);
                                 platform::SimulateText("Largura");
                                 Clicar(Janela(), botao);
                               }});
    EXPECT_EQ(resposta, std::string(botao) == "OK" ? 1 : 2);
    bool noScript = false;
    for (const TMatrizStr& comando : wizard->getScript())
      for (const TVetorStr& linha : comando) noScript = noScript || (linha.Length() > 0 && linha[0] == "Largura");
    EXPECT_EQ(noScript, std::string(botao) == "OK");
  }
  EXPECT_EQ(variaveis.GetCell(0, "Descricao"), "Largura");
}

}  // namespace
