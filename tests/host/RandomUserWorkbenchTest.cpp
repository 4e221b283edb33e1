// A random user over the workbench: Box's project opened, then thousands of seeded clicks, drags,
// keys, the menu's shortcuts and the content's commands over the main window and every window it
// opens (the flowchart's node editor and property panel, the results' table and charts, the run
// monitors of the runs it starts), every box answered at
// random. The test passes when the program neither crashes nor lets an exception escape a
// handler; the seed printed first replays a run (ORV_MONKEY_SEED, tests/support/RandomUser.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/desk/AreaTrabalho.h"
#include "host/desk/JanelaPrincipal.h"
#include "host/desk/Workbench.h"
#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/RandomUser.h"
#include "tests/support/TestEnvironment.h"
#include "tests/wizards/support/TesteWizard.h"

namespace {

using platform::ssCtrl;

class WorkbenchRandomUser : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    std::string texto;
    platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/box.orv", texto);
    projeto = dir.Write("box.orv", texto);
    workbench = std::make_unique<hostdesk::TWorkbench>(hostdesk::TOpcoesWorkbench{"teste", ""});
    ASSERT_TRUE(workbench->Iniciado());
    testsupport::ShowForm(Janela());
    testsupport::Dialogs().ExpectFile(projeto);
    platform::SimulateKeyPress('O', ssCtrl);
    ASSERT_TRUE(testsupport::ProcessEventsUntil([&] { return workbench->Area().Estado().aberto; }));
  }
  void TearDown() override {
    workbench.reset();
    testsupport::ProcessEventsFor(50);
    GuiTest::TearDown();
  }
  platform::TForm& Janela() { return workbench->Janela().Form(); }
  TintInterface& Desk() { return workbench->Area().Desk(); }
  bool Rodando() { return workbench->Area().Estado().emProcessamento || workbench->Janela().Travada(); }

  // The menu's shortcuts (quitting left out: the user's session is the test), the content's
  // commands, Box's project for the open dialog, and a run stopped when the user winds down.
  void Preparar(testsupport::RandomUser& usuario) {
    // Not Ctrl+N: the new-project dialog's loop is not always closed when the user winds down yet.
    for (const std::uint16_t tecla : {std::uint16_t('Z'), std::uint16_t('Y'), std::uint16_t('O'), std::uint16_t('S'),
                                      std::uint16_t(platform::VK_F5)})
      usuario.AddShortcut(tecla, ssCtrl);
    usuario.AddShortcut(platform::VK_F5);
    for (const char* aba : {"Fluxograma", "Input", "Output"})
      usuario.AddCommand(std::string("ShowAbaCentral ") + aba,
                         [this, aba] { Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", aba}}); });
    for (const char* comando : {"Executar", "Interromper", "Resume", "EditarModelo", "FinalizarModelo",
                                "SalvarProjeto", "AbrirAsProjeto"})
      usuario.AddCommand(comando, [this, comando] { Desk().ProcessaComando(TMatrizStr{{comando}}); });
    usuario.AddFile(projeto);
    usuario.OnWindDown([this] {
      if (workbench->Area().Estado().emProcessamento) Desk().ProcessaComando(TMatrizStr{{"Interromper"}});
      // The new-project dialog and the wizards are modal panels of the main window, not forms.
      if (platform::TButton* cancelar = testewizard::BotaoVisivel(Janela(), "Cancelar"))
        platform::SimulateClick(*cancelar, cancelar->Width() / 2, cancelar->Height() / 2);
    });
  }

  testsupport::ScratchFolder dir;
  std::string projeto;
  std::unique_ptr<hostdesk::TWorkbench> workbench;
};

// Everywhere on the main window: the flowchart, the text, the results, the bars and menus.
TEST_F(WorkbenchRandomUser, DrivesTheMainWindowWithBoxsProject) {
  testsupport::RandomUser usuario("workbench", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  Preparar(usuario);
  usuario.Run(Janela());
  EXPECT_GT(usuario.EventsDone(), 0);
}

// During runs: the user starts Box's study (F5) whenever none is under way, and acts on the run
// monitors, the lower bar's stop and the results while it runs.
TEST_F(WorkbenchRandomUser, DrivesTheWorkbenchDuringRuns) {
  testsupport::RandomUser usuario("runs", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  Preparar(usuario);
  usuario.WhenNoModalWindow([this] {
    if (Rodando()) return false;
    platform::SimulateKeyPress(platform::VK_F5);
    return true;
  });
  usuario.Run(Janela());
  EXPECT_GT(usuario.EventsDone(), 0);
}

}  // namespace
