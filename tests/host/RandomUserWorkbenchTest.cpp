// A random user over the workbench: Box's project opened, then thousands of seeded clicks, drags,
// keys, the menu's shortcuts and the content's commands over the main window and every window it
// opens (the flowchart's node editor and property panel, the results' table and charts, the run
// monitors of the runs it starts, the new-project dialog and its wizards, and the windows a run
// shows beside the main one: a solver program's output, the simultaneous analyses), every box
// answered at random. The test passes when the program neither crashes nor lets an exception
// escape a handler; the seed printed first replays a run (ORV_MONKEY_SEED,
// tests/support/RandomUser.h).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "examples/Desenho.h"
#include "examples/ProjetoFluxograma.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/JanelaPrincipal.h"
#include "host/desk/Workbench.h"
#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "platform/System.h"
#include "platform/Timers.h"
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
    // Box's project cut short in its middle: the open refuses it.
    cortado = dir.Write("cortado.orv", texto.substr(0, texto.size() / 2));
    platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/surface.orv", texto);
    superficie = dir.Write("surface.orv", texto);
    workbench = std::make_unique<hostdesk::TWorkbench>(hostdesk::TOpcoesWorkbench{"teste", ""});
    ASSERT_TRUE(workbench->Iniciado());
    // The user's session is the test: the menu's "Sair" asks about the changes as always, but the
    // window stays open. Closed, it would end the application for the whole process, and every
    // modal loop after it (the rest of the session's, and the next tests') would end at once.
    Janela().OnClose = [](platform::TObject*, platform::TCloseAction& pAcao) { pAcao = platform::caNone; };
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
  // commands, the projects for the open dialog (Box's project, the response-surface project and a
  // project cut short, unless others are given), and a run stopped when the user winds down.
  void Preparar(testsupport::RandomUser& usuario, std::vector<std::string> arquivos = {}) {
    if (arquivos.empty()) arquivos = {projeto, superficie, cortado};
    for (const std::uint16_t tecla : {std::uint16_t('N'), std::uint16_t('Z'), std::uint16_t('Y'), std::uint16_t('O'),
                                      std::uint16_t('S'), std::uint16_t(platform::VK_F5)})
      usuario.AddShortcut(tecla, ssCtrl);
    usuario.AddShortcut(platform::VK_F5);
    // The content's commands as its menus and tabs give them: none while a panel with a Cancelar
    // shows, a modal one or the node editor, which locks the menus and the tabs. (Given through
    // the content's command interface, a command passes that lock: a tab switched under an open
    // node editor covered it with the flowchart, out of the user's sight but still open, and a
    // command let Ctrl+N open the new-project dialog beside it.) While a run is under way the
    // upper menu is off, so only the lower bar's stop and its tabs are given then: a model
    // finished through the command interface during a run made every design after it raise an
    // internal-error box naming the results' tab, which no user can bring about.
    auto comando = [this](TMatrizStr pComando, bool pDuranteExecucao) {
      return [this, pComando, pDuranteExecucao] {
        if (platform::Application->ModalLevel() == 0 && !testewizard::BotaoVisivel(Janela(), "Cancelar") &&
            (pDuranteExecucao || !Rodando()))
          Desk().ProcessaComando(pComando);
      };
    };
    for (const char* aba : {"Fluxograma", "Input", "Output"})
      usuario.AddCommand(std::string("ShowAbaCentral ") + aba, comando(TMatrizStr{{"ShowAbaCentral", aba}}, true));
    for (const std::string verbo : {"Executar", "Interromper", "Resume", "EditarModelo", "FinalizarModelo",
                                    "SalvarProjeto", "AbrirAsProjeto"})
      usuario.AddCommand(verbo, comando(TMatrizStr{{verbo}}, verbo == "Interromper"));
    for (const std::string& arquivo : arquivos) usuario.AddFile(arquivo);
    usuario.ModalPanel([this] { return PainelModal(); });
    usuario.OnWindDown([this] {
      if (workbench->Area().Estado().emProcessamento) Desk().ProcessaComando(TMatrizStr{{"Interromper"}});
      // The new-project dialog and the wizards are modal panels of the main window, not forms.
      if (platform::TButton* cancelar = testewizard::BotaoVisivel(Janela(), "Cancelar")) Cancelar(*cancelar);
    });
  }

  // The user starts the open project's study (F5) whenever none is under way. Between two presses
  // of F5 the user makes a few events of its own: F5 starts nothing in some states (a text box has
  // the focus, a new project's model has errors), and a user who pressed only F5 there would do
  // nothing else for the rest of the run.
  void RodarSempre(testsupport::RandomUser& usuario) {
    usuario.WhenNoModalWindow([this, semExecucao = 0]() mutable {
      if (Rodando()) return false;
      if (semExecucao > 0) return --semExecucao, false;
      semExecucao = 5;
      platform::SimulateKeyPress(platform::VK_F5);
      return true;
    });
  }

  // The window pJanela gives is pictured once it has shown for two seconds, as the user left it
  // then, into the gallery as <pBiblioteca>-<pEstado>.png; Fotografada() tells whether it was.
  class Fotografo {
   public:
    Fotografo(std::function<platform::TForm*()> pJanela, std::string pBiblioteca, std::string pEstado)
        : janela_(std::move(pJanela)), biblioteca_(std::move(pBiblioteca)), estado_(std::move(pEstado)) {
      timer_.SetInterval(250);
      timer_.OnTimer = [this](platform::TObject*) {
        platform::TForm* janela = janela_();
        vezes_ = janela && janela->Showing() ? vezes_ + 1 : 0;
        if (vezes_ < 8) return;
        timer_.SetEnabled(false);
        testsupport::SaveScreen(*janela, biblioteca_, estado_);
        fotografada_ = true;
      };
      timer_.SetEnabled(true);
    }
    bool Fotografada() const { return fotografada_; }

   private:
    std::function<platform::TForm*()> janela_;
    std::string biblioteca_, estado_;
    platform::TTimer timer_{nullptr};
    int vezes_ = 0;
    bool fotografada_ = false;
  };

  // The new-project dialog and the wizards are panels on the main window: the one whose Cancelar
  // shows, nullptr when none does.
  platform::TWinControl* PainelModal() {
    platform::TButton* cancelar = testewizard::BotaoVisivel(Janela(), "Cancelar");
    if (!cancelar) return nullptr;
    painelVisto = true;
    return cancelar->Parent();
  }

  // Winding down, the user clicks the panel's Cancelar. A panel that the click cannot close
  // within 10 s (a panel left on screen after its loop ended, or one that other content covers)
  // fails the test and is cancelled by the button's own click, so that the test ends.
  void Cancelar(platform::TButton& pCancelar) {
    platform::SimulateClick(pCancelar, pCancelar.Width() / 2, pCancelar.Height() / 2);
    if (!pCancelar.Showing()) return;
    const std::uint64_t agora = platform::GetTickCount64();
    if (&pCancelar != cancelarTentado) cancelarTentado = &pCancelar, desde = agora;
    if (agora - desde < 10000) return;
    ADD_FAILURE() << "the user's click on Cancelar does not close the modal panel (modal level "
                  << platform::Application->ModalLevel() << ")" << BotoesNaTela(pCancelar);
    if (pCancelar.OnClick) pCancelar.OnClick(&pCancelar);
  }

  // For a failure's message: the window's size and every OK and Cancelar on screen, where each
  // lies in the window (a panel left open under another, or a button beyond the window's edge,
  // shows here), the one clicked marked.
  std::string BotoesNaTela(const platform::TButton& pClicado) {
    std::string texto = "; the window is " + std::to_string(Janela().Width()) + " x " +
                        std::to_string(Janela().Height()) + ", its buttons:";
    std::function<void(platform::TWinControl&)> percorrer = [&](platform::TWinControl& pJanela) {
      for (int i = 0; i < pJanela.ControlCount(); ++i) {
        platform::TControl* c = pJanela.Controls(i);
        if (!c->Visible()) continue;
        if (auto* b = dynamic_cast<platform::TButton*>(c); b && (b->Caption() == "OK" || b->Caption() == "Cancelar")) {
          const platform::TPoint p = Janela().ScreenToClient(b->ClientToScreen({0, 0}));
          texto += " " + b->Caption() + " at " + std::to_string(p.X) + "," + std::to_string(p.Y) +
                   (b->Enabled() ? "" : " (disabled)") + (b == &pClicado ? " (clicked)" : "") + ";";
        }
        if (auto* w = dynamic_cast<platform::TWinControl*>(c)) percorrer(*w);
      }
    };
    percorrer(Janela());
    return texto;
  }

  testsupport::ScratchFolder dir;
  std::string projeto;
  std::string superficie;
  std::string cortado;
  platform::TButton* cancelarTentado = nullptr;
  std::uint64_t desde = 0;
  bool painelVisto = false;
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
  RodarSempre(usuario);
  usuario.Run(Janela());
  EXPECT_GT(usuario.EventsDone(), 0);
}

