// The classic wizard's script of its default problem drawn on the flowchart plug-in, as the main
// interface runs it: the wizard offers the tools the flowchart registered, OK gives the script,
// and its flowchart verbs sent to a freshly registered flowchart's "Entrada" draw the problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flowchart/contract/intFluxograma.h"
#include "tests/flowchart/plugin/FlowBoardCliente.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/wizards/support/TesteWizard.h"
#include "wizards/contracts/intWizard.h"

using testewizard::Clicar;
using testewizard::Modal;

namespace {

class GuideStandardFlowBoard : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(20, 20, 1000, 640);
    fluxograma = std::make_unique<TFluxogramaDll>(form.get(), 0, 0, 1000, 640);
    flowboardteste::PrepararComoMainDesk(F());
  }
  void TearDown() override {
    fluxograma.reset();
    FormularioTeste::TearDown();
  }
  TintFluxograma& F() { return *fluxograma->DllFluxograma; }

  // The wizard run as the new-project dialog runs it, with the flowchart's tools; OK at once,
  // after pCelula of table pTabela's first row is emptied when one is named.
  TCuboStr ScriptPadrao(const char* pTabela = nullptr, const char* pCelula = nullptr) {
    TWizardDll wizard("Wizard\\GuideStandard.dll");
    TintWizard& w = *wizard.DllWizard;
    w.Iniciar(form.get(), 250, 135, 500, 370);
    w.fOnGetTiposControle = [this] { return F().GetTiposControle("Entrada"); };
    w.PrepararWizard();
    if (pTabela) {
      TObject& editor = *testewizard::ObjetoPublicado(w, "EditorGuideStandard");
      static_cast<TGridSheetDll*>(testewizard::ObjetoPublicado(editor, pTabela))->DllGridSheet->SetCell(0, pCelula, "");
    }
    EXPECT_EQ(Modal(w, {[&] { Clicar(*w.ControleGeralAtual(), "OK"); }}), 1);
    return w.getScript();
  }

  std::unique_ptr<TFluxogramaDll> fluxograma;
};

std::vector<std::string> Celulas(const TVetorStr& v) { return {v.begin(), v.end()}; }
// A command as its rows' single elements, verb first.
std::vector<std::string> Celulas(const TMatrizStr& pComando) {
  std::vector<std::string> c;
  for (const TVetorStr& linha : pComando) c.push_back(linha.Length() ? linha[0] : "");
  return c;
}


// The script's verbs draw exactly its nodes (tool and place, in node order) and its links, and
// every property it sets reads back from the node it names. A tool cell emptied in the wizard
// leaves out its node with its links, without any box, and every other node, link and property
// is where the full problem has it. The full problem has every element the model check asks for;
// what the check still lists is the solver's own settings, left to the user.
TEST_F(GuideStandardFlowBoard, TheScriptDrawsTheClassicProblemAndAnEmptyToolCellLeavesOnlyItsNode) {
  using Nos = std::vector<std::vector<std::string>>;
  const Nos todos = {{"Disciplina", "450", "50"},       {"Otimizacao", "350", "50"},
                     {"SeekTheta", "250", "50"},        {"PlanLowDisc", "150", "50"},
                     {"VariavelComum", "75", "120"},    {"EvalAlgebra", "175", "120"},
                     {"AtributoPassagem", "275", "120"}, {"Objetivo", "375", "120"}};
  struct Caso {
    const char* tabela;
    const char* celula;
    int fora;                 // the node of todos left out, -1 for none
    Nos::size_type ligacoes;  // the links drawn
    const char* achado;       // what the model check then says is missing
  };
  const Caso casos[] = {
      {nullptr, nullptr, -1, 6, nullptr},
      {"tabModelo", "Processo", 1, 4, "Problema requer a definição do processo"},
      {"tabModelo", "Otimizador", 2, 4, "Problemas otimização requerem a definição do algoritmo de otimização"},
      {"tabModelo", "DOE", 3, 5, "Problema requer a definicao de um DOE"},
      {"tabObjetivo", "Solver", 5, 4, "Problema requer ao menos 1 solver"}};
  // The main interface runs these three itself.
  const std::set<std::string> daInterface = {"EditarModelo", "NovoProjeto", "FinalizarModelo"};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.celula ? caso.celula : "all cells");
    if (caso.fora >= 0) {  // a fresh flowchart for each case
      fluxograma = std::make_unique<TFluxogramaDll>(form.get(), 0, 0, 1000, 640);
      flowboardteste::PrepararComoMainDesk(F());
    }
    const TCuboStr script = ScriptPadrao(caso.tabela, caso.celula);
    std::vector<std::vector<std::string>> nos, ligacoes, propriedades;
    for (const TMatrizStr& comando : script) {
      const std::vector<std::string> c = Celulas(comando);
      if (c[0] == "AdicionarControle") nos.push_back({c.begin() + 1, c.end()});
      if (c[0] == "AdicionarLigacao") ligacoes.push_back({c.begin() + 1, c.end()});
      if (c[0] == "EditarPropriedade") propriedades.push_back({c.begin() + 1, c.end()});
      if (!daInterface.count(c[0])) F().ProcessaComando("Entrada", comando);
    }

    Nos esperados = todos;
    if (caso.fora >= 0) esperados.erase(esperados.begin() + caso.fora);
    Nos desenhados;  // [tool, x, y]
    const flowboardteste::Desenho desenho = flowboardteste::LerDesenho(F().ExportarFluxogramas());
    for (const std::vector<std::string>& no : desenho.nos) desenhados.push_back({no[2], no[0], no[1]});
    EXPECT_EQ(desenhados, esperados);
    EXPECT_EQ(desenhados, nos);
    EXPECT_EQ(desenho.ligacoes.size(), caso.ligacoes);
    EXPECT_EQ(desenho.ligacoes, ligacoes);

    // Each property lands on the node of the tool and place the full problem gives it.
    const TSetupGlobal dados = F().GetDadosControles("Entrada");
    ASSERT_EQ(dados.GetTotalItens(), static_cast<int>(esperados.size()));
    ASSERT_FALSE(propriedades.empty());
    for (const std::vector<std::string>& p : propriedades) {
      const int n = std::stoi(p[0]);
      ASSERT_LT(n, static_cast<int>(desenhados.size())) << "property " << p[1] << " of no drawn node";
      EXPECT_EQ(Celulas(dados.GetItem(n).GetPropriedadeValor(p[1])), std::vector<std::string>{p[2]}) << n << " " << p[1];
      const std::string& ferramenta = desenhados[n][0];
      if (p[1] == "Descricao" && p[2] == "X1") {
        EXPECT_EQ(ferramenta, "VariavelComum");
      } else if (p[1] == "Descricao" && p[2] == "Atributo F1") {
        EXPECT_EQ(ferramenta, "AtributoPassagem");
      } else if (p[1] == "Sinal") {
        EXPECT_EQ(ferramenta, "Objetivo");
      }
    }

    const TVetorStr achados = F().ProcessaComando("Entrada", TMatrizStr{{"GetErrosModelo"}});
    if (caso.fora < 0) {
      for (const std::string& a : achados) EXPECT_EQ(a.rfind("Problema requer", 0), std::string::npos) << a;
      testsupport::SaveScreen(*form, "FlowBoard", "classic-script");
    } else {
      EXPECT_NE(std::find(achados.begin(), achados.end(), caso.achado), achados.end());
    }
  }
}

}  // namespace
