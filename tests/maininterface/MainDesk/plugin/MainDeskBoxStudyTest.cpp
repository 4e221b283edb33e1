// Box's study through the workbench's content, as a user makes it: "Problema"/"Novo" (Ctrl+N)
// opens the new-project dialog, whose GuideFresh gives an empty project; the flowchart is drawn
// with the verbs of a command script sent to MainDesk; "Executar" asks to save the new project,
// saves it and runs the study with the host's machinery inside the run event, and the history of
// the discipline's tab holds the known optimum f = 1 at (3, sqrt(3)); saved, closed and opened
// again, the project gives the same text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "examples/DesenhoBox.h"
#include "framework/Random.h"
#include "framework/clFileVetorStr.h"
#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/JanelaPrincipal.h"
#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "platform/Timers.h"
#include "tests/bars/support/MenuTeste.h"
#include "tests/maininterface/MainDesk/plugin/HistoricoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/wizards/support/TesteWizard.h"

namespace {

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

using testewizard::BotaoVisivel;

class MainDeskBoxStudy : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The keyboard monitor exists before the content, as in the desktop program.
    monitor = new THookTeclado();
    monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
      static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
    };
    janela = std::make_unique<hostdesk::TJanelaPrincipal>();
    janela->Form().SetBounds(20, 20, 1000, 700);
    testsupport::ShowForm(janela->Form());
    area = std::make_unique<hostdesk::TAreaTrabalho>(*janela, nullptr);
    platform::Application->ProcessMessages();
  }
  void TearDown() override {
    area.reset();
    janela.reset();
    delete monitor;
    GuiTest::TearDown();
  }
  TintInterface& D() { return area->Desk(); }
  platform::TForm& Form() { return janela->Form(); }
  TVetorStr Comando(const TMatrizStr& c) { return D().ProcessaComando(c); }

  // "Problema"/"Novo" by its shortcut: the new-project dialog, pictured, then its OK. Should the
  // OK not end the dialog within five seconds, its Cancelar does, so the test ends either way.
  void NovoProjetoPeloDialogo() {
    int clicado = 0, esperas = 0;
    platform::TTimer passo(nullptr);
    passo.SetInterval(50);
    passo.OnTimer = [&](platform::TObject*) {
      platform::TButton* ok = BotaoVisivel(Form(), "OK");
      if (!ok || (clicado > 0 && ++esperas < 100)) return;
      if (clicado == 0) testsupport::SaveScreen(Form(), "MainDesk", "new-project");
      platform::TButton* botao = clicado == 0 ? ok : BotaoVisivel(Form(), "Cancelar");
      if (botao) platform::SimulateClick(*botao, botao->Width() / 2, botao->Height() / 2);
      ++clicado;
      esperas = 0;
    };
    passo.SetEnabled(true);
    Form().SetFocus();
    platform::SimulateKeyPress('N', platform::TShiftState(platform::ssCtrl));
    platform::Application->ProcessMessages();
    passo.SetEnabled(false);
    EXPECT_EQ(clicado, 1);
  }

  // Box drawn with the flowchart's verbs, sent through MainDesk as a command script sends them,
  // between the script verbs that suspend and end the model's editing.
  void DesenharBoxPeloScript() {
    Comando(TMatrizStr{{"EditarModelo"}});
    DesenharBox([this](const TMatrizStr& c) { return Comando(c); }, [this] { return D().GetDadosControles(); });
    Comando(TMatrizStr{{"FinalizarModelo"}});
  }

  THookTeclado* monitor = nullptr;
  std::unique_ptr<hostdesk::TJanelaPrincipal> janela;
  std::unique_ptr<hostdesk::TAreaTrabalho> area;
};

TEST_F(MainDeskBoxStudy, FromANewProjectToBoxsOptimumAndBackFromItsFile) {
  NovoProjetoPeloDialogo();
  ASSERT_TRUE(area->Estado().aberto);
  EXPECT_EQ(D().GetDadosControles().GetTotalItens(), 0);

  ASSERT_NO_THROW(DesenharBoxPeloScript());
  EXPECT_EQ(D().GetDadosControles().GetTotalItens(), 15);
  testsupport::SaveScreen(Form(), "MainDesk", "box-flowchart");

  // The new project is saved first ("Salvar e continuar", then the save dialog), then run.
  testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Path() + "box.orv";
  testsupport::Alerts().Expect(platform::mrYes);
  testsupport::Dialogs().ExpectFile(arquivo);
  FixarSemente(1);
  EXPECT_TRUE(Linhas(Comando(TMatrizStr{{"Executar"}})).empty());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "É altamente recomendável salvar o projeto antes de executar o processo.");
  EXPECT_EQ(area->Estado().arquivo, arquivo);

  const int total = D().GetTotalItensHistorico(hostdesk::kAbaDisciplina);
  EXPECT_EQ(total, int(area->Execucao().Projetos().size()));
  const historicoteste::TMelhor melhor = historicoteste::MelhorViavel(
      Comando(TMatrizStr{{"GetResultados", std::string(hostdesk::kAbaDisciplina)}}), {"x1", "x2"}, "f");
  ASSERT_TRUE(melhor.existe) << total;
  EXPECT_NEAR(melhor.variaveis[0], 3, 1e-3);
  EXPECT_NEAR(melhor.variaveis[1], 1.732, 1e-3);
  EXPECT_NEAR(melhor.objetivo, 1, 1e-3);
  // The lower bar's pop-up over the run's progress hides itself shortly after it shows.
  testsupport::ProcessEventsUntil([&] {
    platform::TControl* aviso = menuteste::Procurar(Form(), "paStopPanel");
    return !aviso || !aviso->Visible();
  });
  testsupport::SaveScreen(Form(), "MainDesk", "box-results");

  // Saved over its file, closed and opened again: the same project text.
  D().SalvarProjeto(arquivo);
  const std::vector<std::string> salvo = Linhas(CarregarVetorStr(arquivo, true));
  EXPECT_EQ(salvo, Linhas(D().ExportarProjeto()));
  Comando(TMatrizStr{{"NovoForcedProjeto"}});
  EXPECT_EQ(D().GetDadosControles().GetTotalItens(), 0);
  D().AbrirProjeto(arquivo);
  EXPECT_EQ(Linhas(D().ExportarProjeto()), salvo);
  EXPECT_EQ(D().GetTotalItensHistorico(hostdesk::kAbaDisciplina), total);
}

}  // namespace
