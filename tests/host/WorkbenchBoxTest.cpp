// Box's project in the workbench, driven as a user drives it: the keys of the menu's commands
// (Ctrl+O, F5, Ctrl+F5), the lower bar's stop, the main interface's own commands where no key
// exists, the new-project dialog and its wizard answered by timed steps inside their modal loops,
// and the file dialogs and questions answered by the tests' responders. The main window is saved
// at each stage as build/screens/Orvalis-<stage>.png.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cstdio>
#include <chrono>
#include <functional>
#include <memory>
#include <csignal>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/Random.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ArquivoRecuperacao.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/JanelaPrincipal.h"
#include "host/desk/MonitorSlots.h"
#include "host/desk/Workbench.h"
#include "host/hostcore/RegistroExecucao.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "maininterface/intInterface.h"
#include "platform/AlertPicture.h"
#include "platform/Bitmap.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "platform/Timers.h"
#include "tests/bars/support/MenuTeste.h"
#include "tests/flowchart/plugin/FlowBoardCliente.h"
#include "tests/maininterface/MainDesk/plugin/HistoricoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/wizards/support/TesteWizard.h"
#include "tests/host/WorkbenchTeste.h"

namespace {

using hostdesk::kAbaDisciplina;

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

using testewizard::BotaoVisivel;

class WorkbenchBox : public workbenchteste::WorkbenchTeste {
 protected:
  void SetUp() override {
    projeto = dir.Write("box.orv", Conteudo(std::string(ORV_SOURCE_DIR) + "/examples/box.orv"));
    WorkbenchTeste::SetUp();
  }
  static std::string Conteudo(const std::string& arquivo) {
    std::string texto;
    platform::ReadFile(arquivo, texto);
    return texto;
  }
  // Saves the project, which must then stand saved, and opens it again without a word.
  void SalvarEAbrirDeNovo() {
    testsupport::Alerts().Clear();
    Desk().ProcessaComando(TMatrizStr{{"SalvarProjeto"}});
    ASSERT_FALSE(Area().Estado().modificado);
    Abrir(projeto);
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
  }
  // The green of the lower bar's resume button, in the bar's middle (the language flag at its left
  // and the status icons at its right are left out): pixels whose green stands well above the rest.
  int VerdeDoRetomar() {
    const platform::TBitmap tela = testsupport::Snapshot(Janela());
    int verdes = 0;
    for (int y = tela.Height() - 23; y < tela.Height(); ++y)
      for (int x = tela.Width() / 3; x < tela.Width() - 120; ++x) {
        const platform::TColor c = testsupport::PixelAt(tela, x, y);
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        verdes += g > 100 && g > r + 50 && g > b + 50;
      }
    return verdes;
  }
  // The lower bar's flag, then the language's row in its menu (Brasil, Franca, EUA).
  void TrocarIdioma(int pIdioma) {
    ClicarBandeira();
    testsupport::ProcessEventsFor(50);
    platform::TWinControl* menu = MenuIdiomas();
    ASSERT_TRUE(menu);
    const int y = LinhaIdioma(*menu, pIdioma);
    platform::SimulateMouseMove(*menu, 40, y);
    platform::SimulateClick(*menu, 40, y);
    testsupport::ProcessEventsFor(50);
    ASSERT_EQ(platform::InterfaceLanguage(), pIdioma);
  }
  // Box's solver given a formula the host's check refuses (a minus sign before a name).
  void FormulaQueNaoRoda() {
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"7"}, {"Input"}, {"-x2 + -x1"}});
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  }
  // The description of node 7 (the first formula solver) set as the model's editing sets it.
  void EditarDescricao(const TVetorStr& pDescricao) {
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"7"}, {"Descricao"}, pDescricao});
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  }
  // A run of the modified project: the advice to save first answered "Continuar sem salvar", and
  // the box that follows OK.
  void RodarSemSalvar() {
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrNo);
    testsupport::Alerts().Expect(platform::mrOk);
    Rodar(false);
  }
  // The new-project dialog or the wizard's window showing at that modal level: its OK button.
  std::function<bool()> DialogoMostra(int nivel) {
    return [this, nivel] {
      return platform::Application->ModalLevel() == nivel && BotaoVisivel(Janela(), "OK") != nullptr;
    };
  }
  void Clicar(const char* caption) {
    platform::TButton& b = *BotaoVisivel(Janela(), caption);
    platform::SimulateClick(b, b.Width() / 2, b.Height() / 2);
  }
  // Ctrl+N, "Clássico" in the new-project dialog and OK, then OK in the classic wizard's window
  // (pNoAssistente first runs there), until every window has closed.
  void NovoProjetoClassico(const std::function<void()>& pNoAssistente) {
    const testewizard::Roteiro roteiro({{DialogoMostra(1),
                                         [&] {
                                           platform::SimulateKeyPress(platform::VK_DOWN);
                                           testsupport::ProcessEventsFor(50);
                                           Clicar("OK");
                                         }},
                                        {DialogoMostra(2), [&] {
                                           pNoAssistente();
                                           Clicar("OK");
                                         }}});
    CtrlNAteFechar(20000);
  }
  // Ctrl+N, then the events until every window it opened has closed; a window still open after
  // pGuardaMs is cancelled, so the test fails instead of hanging.
  void CtrlNAteFechar(int pGuardaMs) {
    platform::TTimer guarda(nullptr);
    guarda.SetInterval(pGuardaMs);
    guarda.OnTimer = [&](platform::TObject*) {
      if (BotaoVisivel(Janela(), "Cancelar")) Clicar("Cancelar");
    };
    guarda.SetEnabled(true);
    platform::SimulateKeyPress('N', platform::ssCtrl);
    ASSERT_TRUE(testsupport::ProcessEventsUntil(
        [&] { return platform::Application->ModalLevel() == 0 && !workbench->Janela().Travada(); }, 30000));
    guarda.SetEnabled(false);
  }

  testsupport::ScratchFolder dir;
  std::string projeto;
};

TEST_F(WorkbenchBox, OpensRunsStopsResumesAndSavesBoxsProject) {
  EXPECT_EQ(Janela().Caption(), "Orvalis");
  Foto("empty");

  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  EXPECT_EQ(Janela().Caption(), "Orvalis - box.orv");
  Foto("box-flowchart");
  Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Input"}});
  Foto("box-text");
  Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Fluxograma"}});

  // The first run is stopped with the lower bar's stop once 100 designs were evaluated.
  ASSERT_TRUE(RodarParandoQuando([&] { return Projetos().size() >= 100; },
                                 [&] { testsupport::SaveScreen(Janela(), "Orvalis", "box-running"); }));
  EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
  const std::size_t antes = Projetos().size();
  EXPECT_LT(antes, 400u);
  Foto("box-stopped");
  // The stopped run is told to the content as interrupted: its lower bar offers the resume.
  EXPECT_GT(VerdeDoRetomar(), 0);

  // The stopped run offers its resume: Ctrl+F5 reaches the menu's "Resume" only while it is on.
  // The resume goes on to the optimum and evaluates no design twice. The finished run left the
  // model marked modified; the question to save first is answered "Continuar sem salvar".
  testsupport::Alerts().Expect(platform::mrNo);
  Rodar(true);
  EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());
  EXPECT_GT(Projetos().size(), antes);
  std::set<std::vector<double>> vistos;
  for (const TSolucaoItem& s : Projetos())
    EXPECT_TRUE(vistos.insert({s.X[0], s.X[1]}).second) << "evaluated twice: " << s.X[0] << ", " << s.X[1];
  EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), static_cast<int>(Projetos().size()));
  // The history in the results area holds the known optimum.
  const historicoteste::TMelhor historico = historicoteste::MelhorViavel(
      Desk().ProcessaComando(TMatrizStr{{"GetResultados", kAbaDisciplina}}), {"x1", "x2"}, "f");
  ASSERT_TRUE(historico.existe);
  EXPECT_NEAR(historico.objetivo, 1, 1e-3);
  EXPECT_NEAR(historico.variaveis[0], 3, 1e-3);
  EXPECT_NEAR(historico.variaveis[1], 1.732, 1e-3);
  Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
  Foto("box-results");
  EXPECT_EQ(VerdeDoRetomar(), 0);  // a finished run offers no resume

  // Save as, then open the saved file again: the same project text.
  const std::string salvo = dir.Path() + "salvo.orv";
  testsupport::Dialogs().ExpectFile(salvo);
  Desk().ProcessaComando(TMatrizStr{{"SalvarAsProjeto"}});
  EXPECT_EQ(Janela().Caption(), "Orvalis - salvo.orv");
  const std::vector<std::string> texto = Linhas(Desk().ExportarProjeto());
  EXPECT_EQ(Linhas(hostdesk::LerArquivoProjeto(salvo, platform::kLanguageEnglish)), texto);
  Abrir(salvo);
  EXPECT_EQ(Linhas(Desk().ExportarProjeto()), texto);
  EXPECT_EQ(Janela().Caption(), "Orvalis - salvo.orv");
}

}  // namespace

// Box's study in two analysis slots (the formula solver would run in the window's own process):
// the same designs as in one slot, and the batch monitor beside the window shows the last batch's
// designs, each under the slot that evaluated it, both slots among them.
TEST_F(WorkbenchBox, TwoAnalysisSlotsGiveTheSameRunAndTheBatchMonitorShowsBoth) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  Rodar(false);
  const std::vector<TSolucaoItem> umSlot = Projetos();
  EXPECT_EQ(Area().Execucao().MonitorSlots(), nullptr);  // one slot: no monitor

  // While the run goes on, once designs went to both slots, the monitor is kept as a picture.
  Area().Execucao().SetNumSlots(2);
  bool foto = false;
  platform::TTimer leitura(nullptr);
  leitura.SetInterval(1);
  leitura.OnTimer = [&](platform::TObject*) {
    const hostdesk::TMonitorSlots* monitor = Area().Execucao().MonitorSlots();
    if (foto || !monitor || monitor->NumProjetos(0) == 0 || monitor->NumProjetos(1) == 0) return;
    foto = true;
    testsupport::ProcessEventsFor(40);  // the monitor's frame timer paints the rows reported
    testsupport::SaveScreen(monitor->Janela(), "Orvalis", "box-slots");
  };
  leitura.SetEnabled(true);
  testsupport::Alerts().Expect(platform::mrNo);  // the finished run left the model modified
  Rodar(false);
  leitura.SetEnabled(false);
  ASSERT_EQ(Projetos().size(), umSlot.size());
  for (std::size_t i = 0; i < umSlot.size(); ++i) EXPECT_EQ(hostcore::LinhaProjeto(Projetos()[i]), hostcore::LinhaProjeto(umSlot[i]));
  const hostdesk::TMonitorSlots* monitor = Area().Execucao().MonitorSlots();
  ASSERT_NE(monitor, nullptr);  // it stays until the next run
  EXPECT_TRUE(foto);
  // Every new design went to one of the two slots, each slot had its share.
  EXPECT_EQ(monitor->NumProjetos(0) + monitor->NumProjetos(1), static_cast<int>(Projetos().size()));
  EXPECT_GT(monitor->NumProjetos(0), 0);
  EXPECT_GT(monitor->NumProjetos(1), 0);

  // The window that stays after the run takes each language the workbench is set to.
  const std::pair<int, const char*> legendas[] = {
      {3, "Simultaneous analyses (2)"}, {2, "Analyses simultanées (2)"}, {1, "Análises simultâneas (2)"}};
  for (const auto& [idioma, legenda] : legendas) {
    ASSERT_NO_FATAL_FAILURE(TrocarIdioma(idioma));
    EXPECT_EQ(monitor->Janela().Caption(), legenda);
  }
}