// The new-project dialog and the wizards it offers: whenever no modal window shows, the user opens
// "Problema"/"Novo Arquivo" (Ctrl+N) and acts inside its loop, and inside the loop of the wizard it
// confirms there (the classic wizard's tabs, tables, tools, OK and Cancelar). Every other time
// the user goes for the classic wizard first (Down to "Clássico", OK), so that most of the run
// is spent in it.
TEST_F(WorkbenchRandomUser, DrivesTheNewProjectDialogAndItsWizards) {
  testsupport::RandomUser usuario("wizards", testsupport::RandomUserSettings::FromEnvironment(3000, 30));
  bool encerrando = false;
  usuario.OnWindDown([&] { encerrando = true; });  // before the hooks that click Cancelar
  Preparar(usuario);
  // Ctrl+N opens nothing while the menu is held (a node editor's edit, a lock): the user then
  // acts on the workbench for a while before trying again.
  int semDialogo = 0;
  int dialogos = 0;
  usuario.WhenNoModalWindow([&] {
    if (Rodando()) return false;
    if (semDialogo > 0) return --semDialogo, false;
    std::vector<testewizard::Passo> classico;
    if (dialogos++ % 2 == 0)
      // Only in the dialog's own loop, with no mouse button held, and not once the user winds
      // down (nothing would drive the wizard's loop then).
      classico.emplace_back([&] {
                              return platform::Application->ModalLevel() == 1 && !encerrando &&
                                     !platform::MouseButtonsHeld();
                            },
                            [this] {
                              platform::SimulateKeyPress(platform::VK_DOWN);
                              if (platform::TButton* ok = testewizard::BotaoVisivel(Janela(), "OK"))
                                platform::SimulateClick(*ok, ok->Width() / 2, ok->Height() / 2);
                            });
    const testewizard::Roteiro roteiro(classico);
    painelVisto = false;
    platform::SimulateKeyPress('N', ssCtrl);
    if (!painelVisto) semDialogo = 20;
    return true;
  });
  usuario.Run(Janela());
  EXPECT_GT(usuario.EventsDone(), 0);
}

