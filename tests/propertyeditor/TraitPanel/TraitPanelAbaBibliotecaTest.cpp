// The special tab of the property grid: the OrcaFlex stub's own editor opened in the panel from
// the tool's "FolderDLL" and "NomeDLL", its colours, the focus, a path that leaves the program
// folder, and a library whose operations throw.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/hostcore/PluginHost.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "propertyeditor/TraitPanel/clAbaBiblioteca.h"
#include "solvers/base/clJanelaTeste.h"
#include "tests/propertyeditor/TraitPanel/TraitPanelTeste.h"

using namespace platform;

namespace {

class TraitPanelEspecial : public TraitPanelTeste {
 protected:
  // The client's order: events, Preparar, Editando off, the special tab for "DllExterna".
  TintTraitPanel& AbrirEspecial(const TSetupGlobal& dados) {
    TintTraitPanel& p = Carregar();
    p.Preparar();
    p.setEditando(false);
    p.AdicionarAbaEspecial("DllExterna", 0, dados.GetPropriedadeIndex(dados.Item[0].ID, "DllExterna"), dados);
    Application->ProcessMessages();
    return p;
  }
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Solver\\EvalNumFree.dll", {});
};

}  // namespace

TEST_F(TraitPanelEspecial, OpensTheToolsOwnEditorInThePanelAndPassesItsColours) {
  TSetupGlobal dados = plugin->Setup();
  dados.SetPropriedadeValor(0, "DllInterna", TVetorStr{"Não"});
  ASSERT_EQ(dados.GetPropriedadeValorItem(0, "FolderDLL", 0), "Solver");
  TintTraitPanel& p = AbrirEspecial(dados);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());

  TraitPanel::TGridEspecial* aba = Painel().Especial();
  ASSERT_NE(aba, nullptr);
  EXPECT_EQ(TraitPanel::TGridEspecial::CaminhoDll(0, dados), ProgramFolder() + "Solver\\EvalNumFree.dll");
  ASSERT_NE(aba->Editor(), nullptr);
  auto* janela = dynamic_cast<TJanelaTeste*>(aba->Editor()->ControleAtual());
  ASSERT_NE(janela, nullptr);
  EXPECT_TRUE(janela->Showing());
  // The editor fills the tab, which fills the panel.
  EXPECT_EQ(janela->Largura(), aba->LarguraUtil());
  EXPECT_EQ(janela->Altura(), aba->AlturaUtil());
  EXPECT_GT(janela->Largura(), 400);

  const TColor cor = 0x00E0F0E0;
  p.setCorFundo(cor);
  EXPECT_EQ(janela->CorFundo(), cor);
  EXPECT_EQ(janela->CorBordaSuperior(), cor);
  EXPECT_EQ(janela->CorBordaInferior(), cor);

  // Common-tab operations do nothing on a special tab; a second tab is not opened.
  p.AdicionarAbaComum("Geral", "");
  EXPECT_EQ(Painel().Comum(), nullptr);
  EXPECT_EQ(p.GetValoresEditados().Length(), 0);
  EXPECT_EQ(p.GetPropriedade(0).Length(), 0);
  p.UpdateAbaEspecial(0, 0, dados);
  EXPECT_EQ(p.GetResultadoScript("Verificar").Length(), 0);
  EXPECT_EQ(Lista(p.GetResultadoAbaEspecial("Verificar")), std::vector<std::string>{"Verificar"});
  EXPECT_TRUE(std::find(eventos.begin(), eventos.end(), "modificada DllExterna ") == eventos.end());
  testsupport::SaveScreen(*form, "TraitPanel", "special");
}