// The batch monitor's window, shown beside the main one by a run in two slots, takes the keys as
// a user who clicks on it finds: F5 there runs the study again, which replaces the window. The
// window was freed while the key that started the run was still being handed to it, and the
// program crashed.
TEST_F(WorkbenchBox, F5InTheBatchMonitorsWindowRunsTheStudyAgain) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  Area().Execucao().SetNumSlots(2);
  Rodar(false);
  const std::size_t projetos = Projetos().size();
  ASSERT_NE(Area().Execucao().MonitorSlots(), nullptr);
  for (bool retomar : {false, true}) {
    SCOPED_TRACE(retomar ? "Ctrl+F5" : "F5");
    ASSERT_TRUE(Area().Execucao().MonitorSlots()->Janela().Active());  // the key goes to it
    testsupport::Alerts().Expect(platform::mrNo);  // the finished run left the model modified
    Rodar(retomar);
    EXPECT_EQ(Projetos().size(), projetos);
    ASSERT_NE(Area().Execucao().MonitorSlots(), nullptr);
  }
}

namespace {

// The analysis slots this process started and that still run: its children started with the
// slot argument.
std::vector<int> SlotsVivos() {
  std::vector<int> slots;
  for (const auto& entrada : std::filesystem::directory_iterator("/proc")) {
    const std::string nome = entrada.path().filename().string();
    if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat, linha;
    platform::ReadFile(entrada.path().string() + "/stat", stat);
    platform::ReadFile(entrada.path().string() + "/cmdline", linha);
    const std::size_t fecha = stat.rfind(')');
    int ppid = 0;
    char estado = 0;
    if (fecha == std::string::npos || std::sscanf(stat.c_str() + fecha + 1, " %c %d", &estado, &ppid) != 2) continue;
    if (ppid == ::getpid() && estado != 'Z' && linha.find("--analysis-slot") != std::string::npos) slots.push_back(std::stoi(nome));
  }
  return slots;
}

}  // namespace