namespace {

// The window in which the finite-element solver shows what its program writes, nullptr while
// there is none.
platform::TForm* JanelaSaidaPrograma() {
  for (int k = 0; k < platform::Screen->FormCount(); ++k)
    if (platform::TForm* janela = platform::Screen->Forms(k); janela && janela->Caption().starts_with("Saída do aplicativo"))
      return janela;
  return nullptr;
}

// A Pareto study over x and y whose objective is computed by pPrograma through the finite-element
// solver, which shows the program's output in a window of its own; one analysis slot, so the
// solver and its window are in the workbench's own process.
TDesenho EstudoComSaida(const std::string& pPasta, const std::string& pPrograma) {
  const std::string macro = pPasta + "f.mac";
  platform::WriteFileAtomic(macro, "*SET,a,x - 0.3\n*SET,b,a * a\n*SET,c,b + y\n*WRITE,f.txt,c\n");
  return {
      {
          {"Disciplina", 620, 60, {}},
          {"Otimizacao", 480, 60, {{"Paralelismo", "1"}}},
          {"SeekParetoGen", 340, 60, {{"TamanhoPopulacao", "8"}, {"Geracoes", "3"}}},
          {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"EvalStructural", 220, 160, {{"Executavel", pPrograma}, {"ArquivoEntrada", macro}, {"ExibirLog", "Sim"}}},
          {"AtributoPassagem", 380, 160, {{"Descricao", "f"}}},
          {"Objetivo", 540, 160, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
          {"PlanLowDisc", 200, 60, {{"NumeroPontos", "8"}}},
      },
      {{2, 1}, {1, 0}, {3, 5}, {4, 5}, {5, 6}, {6, 7}, {8, 2}},
      {{"X1", "x"}, {"X2", "y"}, {"Y1", "f.txt"}},
  };
}

}  // namespace

// The window of a solver program's output, live during runs: the program of each design writes
// forty lines to its output and one to its errors, and takes a moment, before it runs the batch
// stand-in. The user starts the study again and again, and acts on that window (scrolls, clicks,
// keys, its tabs; moves, resizes, minimises and closes it, which the next design shows again)
// while designs run, as runs end or are stopped under it.
TEST_F(WorkbenchRandomUser, DrivesTheProgramOutputWindowDuringRuns) {
  const std::string programa =
      dir.Write("programa.sh", "#!/bin/sh\ni=0\nwhile [ $i -lt 40 ]; do echo \"passo $i do processo $$\"; i=$((i + 1)); done\n"
                               "echo \"aviso: malha grosseira no processo $$\" >&2\nsleep 0.2\nexec '" ORV_FE_STANDIN "' \"$@\"\n");
  ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
  const std::string estudo = dir.Path() + "saida.orv";
  hostdesk::GravarArquivoProjeto(
      estudo, ProjetoDesenhado([&](const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                                   const std::function<TSetupGlobal()>& pDados) {
        Desenhar(EstudoComSaida(dir.Path(), programa), pComando, pDados);
      }));
  workbench->Area().AbrirProjeto(estudo);
  ASSERT_EQ(workbench->Area().Estado().arquivo, estudo);

  testsupport::RandomUser usuario("program output", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  Preparar(usuario, {estudo, cortado});
  RodarSempre(usuario);
  usuario.AddSideWindow(JanelaSaidaPrograma, 40);
  const Fotografo foto(JanelaSaidaPrograma, "ConsoleBridge", "random-user-during-run");
  usuario.Run(Janela());
  EXPECT_GT(usuario.EventsDone(), 0);
  EXPECT_TRUE(foto.Fotografada()) << "the program's output window never showed for two seconds";
}

// The window of the simultaneous analyses, live during runs of Box's study in two analysis slots
// and between them (it stays until the next run): the user acts on it as designs go to the slots
// and come back, moves, resizes, minimises and closes it, and starts the next run, which puts it
// aside for a new one, or stops the run under it.
TEST_F(WorkbenchRandomUser, DrivesTheSimultaneousAnalysesWindowDuringRuns) {
  workbench->Area().Execucao().SetNumSlots(2);
  auto janelaSlots = [this]() -> platform::TForm* {
    const hostdesk::TMonitorSlots* monitor = workbench->Area().Execucao().MonitorSlots();
    return monitor ? &monitor->Janela() : nullptr;
  };
  testsupport::RandomUser usuario("simultaneous analyses", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  Preparar(usuario);
  RodarSempre(usuario);
  usuario.AddSideWindow(janelaSlots, 40);
  const Fotografo foto(janelaSlots, "Orvalis", "random-user-slots");
  usuario.Run(Janela());
  EXPECT_GT(usuario.EventsDone(), 0);
  EXPECT_TRUE(foto.Fotografada()) << "the simultaneous analyses' window never showed for two seconds";
}

}  // namespace
