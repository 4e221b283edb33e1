// The classic wizard's script of its default problem drawn on the flowchart plug-in, as the main
// interface runs it: the wizard offers the tools the flowchart registered, OK gives the script,
// and its flowchart verbs sent to a freshly registered flowchart's "Entrada" draw the problem.
#include <gtest/gtest.h>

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

  // The wizard run as the new-project dialog runs it, with the flowchart's tools; OK at once.
  TCuboStr ScriptPadrao() {
    TWizardDll wizard("Wizard\\GuideStandard.dll");
    TintWizard& w = *wizard.DllWizard;
    w.Iniciar(form.get(), 250, 135, 500, 370);
    w.fOnGetTiposControle = [this] { return F().GetTiposControle("Entrada"); };
    w.PrepararWizard();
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
// every property it sets reads back. The drawn problem has every element the model check asks
// for; what the check still lists is the solver's own settings, left to the user.
TEST_F(GuideStandardFlowBoard, TheDefaultScriptDrawsTheClassicProblem) {
  const TCuboStr script = ScriptPadrao();
  ASSERT_EQ(script.Length(), 27);
  // The main interface runs these three itself.
  const std::set<std::string> daInterface = {"EditarModelo", "NovoProjeto", "FinalizarModelo"};
  std::vector<std::vector<std::string>> nos, ligacoes, propriedades;
  for (const TMatrizStr& comando : script) {
    const std::vector<std::string> c = Celulas(comando);
    if (c[0] == "AdicionarControle") nos.push_back({c.begin() + 1, c.end()});
    if (c[0] == "AdicionarLigacao") ligacoes.push_back({c.begin() + 1, c.end()});
    if (c[0] == "EditarPropriedade") propriedades.push_back({c.begin() + 1, c.end()});
    if (!daInterface.count(c[0])) F().ProcessaComando("Entrada", comando);
  }

  std::vector<std::vector<std::string>> desenhados;  // [tool, x, y]
  const flowboardteste::Desenho desenho = flowboardteste::LerDesenho(F().ExportarFluxogramas());
  for (const std::vector<std::string>& no : desenho.nos) desenhados.push_back({no[2], no[0], no[1]});
  EXPECT_EQ(desenhados, (std::vector<std::vector<std::string>>{{"Disciplina", "450", "50"},
                                                                 {"Otimizacao", "350", "50"},
                                                                 {"SeekTheta", "250", "50"},
                                                                 {"PlanLowDisc", "150", "50"},
                                                                 {"VariavelComum", "75", "120"},
                                                                 {"EvalAlgebra", "175", "120"},
                                                                 {"AtributoPassagem", "275", "120"},
                                                                 {"Objetivo", "375", "120"}}));
  EXPECT_EQ(desenhados, nos);
  EXPECT_EQ(desenho.ligacoes.size(), 6u);
  EXPECT_EQ(desenho.ligacoes, ligacoes);

  const TSetupGlobal dados = F().GetDadosControles("Entrada");
  ASSERT_EQ(dados.GetTotalItens(), 8);
  ASSERT_FALSE(propriedades.empty());
  for (const std::vector<std::string>& p : propriedades)
    EXPECT_EQ(Celulas(dados.GetItem(std::stoi(p[0])).GetPropriedadeValor(p[1])), std::vector<std::string>{p[2]})
        << p[0] << " " << p[1];

  const TVetorStr achados = F().ProcessaComando("Entrada", TMatrizStr{{"GetErrosModelo"}});
  for (const std::string& a : achados) EXPECT_EQ(a.rfind("Problema requer", 0), std::string::npos) << a;
  testsupport::SaveScreen(*form, "FlowBoard", "classic-script");
}

}  // namespace