// The lower bar's stop during a run in two slots, asked while both evaluate designs: every slot
// has ended within a second of it, and the run is told stopped by the user. The slots are watched
// from a thread of the test's own: the window's thread is busy closing the run after the stop, and
// a watch there would time that work too (seconds under the sanitizers on a loaded machine).
TEST_F(WorkbenchBox, TheStopEndsEverySlotWithinASecond) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  Area().Execucao().SetNumSlots(2);
  using Relogio = std::chrono::steady_clock;
  std::atomic<Relogio::rep> pedido{0};  // time of the stop, since the clock's epoch; 0: not yet
  std::atomic<Relogio::rep> fim{0};  // time the last slot was seen gone; 0: not yet
  std::atomic<bool> fimDaVigia{false};
  std::thread vigia([&] {
    while (!fimDaVigia) {
      if (pedido != 0 && SlotsVivos().empty()) {
        fim = Relogio::now().time_since_epoch().count();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  std::size_t antes = 0;
  const bool parou = RodarParandoQuando(
      [&] {
        const hostdesk::TMonitorSlots* monitor = Area().Execucao().MonitorSlots();
        return monitor && monitor->NumProjetos(0) > 0 && monitor->NumProjetos(1) > 0;
      },
      [&] {
        antes = SlotsVivos().size();
        pedido = Relogio::now().time_since_epoch().count();
      });
  const auto limite = Relogio::now() + std::chrono::seconds(5);
  while (pedido != 0 && fim == 0 && Relogio::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  fimDaVigia = true;
  vigia.join();
  ASSERT_TRUE(parou);
  EXPECT_EQ(antes, 2u);
  ASSERT_NE(fim, 0) << "slots outlived the stop";
  EXPECT_LT(Relogio::duration(fim - pedido), testsupport::kTimeSlack * std::chrono::seconds(1));
  EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
}

namespace {

// What this process holds, read from /proc: its threads, its open files, its analysis slots still
// running, and its resident memory in kB.
struct TRecursos {
  int threads = 0, arquivos = 0, slots = 0;
  long memoria = 0;
};

TRecursos Recursos() {
  TRecursos r;
  using Pasta = std::filesystem::directory_iterator;
  r.threads = static_cast<int>(std::distance(Pasta("/proc/self/task"), Pasta()));
  r.arquivos = static_cast<int>(std::distance(Pasta("/proc/self/fd"), Pasta()));
  r.slots = static_cast<int>(SlotsVivos().size());
  std::string status;
  platform::ReadFile("/proc/self/status", status);
  const std::size_t rss = status.find("VmRSS:");
  if (rss != std::string::npos) r.memoria = std::stol(status.substr(rss + 6));
  return r;
}

}  // namespace

// Runs in four slots, each stopped while the slots evaluate, one after another in one session:
// the window's process holds no more threads, open files or running slots after the last than
// after the first, and its memory does not grow with them.
TEST_F(WorkbenchBox, RunsStoppedInFourSlotsOneAfterAnotherLeaveNothingBehind) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  Area().Execucao().SetNumSlots(4);
  TRecursos primeiro;
  for (int vez = 0; vez < 6; ++vez) {
    SCOPED_TRACE(vez);
    testsupport::Alerts().Clear();
    if (vez > 0) testsupport::Alerts().Expect(platform::mrNo);  // the stopped run left the model modified
    ASSERT_TRUE(RodarParandoQuando([&] { return Area().Estado().emProcessamento && Projetos().size() >= 20; }));
    ASSERT_TRUE(Area().Execucao().ParadaPeloUsuario());
    testsupport::ProcessEventsFor(20);
    const TRecursos agora = Recursos();
    // The first two runs settle what the window keeps for good (its monitors, its caches).
    if (vez == 1) primeiro = agora;
    if (vez <= 1) continue;
    EXPECT_EQ(agora.threads, primeiro.threads);
    EXPECT_EQ(agora.arquivos, primeiro.arquivos);
    EXPECT_EQ(agora.slots, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back for a while to catch its use, so the
    // process's memory grows under it whatever the window keeps.
    EXPECT_LT(agora.memoria - primeiro.memoria, 16 * 1024);
#endif
  }
}

// A stop asked while the content prepares the run (the window locked, nothing evaluated yet) stops
// that run; before, the run's start forgot it and the run went on to its end.
TEST_F(WorkbenchBox, AStopAskedWhileTheRunIsPreparedStopsThatRun) {
  Abrir(projeto);
  ASSERT_TRUE(RodarParandoQuando(
      [&] { return workbench->Janela().Travada() && !Area().Estado().emProcessamento && Projetos().empty(); }));
  EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
  EXPECT_FALSE(workbench->Janela().Travada());
}

namespace {

// A 2D chart added to Box's study shows the optimiser's current points (x1 against x2) as the run
// goes: the host finds the variables' columns in the designs' rows and hands each iteration's
// points to the results area, whose chart keeps them in its series "SolucaoAtual".
TEST_F(WorkbenchBox, TheOptimisersCurrentPointsReachTheStudysChart) {
  Abrir(projeto);
  const int no = Desk().GetDadosControles().GetTotalItens();
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  AdicionarGraficoDePontos("SolucaoAtual", "Solução atual",
                           {GerarEixo("Eixo1", "x1", "VariavelComum 1", 0, 6, false, true, true),
                            GerarEixo("Eixo2", "x2", "VariavelComum 2", 0, 3.4641, false, true, true)});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  ASSERT_EQ(Desk().GetDadosControles().GetTotalItens(), no + 1);

  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  Rodar(false);
  const TCubo pontos = workbenchteste::PontosDaSerie(Desk().ExportarProjeto(), "G0");
  ASSERT_GT(pontos.Length(), 1);  // the points of every iteration
  for (const TMatriz& iteracao : pontos)
    for (const TVetor& linha : iteracao) {
      ASSERT_GT(linha.Length(), 2);
      EXPECT_TRUE(linha[1] >= 0 && linha[1] <= 6 && linha[2] >= 0 && linha[2] <= 3.4641) << linha[1] << ", " << linha[2];
    }
  // The last iteration's points are the complex gathered round the optimum (3, 1.732).
  const TMatriz& ultima = pontos[pontos.High()];
  ASSERT_GT(ultima.Length(), 0);
  EXPECT_NEAR(ultima[0][1], 3, 0.1);
  EXPECT_NEAR(ultima[0][2], 1.732, 0.1);
  // The results' "Gráficos" tab: the chart, plotted while the history was shown, shows the points.
  EXPECT_GT(MarcasNosGraficos(), 100);
  Foto("box-chart");
}

// A project saved with a chart of a run's points, closed and opened again, shows those points: the
// chart reads them back as the project opens, and finds its axes' quantities in them by the model
// the project holds. Before, the host answered those look-ups with the closed project's (none)
// while the chart read its points, so no point was plottable and the chart showed empty axes
// 0 .. 1 until the next run.
TEST_F(WorkbenchBox, AReopenedProjectsChartShowsThePointsItSaved) {
  Abrir(projeto);
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  AdicionarGraficoDePontos("SolucaoAtual", "Solução atual",
                           {GerarEixo("Eixo1", "x1", "VariavelComum 1", 0, 6, false, true, true),
                            GerarEixo("Eixo2", "x2", "VariavelComum 2", 0, 3.4641, false, true, true)});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  Rodar(false);
  const std::string salvo = dir.Path() + "salvo.orv";
  testsupport::Dialogs().ExpectFile(salvo);
  Desk().ProcessaComando(TMatrizStr{{"SalvarAsProjeto"}});
  const TCubo salvos = workbenchteste::PontosDaSerie(Desk().ExportarProjeto(), "G0");
  int linhas = 0;
  for (const TMatriz& iteracao : salvos) linhas += iteracao.Length();
  ASSERT_GT(linhas, 100);

  // What the chart plots of its series, as its plotted rows pass the content's filter event
  // (handed to the content as the host hands its own, by Preparar).
  auto ultimos = std::make_shared<TMatriz>();
  Desk().fOnGetSerieFiltrada = [ultimos](const TSerie& pSerie) {
    if (pSerie.ID == "Serie1") *ultimos = pSerie.DadosPlotados;
    return pSerie;
  };
  Desk().Preparar();
  Abrir(salvo);
  ASSERT_EQ(Area().Estado().arquivo, salvo);
  EXPECT_EQ(Linhas(hostdesk::LerArquivoProjeto(salvo, platform::kLanguageEnglish)), Linhas(Desk().ExportarProjeto()));
  const TMatriz plotados = *ultimos;
  ASSERT_EQ(plotados.Length(), linhas);
  const int x1 = Desk().fOnGetIndexParametro("VariavelComum 1"), x2 = Desk().fOnGetIndexParametro("VariavelComum 2");
  ASSERT_TRUE(x1 > 0 && x2 > 0);
  double minimo[2] = {1e300, 1e300}, maximo[2] = {-1e300, -1e300};
  for (const TVetor& linha : plotados)
    for (int i = 0; i < 2; ++i) {
      minimo[i] = std::min(minimo[i], linha[i == 0 ? x1 : x2]);
      maximo[i] = std::max(maximo[i], linha[i == 0 ? x1 : x2]);
    }
  // Box's designs spread over its variables' bounds, x1 in 0 .. 6 and x2 in 0 .. 3.4641.
  EXPECT_GT(maximo[0] - minimo[0], 3);
  EXPECT_GT(maximo[1] - minimo[1], 1.5);
  EXPECT_GT(MarcasNosGraficos(), 100);
  Foto("box-chart-reopened");
}

// The charts read the results' rows by the model of the run that made them: a variable added after
// the run moves the objective's column in the model, not in the rows the results hold.
TEST_F(WorkbenchBox, AfterAModelChangeTheChartsReadTheRunsRowsByTheRunsModel) {
  Abrir(projeto);
  Rodar(false);
  ASSERT_FALSE(Projetos().empty());
  TVetor linha;
  SolucaoItemToVetor(linha, Projetos().back());
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  Desk().ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"VariavelComum"}, {"60"}, {"440"}});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  ASSERT_EQ(Area().Estado().D[0].Variaveis.GetTotalItensTipo("VariavelComum"), 3);
  const struct {
    const char* simbolo;
    double valor;
  } casos[] = {{"VariavelComum 2", Projetos().back().X[1]}, {"Objetivo 1", Projetos().back().Modelo().G[0]}};
  for (const auto& caso : casos) {
    const int coluna = Desk().fOnGetIndexParametro(caso.simbolo);
    ASSERT_TRUE(coluna >= 0 && coluna < linha.Length()) << caso.simbolo << ": " << coluna;
    EXPECT_EQ(linha[coluna], caso.valor) << caso.simbolo;
  }
  EXPECT_EQ(Desk().fOnGetIndexParametro("VariavelComum 3"), -1);  // the rows hold no such value
}

// A study that cannot run is told, and the run's end still finds the recovery copy it puts over
// the project file: the project as it stands, with the formula just changed (no message about a
// missing copy, and no copy of an earlier run).
TEST_F(WorkbenchBox, AStudyThatCannotRunIsToldAndTheProjectFileGetsItsText) {
  Abrir(projeto);
  FormulaQueNaoRoda();
  ASSERT_TRUE(Area().Estado().modificado);
  RodarSemSalvar();
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(testsupport::Alerts().Shown()[1].text.rfind("O estudo não pode ser executado:", 0), 0u)
      << testsupport::Alerts().Shown()[1].text;
  const std::vector<std::string> arquivo = Linhas(hostdesk::LerArquivoProjeto(projeto, platform::kLanguageEnglish));
  EXPECT_NE(std::find(arquivo.begin(), arquivo.end(), "-x2 + -x1"), arquivo.end());
}

// Ways to make the recovery copy impossible to write, also for root, while the test lasts:
// a folder in the copy's place (the atomic rename fails), or a limit on the size of the files this
// process writes (the write fails with an earlier, smaller copy left in place).
class EscritaDaRecuperacaoImpedida {
 public:
  enum Modo { kPastaNoLugar, kLimiteDeTamanho };
  explicit EscritaDaRecuperacaoImpedida(Modo pModo) : modo_(pModo) {
    if (modo_ == kPastaNoLugar) {
      platform::DeleteFile(arquivo_);  // the copy an earlier run left
      platform::ForceDirectories(arquivo_ + "/dentro");
      return;
    }
    // An earlier run's copy: the content would put it over the project if it were left.
    platform::WriteFileAtomic(arquivo_, "<Copia de uma execucao anterior>\n");
    ::getrlimit(RLIMIT_FSIZE, &limite_);
    sinal_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the test
    const rlimit pequeno{1024, limite_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &pequeno);
  }
  ~EscritaDaRecuperacaoImpedida() {
    if (modo_ == kPastaNoLugar) {
      platform::RemoveTree(arquivo_);
      return;
    }
    ::setrlimit(RLIMIT_FSIZE, &limite_);
    std::signal(SIGXFSZ, sinal_);
    platform::DeleteFile(arquivo_);
  }
  EscritaDaRecuperacaoImpedida(const EscritaDaRecuperacaoImpedida&) = delete;
  EscritaDaRecuperacaoImpedida& operator=(const EscritaDaRecuperacaoImpedida&) = delete;

 private:
  Modo modo_;
  std::string arquivo_ = hostdesk::ArquivoRecuperacao();
  rlimit limite_{};
  void (*sinal_)(int) = SIG_DFL;
};

// A study that cannot run while its recovery copy cannot be written: the user is told the study's
// own problems, exactly as when the copy is written, and then that no recovery copy could be put
// over the project; no earlier copy is put over it, the file keeps its text and the window is free.
TEST_F(WorkbenchBox, AStudyThatCannotRunIsToldItsOwnProblemsWhenItsRecoveryCopyCannotBeWritten) {
  Abrir(projeto);
  FormulaQueNaoRoda();
  // The problems' text when the copy is written.
  RodarSemSalvar();
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  const std::string problemas = testsupport::Alerts().Shown()[1].text;
  ASSERT_EQ(problemas.rfind("O estudo não pode ser executado:", 0), 0u) << problemas;
  const std::string arquivo = Conteudo(projeto);

  for (const auto modo : {EscritaDaRecuperacaoImpedida::kPastaNoLugar, EscritaDaRecuperacaoImpedida::kLimiteDeTamanho}) {
    SCOPED_TRACE(modo == EscritaDaRecuperacaoImpedida::kPastaNoLugar ? "a folder in the copy's place" : "a file size limit");
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
    testsupport::Alerts().Expect(platform::mrOk);
    testsupport::Alerts().Expect(platform::mrOk);
    {
      const EscritaDaRecuperacaoImpedida impedida(modo);
      Rodar(false);
    }
    const std::vector<platform::AlertRequest>& vistos = testsupport::Alerts().Shown();
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[1].text, problemas);
    EXPECT_EQ(vistos[2].text.rfind("Não foi possível copiar o arquivo de recuperação", 0), 0u) << vistos[2].text;
    EXPECT_EQ(Conteudo(projeto), arquivo);
    EXPECT_FALSE(workbench->Janela().Travada());
    EXPECT_FALSE(Area().Estado().emProcessamento);
  }
}

// A run that went well but whose recovery copy cannot be written, during the run and at its end,
// fails with that reason: its results stay in the window but are not put over the project file.
TEST_F(WorkbenchBox, ARunWhoseRecoveryCopyCannotBeWrittenFailsWithThatReason) {
  Abrir(projeto);
  const std::string arquivo = Conteudo(projeto);
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrOk);
  testsupport::Alerts().Expect(platform::mrOk);
  {
    const EscritaDaRecuperacaoImpedida impedida(EscritaDaRecuperacaoImpedida::kPastaNoLugar);
    Rodar(false);
  }
  const std::vector<platform::AlertRequest>& vistos = testsupport::Alerts().Shown();
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos[0].text.rfind("A cópia de recuperação não pôde ser gravada: ", 0), 0u) << vistos[0].text;
  EXPECT_EQ(vistos[1].text.rfind("Não foi possível copiar o arquivo de recuperação", 0), 0u) << vistos[1].text;
  EXPECT_FALSE(Projetos().empty());
  EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), static_cast<int>(Projetos().size()));
  // The writes during the run failed too (the first iteration's at once): the run went on, and its
  // log tells of the failure once.
  const std::vector<std::string> texto = Linhas(Desk().ExportarProjeto());
  EXPECT_EQ(std::count_if(texto.begin(), texto.end(),
                          [](const std::string& l) { return l.find("A cópia de recuperação não pôde ser gravada: ") != std::string::npos; }),
            1);
  EXPECT_EQ(Conteudo(projeto), arquivo);
  EXPECT_FALSE(workbench->Janela().Travada());
}

// A run of a project whose node text would not read back puts no copy of it over the project
// file: the content puts the recovery copy over the project after every run, so a description
// typed as "}" and run without saving made the file open with every setting of the flowchart at
// its default. The run fails with the reason, as a copy that cannot be written does, and the file
// keeps its text.
TEST_F(WorkbenchBox, ARunWithANodeTextThatWouldNotReadBackLeavesTheProjectFileAsItWas) {
  Abrir(projeto);
  const std::string arquivo = Conteudo(projeto);
  EditarDescricao(TVetorStr{"}"});
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  testsupport::Alerts().Expect(platform::mrOk);
  testsupport::Alerts().Expect(platform::mrOk);
  Rodar(false);
  const std::vector<platform::AlertRequest>& vistos = testsupport::Alerts().Shown();
  ASSERT_EQ(vistos.size(), 3u);
  EXPECT_EQ(vistos[1].text.rfind("A cópia de recuperação não pôde ser gravada: ", 0), 0u) << vistos[1].text;
  EXPECT_NE(vistos[1].text.find("Descricao"), std::string::npos) << vistos[1].text;
  EXPECT_EQ(vistos[2].text.rfind("Não foi possível copiar o arquivo de recuperação", 0), 0u) << vistos[2].text;
  EXPECT_EQ(Conteudo(projeto), arquivo);
}