// The editor takes the focus at the first Tab from the control before the panel.
TEST_F(TraitPanelEspecial, TheEditorTakesTheFocusOnTheFirstTab) {
  TEdit antes(form.get());
  antes.SetParent(form.get());
  antes.SetBounds(10, 395, 100, 20);
  AbrirEspecial(plugin->Setup());
  antes.SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(antes.Focused());
  SimulateKeyPress(VK_TAB);
  Application->ProcessMessages();
  TWinControl* foco = Screen->ActiveControl();
  ASSERT_NE(foco, nullptr);
  auto* janela = dynamic_cast<TJanelaTeste*>(Painel().Especial()->Editor()->ControleAtual());
  bool dentro = false;
  for (TWinControl* c = foco; c && !dentro; c = c->Parent()) dentro = c == janela->Janela();
  EXPECT_TRUE(dentro);
}

// ".." as the folder leaves the program folder: the loader says so, nothing is loaded, and the
// tab answers empty.
TEST_F(TraitPanelEspecial, AFolderLeavingTheProgramFolderLoadsNothing) {
  TSetupGlobal dados = plugin->Setup();
  dados.SetPropriedadeValor(0, "FolderDLL", TVetorStr{".."});
  testsupport::Alerts().Expect();
  TintTraitPanel& p = AbrirEspecial(dados);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  const std::string texto = testsupport::Alerts().Shown()[0].text;
  EXPECT_NE(texto.find("EvalNumFree.dll"), std::string::npos) << texto;
  EXPECT_NE(texto.find(" não foi lida corretamente"), std::string::npos) << texto;
  EXPECT_EQ(Painel().Especial()->Editor(), nullptr);
  EXPECT_EQ(p.GetResultadoAbaEspecial("Verificar").Length(), 0);
  p.UpdateAbaEspecial(0, 0, dados);
  p.setCorFundo(clWhite);
  p.Posiciona(10, 10, 300, 200);
}

// A library that throws from the special tab's calls: each failure is shown, the call answers
// empty, and nothing reaches the panel's client. A failed editor releases the library at once.
TEST_F(TraitPanelEspecial, FailuresInsideTheLibraryAreShownAndAnsweredEmpty) {
  struct Caso {
    TVetorStr falhar;
    std::vector<std::string> mensagens;  // in order: opening, Update, the two results, closing
    size_t naAbertura;                   // how many of them the opening shows
  };
  const Caso casos[] = {
      {{"EditarPropriedadeEspecial", "Finalizar"},
       {"FalhaTeste: EditarPropriedadeEspecial", "FalhaTeste: Finalizar"},
       2},
      {{"UpdatePropriedadeEspecial", "GetResultadoAbaEspecial", "GetResultadoScript", "Finalizar"},
       {"FalhaTeste: UpdatePropriedadeEspecial", "FalhaTeste: GetResultadoAbaEspecial",
        "FalhaTeste: GetResultadoScript", "FalhaTeste: Finalizar"},
       0},
  };
  std::unique_ptr<hostcore::TPlugin> falha = hostcore::CriarPlugin("Testes\\FalhaTeste.dll", {});
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.falhar[0]);
    testsupport::Alerts().Clear();
    for (size_t i = 0; i < caso.mensagens.size(); ++i) testsupport::Alerts().Expect();
    TSetupGlobal dados = falha->Setup();
    dados.SetPropriedadeValor(0, "Falhar", caso.falhar);
    TintTraitPanel& p = Carregar();
    p.Preparar();
    p.setEditando(false);
    p.AdicionarAbaEspecial("Falhar", 0, dados.GetPropriedadeIndex(dados.Item[0].ID, "Falhar"), dados);
    Application->ProcessMessages();
    EXPECT_EQ(testsupport::Alerts().Shown().size(), caso.naAbertura);
    p.UpdateAbaEspecial(0, 0, dados);
    EXPECT_EQ(p.GetResultadoAbaEspecial("Verificar").Length(), 0);
    EXPECT_EQ(p.GetResultadoScript("Verificar").Length(), 0);
    painel.reset();
    std::vector<std::string> mostradas;
    for (const auto& alerta : testsupport::Alerts().Shown()) mostradas.push_back(alerta.text);
    EXPECT_EQ(mostradas, caso.mensagens);
  }
}
