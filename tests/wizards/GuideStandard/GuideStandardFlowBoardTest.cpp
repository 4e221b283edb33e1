// The classic wizard's script of its default problem drawn on the flowchart plug-in, as the main
// interface runs it: the wizard offers the tools the flowchart registered, OK gives the script,
// and its flowchart verbs sent to a freshly registered flowchart's "Entrada" draw the problem.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flowchart/contract/intFluxograma.h"
#include "tests/flowchart/plugin/FlowBoardMainDesk.h"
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

// The drawing as the tab's block holds it: after the opening tag, the node count and seven lines
// a node (x, y, tool, width, height, level, label), then the link count and four lines a link
// (origin, destination, out port, in port).
struct Desenho {
  std::vector<std::vector<std::string>> nos;  // [tool, x, y]
  std::vector<std::vector<std::string>> ligacoes;
};
Desenho LerDesenho(const TVetorStr& pBloco) {
  Desenho d;
  int k = 1;
  auto linha = [&] { return k < pBloco.Length() ? pBloco[k++] : std::string(); };
  for (int n = std::stoi(linha()); n > 0; --n) {
    const std::string x = linha(), y = linha(), ferramenta = linha();
    for (int resto = 0; resto < 4; ++resto) linha();
    d.nos.push_back({ferramenta, x, y});
  }
  for (int n = std::stoi(linha()); n > 0; --n) {
    std::vector<std::string> l;
    for (int i = 0; i < 4; ++i) l.push_back(linha());
    d.ligacoes.push_back(l);
  }
  return d;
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

  const Desenho desenho = LerDesenho(F().ExportarFluxogramas());
  EXPECT_EQ(desenho.nos, (std::vector<std::vector<std::string>>{{"Disciplina", "450", "50"},
                                                                 {"Otimizacao", "350", "50"},
                                                                 {"SeekTheta", "250", "50"},
                                                                 {"PlanLowDisc", "150", "50"},
                                                                 {"VariavelComum", "75", "120"},
                                                                 {"EvalAlgebra", "175", "120"},
                                                                 {"AtributoPassagem", "275", "120"},
                                                                 {"Objetivo", "375", "120"}}));
  EXPECT_EQ(desenho.nos, nos);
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