TEST_F(WorkbenchBox, DeleteKeyRemovesTheSelectedNodeCtrlZBringsItBackAndClosingAModifiedProjectAsks) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  const int nos = Desk().GetDadosControles().GetTotalItens();
  // A click on the variable x1 selects it; Delete reaches the flowchart through the keyboard monitor.
  // The window gets the size the place of x1 was read at (the drawing's place follows the width).
  Janela().SetBounds(0, 0, 800, 800);
  testsupport::ProcessEventsFor(50);
  platform::SimulateClick(Janela(), 182, 234);
  platform::SimulateKeyPress(platform::VK_DELETE);
  testsupport::ProcessEventsFor(50);
  EXPECT_EQ(Desk().GetDadosControles().GetTotalItens(), nos - 1);
  EXPECT_TRUE(Area().Estado().modificado);
  EXPECT_EQ(Janela().Caption(), "Orvalis - box.orv *");
  // Ctrl+Z undoes what "Editar" / "Desfazer" undoes: the node comes back, and Ctrl+Y takes it again.
  platform::SimulateKeyPress('Z', platform::ssCtrl);
  testsupport::ProcessEventsFor(50);
  EXPECT_EQ(Desk().GetDadosControles().GetTotalItens(), nos);
  platform::SimulateKeyPress('Y', platform::ssCtrl);
  testsupport::ProcessEventsFor(50);
  EXPECT_EQ(Desk().GetDadosControles().GetTotalItens(), nos - 1);

  // Closing asks whether to save; Cancel keeps the window and the project.
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrCancel);
  Janela().Close();
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Você gostaria de salvar o projeto antes?");
  EXPECT_TRUE(Janela().Visible());
  EXPECT_TRUE(Area().Estado().aberto);
}

TEST_F(WorkbenchBox, ADamagedProjectOrAFailedSaveIsShownAndChangesNothing) {
  // A damaged project: the message, an empty workbench, no file written.
  const std::string danificado = dir.Write("danificado.orv", std::string("<Fluxograma = Entrada>\n\0\x01\x02\x03", 27));
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrOk);
  Abrir(danificado);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text.rfind("Erro ao abrir o projeto\n\n", 0), 0u) << testsupport::Alerts().Shown()[0].text;
  EXPECT_FALSE(Area().Estado().aberto);
  EXPECT_EQ(Janela().Caption(), "Orvalis");
  std::vector<std::string> arquivos;
  for (const platform::FolderEntry& e : platform::ListFolder(dir.Path(), "*")) arquivos.push_back(e.name);
  EXPECT_EQ(arquivos.size(), 2u);

  // A save that cannot be written: the message, and the project stays marked modified.
  Abrir(projeto);
  Desk().ProcessaComando(TMatrizStr{{"ModeloModificado"}});
  EXPECT_EQ(Janela().Caption(), "Orvalis - box.orv *");
  // A folder holds the name chosen, so the file cannot be put in its place (as root too).
  dir.Write("pasta.orv/dentro.txt", "x");
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrOk);
  testsupport::Dialogs().ExpectFile(dir.Path() + "pasta.orv");
  Desk().ProcessaComando(TMatrizStr{{"SalvarAsProjeto"}});
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_TRUE(Area().Estado().modificado);
  EXPECT_EQ(Janela().Caption(), "Orvalis - box.orv *");
  EXPECT_EQ(Area().Estado().arquivo, projeto);
}

// Saves on a disk that fills up during the write: each is told, the project file keeps its text,
// and the project stays marked modified; closing then keeps the window, since saving failed.
TEST_F(WorkbenchBox, ASaveOnAFullDiskIsToldAndKeepsTheFileAndTheChanges) {
  testsupport::SmallDisk disk(1024 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small file system takes the administrator";
  const std::string texto = Conteudo(projeto);
  const std::string naDisk = disk.Path() + "box.orv";
  ASSERT_TRUE(platform::WriteFileAtomic(naDisk, texto));
  Abrir(naDisk);
  ASSERT_EQ(Area().Estado().arquivo, naDisk);
  Desk().ProcessaComando(TMatrizStr{{"ModeloModificado"}});
  disk.Fill(texto.size() / 2);
  for (const char* comando : {"SalvarProjeto", "SalvarAsProjeto"}) {
    SCOPED_TRACE(comando);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrOk);
    if (std::string(comando) == "SalvarAsProjeto") testsupport::Dialogs().ExpectFile(disk.Path() + "novo.orv");
    Desk().ProcessaComando(TMatrizStr{{comando}});
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro ao salvar o projeto");
    EXPECT_EQ(Conteudo(naDisk), texto);
    EXPECT_FALSE(platform::FileExists(disk.Path() + "novo.orv"));
    EXPECT_TRUE(Area().Estado().modificado);
    EXPECT_EQ(Area().Estado().arquivo, naDisk);
  }
  std::vector<std::string> arquivos;
  for (const platform::FolderEntry& e : platform::ListFolder(disk.Path(), "*"))
    if (!e.name.starts_with("fill-")) arquivos.push_back(e.name);
  EXPECT_EQ(arquivos, std::vector<std::string>{"box.orv"});
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrYes);  // "Você gostaria de salvar o projeto antes?"
  testsupport::Alerts().Expect(platform::mrOk);
  Janela().Close();
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_TRUE(Janela().Visible());
  EXPECT_EQ(Conteudo(naDisk), texto);
}

// Ctrl+S is one save however it ends: the menu's shortcut and the lower bar's "Modificado" field
// both watch the key, and a save that failed or whose dialog was cancelled leaves the field on,
// so the field's turn came after the menu's and asked again (the error box twice, the save dialog
// again at once). Each new press asks once more. The project stays marked modified.
TEST_F(WorkbenchBox, CtrlSThatFailsOrIsCancelledAsksOnce) {
  testsupport::SmallDisk disk(1024 * 1024);
  struct Caso {
    const char* nome;
    bool precisaDoDisco;  // the full disk is mounted only by the administrator
  };
  for (const Caso& caso : {Caso{"the file is gone, the save dialog cancelled", false},
                           Caso{"the disk is full", true}}) {
    SCOPED_TRACE(caso.nome);
    if (caso.precisaDoDisco && !disk.Mounted()) continue;
    const std::string arquivo = caso.precisaDoDisco ? disk.Path() + "box.orv" : dir.Path() + "sumido.orv";
    ASSERT_TRUE(platform::WriteFileAtomic(arquivo, Conteudo(projeto)));
    testsupport::Alerts().Clear();
    if (Area().Estado().modificado) testsupport::Alerts().Expect(platform::mrNo);  // "salvar o projeto antes?"
    Abrir(arquivo);
    ASSERT_EQ(Area().Estado().arquivo, arquivo);
    Desk().ProcessaComando(TMatrizStr{{"ModeloModificado"}});
    if (caso.precisaDoDisco) disk.Fill(0);
    else ASSERT_TRUE(platform::DeleteFile(arquivo));
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      testsupport::Alerts().Clear();
      testsupport::Dialogs().Clear();
      if (caso.precisaDoDisco) testsupport::Alerts().Expect(platform::mrOk);  // "Erro ao salvar o projeto"
      else testsupport::Dialogs().ExpectFileCancelled();
      platform::SimulateKeyPress('S', platform::ssCtrl);
      testsupport::ProcessEventsFor(50);
      EXPECT_EQ(testsupport::Alerts().Shown().size(), caso.precisaDoDisco ? 1u : 0u);
      EXPECT_EQ(testsupport::Dialogs().FileRequests().size(), caso.precisaDoDisco ? 0u : 1u);
      EXPECT_TRUE(Area().Estado().modificado);
      EXPECT_EQ(Janela().Caption(), "Orvalis - " + platform::ExtractFileName(arquivo) + " *");
    }
  }
}

// A project whose text would not open again is not saved: a node's description typed as a
// block's closing line, or holding a control character, made a file that the open refuses, and
// the save put it over the good one without a word. The save is told as failed, the file keeps
// its text and opens, and the project stays marked modified.
TEST_F(WorkbenchBox, AProjectTextThatWouldNotOpenAgainIsNotSaved) {
  const std::string texto = Conteudo(projeto);
  Abrir(projeto);
  // A value ending in CR or holding LF is read back as more lines than it was given as.
  for (const std::string& descricao : {std::string("</Fluxograma = Entrada>"), std::string("a\x01" "b"),
                                       std::string("</Fluxograma = Entrada>\r"),
                                       std::string("a\n</Fluxograma = Entrada>")}) {
    SCOPED_TRACE(descricao);
    EditarDescricao({descricao});
    ASSERT_TRUE(Area().Estado().modificado);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrOk);
    Desk().ProcessaComando(TMatrizStr{{"SalvarProjeto"}});
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro ao salvar o projeto");
    EXPECT_EQ(Conteudo(projeto), texto);
    EXPECT_NO_THROW(hostdesk::LerArquivoProjeto(projeto, platform::kLanguageEnglish));
    EXPECT_TRUE(Area().Estado().modificado);
  }
}

// A node's text whose lines "{" and "}" do not pair up is not saved: the settings text keeps each
// value between such lines and ends it at the "}" that pairs with its "{", so a description typed
// as "{" or "}" (or holding such a line) made a file that opened with every setting of the
// flowchart at its default, with a warning, and the next save lost them. The save is told as
// failed and the file keeps its text; a text whose braces pair up is saved and opens as typed.
TEST_F(WorkbenchBox, ANodeTextWhoseBraceLinesDoNotPairUpIsNotSaved) {
  struct Caso {
    TVetorStr descricao;
    bool gravada;
  };
  const Caso casos[] = {
      {{"{"}, false},         {{"}"}, false},           {{" } "}, false},           {{"a", "}"}, false},
      {{"}", "{"}, false},    {{"a\n{\nb"}, false},     {{"{", "}"}, true},         {{"a", "{", "b", "}"}, true},
      {{"{}"}, true},         {{"}}"}, true},           {{"{ a }"}, true},
  };
  Abrir(projeto);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(Linhas(caso.descricao).front() + " (" + std::to_string(caso.descricao.Length()) + " lines)");
    const std::string texto = Conteudo(projeto);
    EditarDescricao(caso.descricao);
    ASSERT_TRUE(Area().Estado().modificado);
    testsupport::Alerts().Clear();
    if (!caso.gravada) testsupport::Alerts().Expect(platform::mrOk);
    Desk().ProcessaComando(TMatrizStr{{"SalvarProjeto"}});
    if (!caso.gravada) {
      ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
      EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro ao salvar o projeto");
      EXPECT_EQ(Conteudo(projeto), texto);
      EXPECT_TRUE(Area().Estado().modificado);
      continue;
    }
    // Opened again, the flowchart keeps its settings and the description reads as typed.
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    ASSERT_FALSE(Area().Estado().modificado);
    Abrir(projeto);
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    EXPECT_EQ(Linhas(Desk().GetDadosControles().Item[7].GetPropriedadeValor("Descricao")), Linhas(caso.descricao));
  }
}

// A solver's model names stay through the model's checks, a save and an open when the node they
// come from is named with '>', which also parts an input line's key from its model name: the
// checks rebuilt the line "X1 (a>b)>x1" by the text before its first '>' ("X1 (a"), found no line
// of the node's key and wrote "X1 (a>b)>", the model name gone, and the solvers and the study
// check read "b)>x1" as the model name. A model name holding '>' was cut at it ("x1>y" kept "x1").
TEST_F(WorkbenchBox, ModelNamesOfANodeNamedWithAnArrowSurviveTheChecksASaveAndAnOpen) {
  struct Caso {
    std::string nome, modelo;
    bool roda;  // the study passes the run's check
  };
  const Caso casos[] = {{"a>b", "x1", true},  {"x>1>", "x1", true},  {"<x1>", "x1", true},
                        {"a)>b", "x1", true}, {"(a)>b", "x1", true}, {"x1", "x1>y", false}};
  Abrir(projeto);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome + " / " + caso.modelo);
    const std::vector<std::string> entradas{"X1 (" + caso.nome + ")>" + caso.modelo, "X2 (x2)>x2"};
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"4"}, {"Descricao"}, {caso.nome}});
    for (const char* solver : {"6", "7", "8"})
      Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {solver}, {"Entrada"}, {entradas[0], entradas[1]}});
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez == 0 ? "edited" : "opened again");
      const TSetupGlobal dados = Desk().GetDadosControles();
      for (int solver : {6, 7, 8}) EXPECT_EQ(Linhas(dados.Item[solver].GetPropriedadeValor("Entrada")), entradas);
      EXPECT_EQ(hostcore::VerificarEstudo(dados).Valido(), caso.roda);
      if (vez == 1) break;
      ASSERT_NO_FATAL_FAILURE(SalvarEAbrirDeNovo());
    }
  }
}

// A chart series' description keeps its text through a save and an open, line breaks, the
// record text's own words and the separators of other formats included: the chart's settings are
// record text kept in the flowchart's settings, one line per value, and a description typed over
// two lines came back without its second line, or, when that line named a field of the series
// ("TimeStep"), with the fields after it shifted, and the project no longer opened.
TEST_F(WorkbenchBox, AChartSeriesDescriptionReadsBackAsTypedAfterASaveAndAnOpen) {
  const std::string descricoes[] = {"duas\nlinhas", "a\nTimeStep", "a;b,c=d|e\tf \"g\" > ã ç µ", "</Record>",
                                    "<Record>", "<Record>\n<Record>", "<EstruturaStr>"};
  Abrir(projeto);
  Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
  for (const std::string& descricao : descricoes)
    AdicionarGraficoDePontos("SolucaoAtual", descricao, {GerarEixo("Eixo1", "x1", "VariavelComum 1", 0, 6, false, true, true)});
  Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  const int primeiro = Desk().GetDadosControles().GetTotalItens() - int(std::size(descricoes));
  ASSERT_NO_FATAL_FAILURE(SalvarEAbrirDeNovo());
  ASSERT_EQ(Area().Estado().arquivo, projeto);
  const TSetupGlobal dados = Desk().GetDadosControles();
  for (std::size_t k = 0; k < std::size(descricoes); ++k) {
    SCOPED_TRACE(descricoes[k]);
    TVetorSerie series;
    LerRegistros(dados.Item[primeiro + int(k)], "Series", series);  // as the chart reads them
    ASSERT_EQ(series.Length(), 1);
    EXPECT_EQ(series[0].Descricao, descricoes[k]);
    EXPECT_EQ(series[0].nSerie, "SolucaoAtual");
    EXPECT_FALSE(series[0].Linha.Plotar);
  }
}

// Texts a user can type into a project's settings read back as typed after a save and an open,
// the separators of the project's formats and other files included: a variable's name (its
// solver lines follow it), a solver's description and its formula. Blanks and control characters
// at either end are dropped, as the settings text trims every line.
TEST_F(WorkbenchBox, AwkwardTextsInAProjectsSettingsReadBackAsTypedAfterASaveAndAnOpen) {
  struct Caso {
    std::string texto, lido;
  };
  const Caso casos[] = {
      {"a;b,c=d|e", "a;b,c=d|e"},   {"a\tb", "a\tb"},         {"\"aspas\" 'e'", "\"aspas\" 'e'"},
      {"ã ç µ ≤ 😀", "ã ç µ ≤ 😀"}, {"a\rb", "a\rb"},         {"  x  ", "x"},
      {"//", "//"},                 {"<Record>", "<Record>"}, {"<Fluxograma = Outro>", "<Fluxograma = Outro>"},
      {"=1+2", "=1+2"},             {"a%1b", "a%1b"},         {"C:\\pasta\\arquivo.xls", "C:\\pasta\\arquivo.xls"},
  };
  Abrir(projeto);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(::testing::PrintToString(caso.texto));
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"4"}, {"Descricao"}, {caso.texto}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"7"}, {"Descricao"}, {caso.texto}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"7"}, {"Input"}, {caso.texto}});
    for (const char* solver : {"6", "7", "8"})
      Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {solver}, {"Entrada"}, {"X1 (" + caso.texto + ")>x1", "X2 (x2)>x2"}});
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
    ASSERT_NO_FATAL_FAILURE(SalvarEAbrirDeNovo());
    const TSetupGlobal dados = Desk().GetDadosControles();
    EXPECT_EQ(Linhas(dados.Item[4].GetPropriedadeValor("Descricao")), std::vector<std::string>{caso.lido});
    EXPECT_EQ(Linhas(dados.Item[7].GetPropriedadeValor("Descricao")), std::vector<std::string>{caso.lido});
    EXPECT_EQ(Linhas(dados.Item[7].GetPropriedadeValor("Input")), std::vector<std::string>{caso.lido});
    EXPECT_EQ(Linhas(dados.Item[7].GetPropriedadeValor("Entrada")),
              (std::vector<std::string>{"X1 (" + caso.lido + ")>x1", "X2 (x2)>x2"}));
  }
}

// A solver's model names stay through a save and an open when the node they come from is named
// with blanks or control characters at its ends. The settings text trims every value line, so
// such a name comes back without them, while the solver's input and output lines keep them inside
// their keys ("X1 (x1 )>x1"); the open then rebuilt every line whose key no longer matched as
// "X1 (x1)>", the model name gone, and the study no longer ran.
TEST_F(WorkbenchBox, ModelNamesOfANodeNamedWithBlanksAtItsEndsSurviveASaveAndAnOpen) {
  const std::string nomes[] = {"x1 ", " x1", " x1 \t", "\tx1", "x1\r"};
  Abrir(projeto);
  for (const std::string& nome : nomes) {
    SCOPED_TRACE("\"" + nome + "\"");
    // Variable X1 (node 4) and attribute Y1 (node 9) named so; the first solver's lines assigned.
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"4"}, {"Descricao"}, {nome}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"9"}, {"Descricao"}, {nome}});
    for (const char* solver : {"6", "7", "8"})
      Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {solver}, {"Entrada"}, {"X1 (" + nome + ")>x1", "X2 (x2)>x2"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"6"}, {"Saida"}, {"Y1 (" + nome + ")>f"}});
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
    ASSERT_TRUE(hostcore::VerificarEstudo(Desk().GetDadosControles()).Valido());
    ASSERT_NO_FATAL_FAILURE(SalvarEAbrirDeNovo());
    const TSetupGlobal dados = Desk().GetDadosControles();
    EXPECT_EQ(Linhas(dados.Item[4].GetPropriedadeValor("Descricao")), std::vector<std::string>{"x1"});
    EXPECT_EQ(Linhas(dados.Item[6].GetPropriedadeValor("Entrada")), (std::vector<std::string>{"X1 (x1)>x1", "X2 (x2)>x2"}));
    EXPECT_EQ(Linhas(dados.Item[6].GetPropriedadeValor("Saida")), std::vector<std::string>{"Y1 (x1)>f"});
    const hostcore::TVerificacaoEstudo verificacao = hostcore::VerificarEstudo(dados);
    EXPECT_TRUE(verificacao.Valido()) << (verificacao.Valido() ? "" : hostcore::TextoProblema("estudo", verificacao.problemas[0]));
  }
}

// Two variables whose names differ only by blanks or control characters at their ends are one
// name once the project is saved and opened again (the settings text trims every line), so the
// study that ran before the save was refused after the open ("the name 'x1' is taken by element
// 5"), and the user could no longer run the project as saved. The run's check now compares the
// names as a saved project gives them back and refuses them before the save; names that stay
// apart after the trim pass before and after.
TEST_F(WorkbenchBox, VariablesNamedAlikeButForBlanksAtTheirEndsAreRefusedBeforeTheSaveAsAfterTheOpen) {
  struct Caso {
    std::string nome;
    std::string recusa;  // the refusal of element 6's name; empty when it passes
  };
  auto blancos = [](const std::string& nome) {
    return "the name '" + nome + "' is that of element 5 but for blanks at its ends, which a saved project does not keep";
  };
  const Caso casos[] = {{"x1 ", blancos("x1 ")},   {" x1", blancos(" x1")}, {"x1\t", blancos("x1\t")},
                         {"x1\r", blancos("x1\r")}, {"x1 b", ""},            {"x1b", ""}};
  Abrir(projeto);
  auto recusa = [](const TSetupGlobal& dados) {
    for (const hostcore::TProblemaEstudo& p : hostcore::VerificarEstudo(dados, platform::kLanguageEnglish).problemas)
      if (p.elemento == 6 && p.ajuste == "Descricao") return p.mensagem;
    return std::string();
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE("\"" + caso.nome + "\"");
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"4"}, {"Descricao"}, {"x1"}});
    Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {"5"}, {"Descricao"}, {caso.nome}});
    for (const char* solver : {"6", "7", "8"})
      Desk().ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {solver}, {"Entrada"}, {"X1 (x1)>x1", "X2 (" + caso.nome + ")>x2"}});
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
    EXPECT_EQ(recusa(Desk().GetDadosControles()), caso.recusa);
    EXPECT_EQ(hostcore::VerificarEstudo(Desk().GetDadosControles()).Valido(), caso.recusa.empty());
    ASSERT_NO_FATAL_FAILURE(SalvarEAbrirDeNovo());
    EXPECT_EQ(recusa(Desk().GetDadosControles()).empty(), caso.recusa.empty());
    EXPECT_EQ(hostcore::VerificarEstudo(Desk().GetDadosControles()).Valido(), caso.recusa.empty());
  }
}

// A project file whose history lost the ID of its feasibility column, as a disk fault or a hand
// edit leaves it: opening it tells the damage in one warning, and the history shows every design of
// the saved run (every row painted was a box of its own, over a hundred on opening alone). The
// next run builds its history anew, with every column.
TEST_F(WorkbenchBox, AProjectWhoseHistoryLostAColumnsIDOpensWithOneWarningAndItsWholeHistory) {
  Abrir(projeto);
  Rodar(false);
  const int projetos = static_cast<int>(Projetos().size());
  ASSERT_GT(projetos, 100);
  // The run's end put the recovery copy, its history with it, over the project file.
  std::string texto = Conteudo(projeto);
  const std::string coluna = "<Record>\nID\nViável\n";
  const std::size_t pos = texto.find(coluna);
  ASSERT_NE(pos, std::string::npos);
  texto.replace(pos, coluna.size(), "<Record>\nID\nViavel\n");
  const std::string danificado = dir.Write("danificado.orv", texto);

  // The finished run left the project modified: the question to save it first is answered "No".
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);
  testsupport::Alerts().Expect(platform::mrOk);
  Abrir(danificado);
  Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
  testsupport::ProcessEventsFor(50);
  platform::SimulateClick(Janela(), 277, 44);  // the results' "Historico" tab
  Foto("box-damaged-history");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Você gostaria de salvar o projeto antes?");
  EXPECT_EQ(testsupport::Alerts().Shown()[1].caption, "Histórico danificado");
  EXPECT_NE(testsupport::Alerts().Shown()[1].text.find("\"Viável\""), std::string::npos);
  EXPECT_EQ(Area().Estado().arquivo, danificado);
  EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), projetos);

  Rodar(false);
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 2u);
  EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), static_cast<int>(Projetos().size()));
  EXPECT_EQ(static_cast<int>(Projetos().size()), projetos);
}

// A project file may have blank lines before and between its blocks, as a hand edit leaves them:
// it opens with its flowchart, history and run log. The blank lines went with the next block, whose
// reader took the first for its opening line: a blank line before the flowchart opened an empty
// study, and one before the history or the run log dropped them behind a programming error box.
TEST_F(WorkbenchBox, BlankLinesBetweenAProjectsBlocksOpenEveryBlock) {
  Abrir(projeto);
  Rodar(false);
  const int projetos = static_cast<int>(Projetos().size());
  ASSERT_GT(projetos, 100);
  const int itens = Desk().GetDadosControles().GetTotalItens();
  const std::vector<double> contagens = workbenchteste::ContagensDoLog(Desk().ExportarProjeto());
  ASSERT_FALSE(contagens.empty());
  std::string texto = "\n \t\n" + Conteudo(projeto);
  for (const char* bloco : {"\n<Historico = ", "\n<TaskJournal = "}) {
    const std::size_t pos = texto.find(bloco);
    ASSERT_NE(pos, std::string::npos) << bloco;
    texto.insert(pos, "\n");
  }
  const std::string espacado = dir.Write("espacado.orv", texto);

  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);  // the finished run's project is not saved first
  Abrir(espacado);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Você gostaria de salvar o projeto antes?");
  EXPECT_EQ(Area().Estado().arquivo, espacado);
  EXPECT_EQ(Desk().GetDadosControles().GetTotalItens(), itens);
  EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), projetos);
  EXPECT_EQ(workbenchteste::ContagensDoLog(Desk().ExportarProjeto()), contagens);
}

// A project file whose flowchart holds a link its tools cannot have (the plan's out port edited to
// 9, as a hand edit or a disk fault leaves it): the project opens without that link, and one box
// names it, since the next save loses it, in the language the workbench was switched to. Before,
// the link was left out without a word; then the box spoke Portuguese in every language, since the
// language never reached the flowchart's diagram.
TEST_F(WorkbenchBox, AProjectWithALinkItsToolsRefuseOpensWithOneWarningNamingIt) {
  const std::string box = Conteudo(projeto);
  // The first link: node 3 (the plan) from its right port to node 2's left port.
  const std::string ligacoes = "\n15\n3\n2\n2\n4\n";
  const std::size_t pos = box.find(ligacoes);
  ASSERT_NE(pos, std::string::npos);
  std::string texto = box;
  texto.replace(pos, ligacoes.size(), "\n15\n3\n2\n9\n4\n");
  const std::string danificado = dir.Write("danificado.orv", texto);
  std::string semLigacao = box;
  semLigacao.replace(pos, ligacoes.size(), "\n14\n");

  const struct {
    int idioma;
    const char* titulo;
    const char* ligacao;
  } casos[] = {
      {platform::kLanguageEnglish, "Links dropped", "from \"PlanLowDisc\" (port 9) to \"MBA\" (port 4)"},
      {platform::kLanguageFrench, "Liaisons écartées", "de \"PlanLowDisc\" (port 9) vers \"MBA\" (port 4)"},
      {platform::kLanguagePortuguese, "Ligações descartadas", "de \"PlanLowDisc\" (porta 9) para \"MBA\" (porta 4)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.idioma);
    ASSERT_NO_FATAL_FAILURE(TrocarIdioma(caso.idioma));
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrOk);
    Abrir(danificado);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, caso.titulo);
    EXPECT_NE(testsupport::Alerts().Shown()[0].text.find(caso.ligacao), std::string::npos)
        << testsupport::Alerts().Shown()[0].text;
    EXPECT_EQ(Area().Estado().arquivo, danificado);
    EXPECT_FALSE(Area().Estado().modificado);
    // The project is the file without that link, and so it is saved.
    const std::string salvo = dir.Path() + "salvo-" + std::to_string(caso.idioma) + ".orv";
    testsupport::Dialogs().ExpectFile(salvo);
    Desk().ProcessaComando(TMatrizStr{{"SalvarAsProjeto"}});
    EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_TRUE(Conteudo(salvo) == semLigacao) << "the saved project differs from the file without the link";
  }
}

// A project opened with the history of a finished run has no stopped run to resume: the command
// "Resume" (a command script's, say; the menu's item and Ctrl+F5 are off) changes nothing. Before,
// it ran the study again into the kept history (every design a second time, under the same IDs)
// and the run's end put that over the project file.
TEST_F(WorkbenchBox, TheResumeCommandOnAnOpenedProjectLeavesItsHistoryAndFileAsTheyAre) {
  Abrir(projeto);
  Rodar(false);
  ASSERT_GT(Projetos().size(), 100u);
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);  // the finished run left the project modified
  Abrir(projeto);
  ASSERT_EQ(Area().Estado().arquivo, projeto);
  const std::string arquivo = Conteudo(projeto);
  const std::vector<std::string> historico = Linhas(Desk().ProcessaComando(TMatrizStr{{"GetResultados", kAbaDisciplina}}));
  const int linhas = Desk().GetTotalItensHistorico(kAbaDisciplina);
  ASSERT_GT(linhas, 100);

  for (const char* comando : {"Resume", "ForcedResume"}) {
    SCOPED_TRACE(comando);
    testsupport::Alerts().Clear();
    Desk().ProcessaComando(TMatrizStr{{comando}});
    testsupport::ProcessEventsFor(50);
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    EXPECT_EQ(Desk().GetTotalItensHistorico(kAbaDisciplina), linhas);
    // Compared whole, not printed: the texts are long.
    EXPECT_TRUE(Linhas(Desk().ProcessaComando(TMatrizStr{{"GetResultados", kAbaDisciplina}})) == historico);
    EXPECT_TRUE(Conteudo(projeto) == arquivo) << "the project file was rewritten";
    EXPECT_FALSE(Area().Estado().modificado);
    EXPECT_FALSE(workbench->Janela().Travada());
  }
}

}  // namespace

// A file that is not a whole project is refused with the reason, before the open project is
// closed: the workbench keeps its project, title and unsaved changes, the refused file keeps its
// content and mode, and the next Ctrl+S saves the project, keeping its file's private mode.
TEST_F(WorkbenchBox, AFileThatIsNotAWholeProjectLeavesTheWorkbenchAsItWas) {
  const std::string box = Conteudo(projeto);
  const std::size_t fim = box.rfind("</Fluxograma = Entrada>");
  ASSERT_NE(fim, std::string::npos);
  ASSERT_EQ(::chmod(projeto.c_str(), 0600), 0);
  // The desk's check before the open and the host's read of the file read it once.
  long leituras = LeiturasArquivoProjeto();
  Abrir(projeto);
  EXPECT_EQ(LeiturasArquivoProjeto() - leituras, 1);
  Desk().ProcessaComando(TMatrizStr{{"ModeloModificado"}});
  ASSERT_EQ(Janela().Caption(), "Orvalis - box.orv *");
  const int nos = Desk().GetDadosControles().GetTotalItens();
  struct Caso { const char* arquivo; std::string conteudo; const char* motivo; };
  const Caso casos[] = {
      {"notes.txt", "bread\nmilk\n", "linha 1: \"bread\""},
      {"cortado.orv", box.substr(0, box.size() / 2), "não tem fim"},
      {"sem-fim.orv", box.substr(0, fim) + "</Fluxograma = Entrda>\n", "não tem fim"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const std::string arquivo = dir.Write(c.arquivo, c.conteudo);
    ASSERT_EQ(::chmod(arquivo.c_str(), 0640), 0);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrOk);
    leituras = LeiturasArquivoProjeto();
    Abrir(arquivo);
    EXPECT_EQ(LeiturasArquivoProjeto() - leituras, 1);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    const std::string& texto = testsupport::Alerts().Shown()[0].text;
    EXPECT_EQ(texto.rfind("Erro ao abrir o projeto\n\n", 0), 0u) << texto;
    EXPECT_NE(texto.find(c.motivo), std::string::npos) << texto;
    EXPECT_EQ(Janela().Caption(), "Orvalis - box.orv *");
    EXPECT_EQ(Area().Estado().arquivo, projeto);
    EXPECT_TRUE(Area().Estado().modificado);
    EXPECT_EQ(Desk().GetDadosControles().GetTotalItens(), nos);
    // Ctrl+S saves the project, never the refused file.
    testsupport::Alerts().Clear();
    platform::SimulateKeyPress('S', platform::ssCtrl);
    testsupport::ProcessEventsFor(50);
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    EXPECT_EQ(Janela().Caption(), "Orvalis - box.orv");
    EXPECT_EQ(Conteudo(arquivo), c.conteudo);
    struct stat info;
    ASSERT_EQ(::stat(arquivo.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ASSERT_EQ(::stat(projeto.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the save made the private project readable by others";
    Desk().ProcessaComando(TMatrizStr{{"ModeloModificado"}});
  }
}

namespace {

// "Problema"/"Novo" (Ctrl+N) shows the new-project dialog with "Novo" selected; Down selects
// "Clássico" and OK opens the classic wizard's own window, a second modal loop inside the first;
// its OK with the default tables gives the script the main interface runs: the classic problem's
// 8 nodes and 6 links on the flowchart.
TEST_F(WorkbenchBox, ANewProjectFromTheClassicWizardShowsItsFlowchart) {
  bool wizard = false;
  ASSERT_NO_FATAL_FAILURE(NovoProjetoClassico([&] { wizard = true; }));
  EXPECT_TRUE(wizard);

  ASSERT_TRUE(Area().Estado().aberto);
  EXPECT_EQ(Desk().GetDadosControles().GetTotalItens(), 8);
  const flowboardteste::Desenho desenho = flowboardteste::LerDesenho(Desk().ExportarProjeto());
  std::vector<std::string> ferramentas;
  for (const std::vector<std::string>& no : desenho.nos) ferramentas.push_back(no[2]);
  EXPECT_EQ(ferramentas, (std::vector<std::string>{"Disciplina", "Otimizacao", "SeekTheta", "PlanLowDisc",
                                                   "VariavelComum", "EvalAlgebra", "AtributoPassagem", "Objetivo"}));
  EXPECT_EQ(desenho.ligacoes.size(), 6u);
  Foto("classic-new-project");
}

// The dark pixels of the first title's drop-down, opened by a press on the title and closed by
// the pointer leaving it: its commands' texts, none when it draws nothing.
int EscurosNoMenu(platform::TForm& pJanela) {
  auto apontar = [&](int x, int y) {
    platform::Mouse->SetCursorPos(pJanela.ClientToScreen({x, y}));
    platform::SimulateMouseMove(pJanela, x, y);
  };
  apontar(4, 15);
  platform::SimulateClick(pJanela, 4, 15);
  platform::TWinControl* lista = nullptr;
  auto aberta = [&] {
    lista = dynamic_cast<platform::TWinControl*>(menuteste::Procurar(pJanela, "paProblema"));
    return lista && lista->Visible();
  };
  if (!testsupport::ProcessEventsUntil(aberta, 2000)) return -1;
  testsupport::ProcessEventsFor(100);
  const platform::TBitmap tela = testsupport::Snapshot(*lista);
  int escuros = 0;
  for (int y = 0; y < tela.Height(); ++y)
    for (int x = 0; x < tela.Width(); ++x) {
      const platform::TColor c = testsupport::PixelAt(tela, x, y);
      escuros += (c & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80;
    }
  apontar(pJanela.ClientWidth() / 2, pJanela.ClientHeight() / 2);
  testsupport::ProcessEventsUntil([&] { return !aberta(); }, 5000);
  return escuros;
}

// The classic wizard's OK over a modified project asks whether to save it first; Cancel there
// keeps the project as it was, and the workbench as usable as before: the wizard's script had
// already put the content into model editing, and the upper menu stayed in it, its drop-downs
// opening blank (a menu being edited lays out and draws nothing).
TEST_F(WorkbenchBox, CancelAtTheSaveQuestionOfTheClassicWizardKeepsTheProjectAndTheMenu) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  EditarDescricao(TVetorStr{"alterado"});
  const TVetorStr antes = Desk().ExportarProjeto();
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrCancel);  // "Você gostaria de salvar o projeto antes?"
  ASSERT_NO_FATAL_FAILURE(NovoProjetoClassico([] {}));
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Você gostaria de salvar o projeto antes?");
  EXPECT_EQ(Linhas(Desk().ExportarProjeto()), Linhas(antes));
  EXPECT_EQ(Janela().Caption(), "Orvalis - box.orv *");

  EXPECT_GT(EscurosNoMenu(Janela()), 100) << "the first drop-down showed no commands";
}

// Ctrl+N while the new-project dialog shows opens no second dialog: the second one used to free
// the first while its modal loop ran, and the program crashed when that loop ended.
TEST_F(WorkbenchBox, CtrlNWhileTheNewProjectDialogShowsOpensNoSecondOne) {
  int nivel = -1;
  const testewizard::Roteiro roteiro(std::vector<testewizard::Passo>{testewizard::Passo(DialogoMostra(1), [&] {
    Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Fluxograma"}});  // a click on the tab
    platform::SimulateKeyPress('N', platform::ssCtrl);
    testsupport::ProcessEventsFor(100);
    nivel = platform::Application->ModalLevel();
    if (BotaoVisivel(Janela(), "Cancelar")) Clicar("Cancelar");
  })});
  // A second dialog (the fault) is cancelled too, so the test ends instead of hanging.
  ASSERT_NO_FATAL_FAILURE(CtrlNAteFechar(10000));
  EXPECT_EQ(nivel, 1);
}

}  // namespace

namespace {

// One language at a time: switched in the lower bar, the workbench shows its upper menu and the
// boxes the host and the platform draw in that language only. The texts each language must show
// (and the other languages must not): the upper menu's titles and the commands of its first
// drop-down, the platform's buttons of the save question, the host's message when the study
// cannot run, the reasons a file cannot be opened, and the open dialog's own texts.
struct TTextosIdioma {
  int idioma;
  std::vector<std::string> titulosMenu;      // the upper menu's five titles, left to right
  std::vector<std::string> comandosArquivo;  // the commands of the first title's drop-down
  std::vector<std::string> botoesPergunta;   // Yes, No, Cancel
  std::vector<std::string> estudo;           // pieces of the host's message about the study
  std::vector<std::string> recusas;          // pieces of the boxes refusing a list and a missing file
  std::vector<std::string> dialogo;          // texts of the open dialog
};

const TTextosIdioma kIdiomas[] = {
    {1,
     {"Problema", "Editar", "Superfícies de Resposta", "Executar", "Opções"},
     {"Novo Arquivo", "Abrir Arquivo", "Salvar Arquivo", "Salvar Como", "Fechar Arquivo", "Finalizar"},
     {"&Sim", "&Não", "Cancelar"},
     {"O estudo não pode ser executado:", "elemento 8 (EvalAlgebra", "ajuste Input: um sinal de menos antes de 'x2'"},
     {"não é um projeto completo: linha 1: \"bread\" está fora de todos os blocos de um projeto",
      "Não é possível abrir o arquivo"},
     {"Procurar em:", "Nome do arquivo:", "Abrir", "Cancelar", "Data de modificação"}},
    {2,
     {"Problème", "Édition", "Surfaces de Réponse", "Exécuter", "Options"},
     {"Nouveau Fichier", "Ouvrir Fichier", "Enregistrer Fichier", "Enregistrer Sous", "Fermer Fichier", "Quitter"},
     {"&Oui", "&Non", "Annuler"},
     {"L'étude ne peut pas être exécutée :", "élément 8 (EvalAlgebra", "réglage Input : un signe moins devant 'x2'"},
     {"n'est pas un projet complet : ligne 1 : \"bread\" est en dehors de tout bloc d'un projet",
      "Impossible d'ouvrir le fichier"},
     {"Voir dans :", "Nom de fichier :", "Ouvrir", "Annuler", "Dernière modification"}},
    {3,
     {"Problem", "Edit", "Response Surfaces", "Run", "Options"},
     {"New File", "Open File", "Save File", "Save As", "Close File", "Exit"},
     {"&Yes", "&No", "Cancel"},
     {"The study cannot be run:", "element 8 (EvalAlgebra", "setting Input: a minus sign before 'x2'"},
     {"is not a whole project: line 1: \"bread\" stands outside every block of a project", "Cannot open file"},
     {"Look in:", "File name:", "Open", "Cancel", "Date Modified"}},
};

bool Contem(const std::vector<std::string>& pTextos, const std::string& pTexto) {
  return std::find(pTextos.begin(), pTextos.end(), pTexto) != pTextos.end();
}

// A picture of the box the request stands for, as the desktop program shows it, in the gallery
// as build/screens/Orvalis-language-<n>-<pState>.png.
void FotoCaixa(const platform::AlertRequest& pPedido, int pIdioma, const std::string& pEstado) {
  platform::TPngImage png;
  png.Assign(platform::AlertPicture(pPedido));
  png.SaveToFile(testsupport::ScreensFolder() + "Orvalis-language-" + std::to_string(pIdioma) + "-" + pEstado + ".png");
}

// The menu draws its texts, so they are read from its layout: each title spans its text's width
// and 10 pixels on each side, and a drop-down list is 52 pixels wider than its widest command.
int InicioTitulo(const std::vector<std::string>& pTitulos, int n) {
  int x = 0;
  for (int i = 0; i < n; ++i) x += 20 + menuteste::LarguraTexto(pTitulos[i]);
  return x;
}
int LarguraLista(const std::vector<std::string>& pComandos) {
  int maior = 0;
  for (const std::string& c : pComandos) maior = std::max(maior, menuteste::LarguraTexto(c));
  return 52 + maior;
}

}  // namespace

TEST_F(WorkbenchBox, EachLanguageShowsTheHostsAndThePlatformsBoxesInThatLanguageOnly) {
  Abrir(projeto);
  ASSERT_TRUE(Area().Estado().aberto);
  for (const TTextosIdioma& idioma : kIdiomas) {
    SCOPED_TRACE(idioma.idioma);
    ASSERT_NO_FATAL_FAILURE(TrocarIdioma(idioma.idioma));
    if (idioma.idioma == 2) Foto("language-fr");

    // The upper menu: a press on the middle of the fourth title, where this language's titles put
    // it, opens its drop-down ("Executar"); the first title's drop-down is as wide as this
    // language's commands make it.
    auto abrir = [&](int x, const char* pID) {
      auto aberta = [&] {
        auto* lista = dynamic_cast<platform::TWinControl*>(menuteste::Procurar(Janela(), pID));
        return lista && lista->Visible() ? lista : nullptr;
      };
      // The menu's hide timer asks where the pointer is: it is put where the events say.
      auto apontar = [&](int px, int py) {
        platform::Mouse->SetCursorPos(Janela().ClientToScreen({px, py}));
        platform::SimulateMouseMove(Janela(), px, py);
      };
      apontar(x, 15);
      platform::SimulateClick(Janela(), x, 15);
      if (!testsupport::ProcessEventsUntil([&] { return aberta() != nullptr; }, 2000)) return 0;
      const int largura = aberta()->Width();
      // The pointer leaving the menu closes it.
      apontar(Janela().ClientWidth() / 2, Janela().ClientHeight() / 2);
      EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return aberta() == nullptr; }, 5000)) << pID;
      return largura;
    };
    EXPECT_GT(abrir(InicioTitulo(idioma.titulosMenu, 3) + 10 + menuteste::LarguraTexto(idioma.titulosMenu[3]) / 2,
                    "paExecutar"),
              0);
    const int largura = abrir(4, "paProblema");
    EXPECT_EQ(largura, LarguraLista(idioma.comandosArquivo));
    for (const TTextosIdioma& outro : kIdiomas) {
      if (LarguraLista(outro.comandosArquivo) != LarguraLista(idioma.comandosArquivo)) {
        EXPECT_NE(largura, LarguraLista(outro.comandosArquivo)) << outro.idioma;
      }
    }

    std::vector<std::string> textos;
    // The save question at closing: the question is the content's own; the buttons are the platform's.
    Desk().ProcessaComando(TMatrizStr{{"ModeloModificado"}});
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrCancel);
    Janela().Close();
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    std::vector<std::string> botoes;
    for (const platform::AlertButton& b : testsupport::Alerts().Shown()[0].buttons) botoes.push_back(b.caption);
    EXPECT_EQ(botoes, idioma.botoesPergunta);
    FotoCaixa(testsupport::Alerts().Shown()[0], idioma.idioma, "question");
    textos.insert(textos.end(), botoes.begin(), botoes.end());

    // A formula the evaluator cannot take: the host's message names the element and the setting
    // as before.
    FormulaQueNaoRoda();
    RodarSemSalvar();
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 2u) << testsupport::Alerts().Shown()[0].text;
    // A copy: the responder's list is cleared below, before the last checks read the message.
    const platform::AlertRequest problema = testsupport::Alerts().Shown()[1];
    for (const std::string& parte : idioma.estudo) EXPECT_NE(problema.text.find(parte), std::string::npos) << problema.text;
    for (const platform::AlertButton& b : problema.buttons) textos.push_back(b.caption);
    FotoCaixa(problema, idioma.idioma, "study");

    // Files that cannot be opened (a list, a file that is gone): the reader's reasons follow the
    // box's fixed title.
    std::string recusas;
    for (const std::string& arquivo : {dir.Write("lista.orv", "bread\n"), dir.Path() + "sumiu.orv"}) {
      testsupport::Alerts().Clear();
      testsupport::Alerts().Expect(platform::mrOk);
      Abrir(arquivo);
      ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u) << arquivo;
      recusas += testsupport::Alerts().Shown()[0].text + "\n";
      FotoCaixa(testsupport::Alerts().Shown()[0], idioma.idioma, "refused-" + platform::ExtractFileName(arquivo));
    }
    for (const std::string& parte : idioma.recusas) EXPECT_NE(recusas.find(parte), std::string::npos) << recusas;

    // The open dialog the platform draws.
    platform::FileDialogRequest pedido;
    pedido.title = "Orvalis";
    pedido.initialDir = dir.Path();
    pedido.filter = "Orvalis|*.orv";
    const std::vector<std::string> dialogo = platform::FileDialogTexts(pedido);
    for (const std::string& texto : idioma.dialogo) EXPECT_TRUE(Contem(dialogo, texto)) << texto;
    textos.insert(textos.end(), dialogo.begin(), dialogo.end());

    // Nothing of another language: none of its captions and dialog texts, none of its message's pieces.
    for (const TTextosIdioma& outro : kIdiomas) {
      if (outro.idioma == idioma.idioma) continue;
      for (const auto* lista : {&outro.botoesPergunta, &outro.dialogo})
        for (const std::string& texto : *lista) EXPECT_FALSE(Contem(textos, texto)) << texto;
      for (const std::string& parte : outro.estudo) EXPECT_EQ(problema.text.find(parte), std::string::npos) << parte;
      for (const std::string& parte : outro.recusas) EXPECT_EQ(recusas.find(parte), std::string::npos) << parte;
    }
  }
}
namespace {

// A project whose flowchart cannot be read is refused with the reason in the workbench's
// language, as a file that is not a whole project is.
TEST_F(WorkbenchBox, AFlowchartThatCannotBeReadIsToldInTheInterfaceLanguage) {
  const std::string box = Conteudo(projeto);
  const struct {
    const char* de;
    const char* para;
    const char* motivo;
  } casos[] = {
      {"<Fluxograma = Entrada>\n15\n620\n", "<Fluxograma = Entrada>\n15\n6x0\n", "linha 2: '6x0' não é um valor inteiro válido"},
      {"<Fluxograma = Entrada>\n15\n620\n", "<Fluxograma = Entrada>\n15\n-9999999\n",
       "linha 2: a posição -9999999 está fora de [-1000000, 1000000]"},
      {"<<Propriedades>>\n15\nDisciplina\n8\n", "<<Propriedades>>\n15\nDisciplina\n8x\n",
       "linha 171: '8x' não é um valor inteiro válido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.para);
    std::string texto = box;
    ASSERT_NE(texto.find(c.de), std::string::npos);
    texto.replace(texto.find(c.de), std::string(c.de).size(), c.para);
    const std::string arquivo = dir.Write("ilegivel.orv", texto);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrOk);
    Abrir(arquivo);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, std::string("Erro ao abrir o projeto\n\n") + c.motivo);
  }
}

// While a node's editor is open, undo and redo leave the flowchart alone, by their keys and by the
// "Editar" drop-down: the editor, opened by a double click while the drop-down showed, locks the
// menu, which closes the drop-down (it stayed on screen until the menu's hide tick, and its
// "Desfazer" undid the flowchart under the editor, whose edit was then lost); a click that still
// reaches it passes nothing. Once the editor is closed, the keys undo as before.
TEST_F(WorkbenchBox, UndoAndRedoLeaveTheFlowchartAloneWhileANodesEditorIsOpen) {
  Abrir(projeto);
  // The window gets the size the place of x1 was read at (the drawing's place follows the width).
  Janela().SetBounds(0, 0, 800, 800);
  testsupport::ProcessEventsFor(50);
  // Two edits, the second undone: both an undo and a redo are on offer.
  EditarDescricao(TVetorStr{"primeira"});
  EditarDescricao(TVetorStr{"segunda"});
  platform::SimulateKeyPress('Z', platform::ssCtrl);
  testsupport::ProcessEventsFor(50);
  const std::vector<std::string> antes = Linhas(Desk().ExportarProjeto());
  ASSERT_NE(std::find(antes.begin(), antes.end(), "primeira"), antes.end());

  const std::vector<std::string>& titulos = kIdiomas[0].titulosMenu;
  const int x = InicioTitulo(titulos, 1) + 10 + menuteste::LarguraTexto(titulos[1]) / 2;
  const int linha = 8 + menuteste::AlturaTexto();
  auto editar = [&] {
    auto* lista = dynamic_cast<platform::TWinControl*>(menuteste::Procurar(Janela(), "paEdit"));
    return lista && lista->Visible() ? lista : nullptr;
  };
  for (const int item : {0, 1}) {  // "Desfazer", "Refazer"
    SCOPED_TRACE(item);
    // The menu's hide timer asks where the pointer is: it stays on the title.
    platform::Mouse->SetCursorPos(Janela().ClientToScreen({x, 15}));
    platform::SimulateMouseMove(Janela(), x, 15);
    platform::SimulateClick(Janela(), x, 15);
    ASSERT_TRUE(testsupport::ProcessEventsUntil([&] { return editar() != nullptr; }, 2000));
    platform::TWinControl* lista = editar();
    // A double click on x1 opens its editor, whose lock closes the drop-down at once.
    platform::SimulateDoubleClick(Janela(), 182, 234);
    ASSERT_NE(BotaoVisivel(Janela(), "Cancelar"), nullptr);
    EXPECT_EQ(editar(), nullptr);
    platform::SimulateKeyPress('Z', platform::ssCtrl);
    platform::SimulateKeyPress('Y', platform::ssCtrl);
    platform::SimulateMouseMove(*lista, lista->Width() / 2, 2 + item * linha + linha / 2);
    platform::SimulateClick(*lista, lista->Width() / 2, 2 + item * linha + linha / 2);
    testsupport::ProcessEventsFor(50);
    EXPECT_EQ(Linhas(Desk().ExportarProjeto()), antes);
    EXPECT_EQ(editar(), nullptr);
    platform::TButton* cancelar = BotaoVisivel(Janela(), "Cancelar");
    ASSERT_NE(cancelar, nullptr);
    platform::SimulateClick(*cancelar, cancelar->Width() / 2, cancelar->Height() / 2);
    testsupport::ProcessEventsFor(50);
    ASSERT_EQ(BotaoVisivel(Janela(), "Cancelar"), nullptr);
  }
  platform::SimulateKeyPress('Z', platform::ssCtrl);
  testsupport::ProcessEventsFor(50);
  const std::vector<std::string> desfeito = Linhas(Desk().ExportarProjeto());
  EXPECT_EQ(std::find(desfeito.begin(), desfeito.end(), "primeira"), desfeito.end());
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The lower bar's language menu, opened before a double click on x1 opens that node's editor: the
// editor's lock closes it at once, and a click that still reaches it leaves the language alone
// (it switched the whole workbench under the editor, which kept its own texts).
TEST_F(WorkbenchBox, TheLanguageMenuLeftOpenChangesNothingWhileANodesEditorIsOpen) {
  Abrir(projeto);
  // The window gets the size the place of x1 was read at (the drawing's place follows the width).
  Janela().SetBounds(0, 0, 800, 800);
  testsupport::ProcessEventsFor(50);
  const std::vector<std::string> antes = Linhas(Desk().ExportarProjeto());
  ClicarBandeira();
  testsupport::ProcessEventsFor(50);
  platform::TWinControl* lista = MenuIdiomas();
  ASSERT_NE(lista, nullptr);
  // The diagram finds the node under the pointer, and the menu's hide timer asks where the pointer
  // is: on x1 for the double click, then back on the menu's "EUA".
  const int y = LinhaIdioma(*lista, 3);
  platform::Mouse->SetCursorPos(Janela().ClientToScreen({182, 234}));
  platform::SimulateDoubleClick(Janela(), 182, 234);
  ASSERT_NE(BotaoVisivel(Janela(), "Cancelar"), nullptr);
  EXPECT_EQ(MenuIdiomas(), nullptr);
  platform::Mouse->SetCursorPos(lista->ClientToScreen({40, y}));
  platform::SimulateMouseMove(*lista, 40, y);
  platform::SimulateClick(*lista, 40, y);
  testsupport::ProcessEventsFor(50);
  EXPECT_EQ(platform::InterfaceLanguage(), 1);
  EXPECT_EQ(MenuIdiomas(), nullptr);
  platform::TButton* cancelar = BotaoVisivel(Janela(), "Cancelar");
  ASSERT_NE(cancelar, nullptr);
  platform::SimulateClick(*cancelar, cancelar->Width() / 2, cancelar->Height() / 2);
  testsupport::ProcessEventsFor(50);
  ASSERT_EQ(BotaoVisivel(Janela(), "Cancelar"), nullptr);
  EXPECT_EQ(Linhas(Desk().ExportarProjeto()), antes);
  // Released, the bar changes the language again.
  ASSERT_NO_FATAL_FAILURE(TrocarIdioma(3));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace
