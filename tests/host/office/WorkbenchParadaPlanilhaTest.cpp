// The workbench's stop while a design of the workbook solver waits on an office that no longer
// answers (stopped with SIGSTOP), with the design in the window's own process (one slot): the
// window keeps handling its events while it waits, the stop ends the run within a bounded time,
// told stopped by the user, the office is ended with its pipe socket and profile, and the resume
// gives the record of a run never stopped. The same while the run loads its solvers, for a stop
// asked while the workbook's open waits and for one asked as the run starts, before it waits.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "examples/Desenho.h"
#include "host/hostcore/RegistroExecucao.h"
#include "platform/Paths.h"
#include "platform/ServerCalls.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/OfficeProcesses.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Relogio = std::chrono::steady_clock;

// A Pareto study over x and y whose objective is the model workbook's Calculo!C2 (x * y + 10 x),
// read through the workbook solver, in one analysis slot; the optimiser starts from 8 designs.
TDesenho Estudo(const std::string& pModelo) {
  return {
      {
          {"Disciplina", 620, 60, {}},
          {"Otimizacao", 480, 60, {{"Paralelismo", "1"}}},
          {"SeekParetoGen", 340, 60, {{"TamanhoPopulacao", "8"}, {"Geracoes", "3"}}},
          {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"EvalWorkbook", 220, 160, {{"ArquivoEntrada", pModelo}}},
          {"AtributoPassagem", 380, 160, {{"Descricao", "f"}}},
          {"Objetivo", 540, 160, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
          {"PlanLowDisc", 200, 60, {{"NumeroPontos", "8"}}},
      },
      {{2, 1}, {1, 0}, {3, 5}, {4, 5}, {5, 6}, {6, 7}, {8, 2}},
      {{"X1", "Entradas!B1"}, {"X2", "Entradas!B3"}, {"Y1", "Calculo!C2"}},
  };
}

// Kills the office when the run has not ended within the time, so that a window that does not
// handle its events while the office hangs, or a stop that does not reach the office, fails the
// test instead of holding it for good.
class Vigia {
 public:
  Vigia(int pPid, std::chrono::seconds pPrazo)
      : thread_([this, pPid, pPrazo] {
          std::unique_lock lock(mutex_);
          if (!cv_.wait_for(lock, pPrazo, [this] { return fim_; })) {
            disparou_ = true;
            ::kill(pPid, SIGKILL);
          }
        }) {}
  ~Vigia() {
    {
      std::lock_guard lock(mutex_);
      fim_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  bool Disparou() {
    std::lock_guard lock(mutex_);
    return disparou_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool fim_ = false, disparou_ = false;
  std::thread thread_;
};

class WorkbenchParadaPlanilha : public workbenchteste::WorkbenchTeste {
 protected:
  // The study drawn in a new project, its model workbook copied beside it.
  void DesenharEstudo() {
    const std::string modelo = dir.Path() + "modelo.ods";
    ASSERT_TRUE(platform::CopyFile(std::string(ORV_SOURCE_DIR) + "/tests/solvers/EvalWorkbook/modelo.ods", modelo, false));
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"NovoProjeto"}});
    Desk().ProcessaComando(TMatrizStr{{"DesativarChecagemErro"}});
    ASSERT_NO_THROW(::Desenhar(Estudo(modelo), [this](const TMatrizStr& c) { return Desk().ProcessaComando(c); },
                               [this] { return Desk().GetDadosControles(); }));
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  }
  std::vector<std::string> Registro() {
    std::vector<std::string> linhas;
    for (const TSolucaoItem& s : Projetos()) linhas.push_back(hostcore::LinhaProjeto(s));
    return linhas;
  }
  // After a run stopped as it loaded its solvers while pOffice hung: the run ended as stopped by
  // the user, the office is ended with its pipe socket and profile, and a new run starts a new
  // office and makes the designs pInteiro of the full run.
  void ConferirParadaNaCarga(const testsupport::OfficeSeen& pOffice, const std::vector<std::string>& pInteiro) {
    EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
    EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return ::kill(pOffice.pid, 0) != 0; }, 2000)) << "the office outlived the stop";
    EXPECT_EQ(testsupport::OfficesOf(::getpid()).size(), 0u);
    EXPECT_EQ(testsupport::PipeSocketsOf(::getpid()), 0);
    EXPECT_FALSE(platform::DirectoryExists(pOffice.profileFolder)) << pOffice.profileFolder;

    testsupport::Alerts().Expect(platform::mrNo);
    Rodar(false);
    EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());
    EXPECT_EQ(Registro(), pInteiro);
  }
  testsupport::ScratchFolder dir;
};

}  // namespace

TEST_F(WorkbenchParadaPlanilha, AStopWhileTheOfficeHangsEndsTheRunAndTheOfficeAndTheResumeGoesOn) {
  ASSERT_NO_FATAL_FAILURE(DesenharEstudo());

  // The run never stopped. Its office is kept for the next run.
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  Rodar(false);
  const std::vector<std::string> inteiro = Registro();
  ASSERT_GT(inteiro.size(), 12u);
  ASSERT_FALSE(Area().Execucao().ParadaPeloUsuario());

  // The same run: once five of its designs are recorded (the history holds the last run's until
  // this one has loaded its solvers) the office is stopped (SIGSTOP), and the stop is asked from
  // the window's timer a moment later, while the next design waits on the office.
  testsupport::OfficeSeen office;
  Relogio::time_point suspenso{}, pedido{};
  std::unique_ptr<Vigia> vigia;
  auto quando = [&] {
    if (office.pid == 0 && Projetos().size() >= 5 && Projetos().size() < inteiro.size()) {
      const std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
      if (offices.size() != 1u) return false;
      office = offices[0];
      ::kill(office.pid, SIGSTOP);
      vigia = std::make_unique<Vigia>(office.pid, testsupport::kTimeSlack * std::chrono::seconds(30));
      suspenso = Relogio::now();
    }
    return office.pid != 0 && Relogio::now() - suspenso > std::chrono::milliseconds(300);
  };
  testsupport::Alerts().Expect(platform::mrNo);
  const bool pediu = RodarParandoQuando(quando, [&] { pedido = Relogio::now(); });
  const auto duracao = Relogio::now() - pedido;
  ASSERT_NE(office.pid, 0);
  const bool disparou = vigia->Disparou();
  vigia.reset();
  ASSERT_FALSE(disparou) << "the run went on after the office hung until the office was killed";
  ASSERT_TRUE(pediu);
  EXPECT_LT(duracao, testsupport::kTimeSlack * std::chrono::seconds(2));
  EXPECT_TRUE(Area().Execucao().ParadaPeloUsuario());
  // The designs before the one that waited are recorded, as the unbroken run made them.
  const std::vector<std::string> parado = Registro();
  ASSERT_GE(parado.size(), 5u);
  ASSERT_LT(parado.size(), inteiro.size());
  EXPECT_EQ(parado, std::vector<std::string>(inteiro.begin(), inteiro.begin() + static_cast<long>(parado.size())));
  // The office is ended, with its pipe socket and its profile.
  EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return ::kill(office.pid, 0) != 0; }, 2000)) << "the office outlived the stop";
  EXPECT_EQ(testsupport::OfficesOf(::getpid()).size(), 0u);
  EXPECT_EQ(testsupport::PipeSocketsOf(::getpid()), 0);
  EXPECT_FALSE(platform::DirectoryExists(office.profileFolder)) << office.profileFolder;

  // The resume evaluates the design that waited again, on a new office, and ends as the run never
  // stopped.
  testsupport::Alerts().Expect(platform::mrNo);
  Rodar(true);
  EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());
  EXPECT_EQ(Registro(), inteiro);
}

// The office kept from the last run hangs before the next run has loaded its solvers (the
// workbook's open waits on it): the window keeps handling its events, the stop asked while the
// open waits ends the run and the office, and the next run starts a new office.
TEST_F(WorkbenchParadaPlanilha, AStopWhileTheOfficeHangsAsTheRunLoadsItsSolversEndsTheRun) {
  ASSERT_NO_FATAL_FAILURE(DesenharEstudo());
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  Rodar(false);
  const std::vector<std::string> inteiro = Registro();
  ASSERT_GT(inteiro.size(), 12u);
  const std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
  ASSERT_EQ(offices.size(), 1u);
  const testsupport::OfficeSeen office = offices[0];

  // The stop is asked once a call of the run's set-up waits on the stopped office (none can
  // come back from it): a stop asked earlier, while the window still sets the run up, would find
  // nothing to end yet.
  ::kill(office.pid, SIGSTOP);
  auto vigia = std::make_unique<Vigia>(office.pid, testsupport::kTimeSlack * std::chrono::seconds(30));
  Relogio::time_point pedido{};
  testsupport::Alerts().Expect(platform::mrNo);
  const bool pediu = RodarParandoQuando(
      [&] {
        const std::vector<int> aguardados = platform::AwaitedPrograms();
        return std::find(aguardados.begin(), aguardados.end(), office.pid) != aguardados.end();
      },
      [&] { pedido = Relogio::now(); });
  const auto duracao = Relogio::now() - pedido;
  const bool disparou = vigia->Disparou();
  vigia.reset();
  ASSERT_FALSE(disparou) << "the run went on loading after the office hung until the office was killed";
  ASSERT_TRUE(pediu);
  EXPECT_LT(duracao, testsupport::kTimeSlack * std::chrono::seconds(2));
  ASSERT_NO_FATAL_FAILURE(ConferirParadaNaCarga(office, inteiro));
}

// The user stops the run as it starts, before its set-up waits on anything, while the office kept
// from the last run hangs: the stop stays in force as the solvers load, so the workbook's open
// that then waits on the office ends it, the run ends as stopped by the user, and the next run
// starts a new office.
TEST_F(WorkbenchParadaPlanilha, AStopAskedAsTheRunStartsEndsTheOfficeThatHangsAsTheRunLoadsItsSolvers) {
  ASSERT_NO_FATAL_FAILURE(DesenharEstudo());
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  Rodar(false);
  const std::vector<std::string> inteiro = Registro();
  ASSERT_GT(inteiro.size(), 12u);
  const std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
  ASSERT_EQ(offices.size(), 1u);
  const testsupport::OfficeSeen office = offices[0];

  // The lower bar's stop is pressed as the host's run begins (the content has shown the run's
  // state), before the run loads its solvers.
  ::kill(office.pid, SIGSTOP);
  auto vigia = std::make_unique<Vigia>(office.pid, testsupport::kTimeSlack * std::chrono::seconds(30));
  TintInterface& desk = Desk();
  const TintInterface::EOnExecutar executar = desk.fOnExecutar;
  Relogio::time_point pedido{};
  bool semEspera = false;
  desk.fOnExecutar = [&] {
    semEspera = platform::AwaitedPrograms().empty();
    pedido = Relogio::now();
    testsupport::Alerts().Expect(platform::mrYes);  // "Deseja interromper o processo?"
    desk.ProcessaComando(TMatrizStr{{"Interromper"}});
    executar();
  };
  desk.Preparar();
  testsupport::Alerts().Expect(platform::mrNo);
  Rodar(false);
  desk.fOnExecutar = executar;
  desk.Preparar();
  const auto duracao = Relogio::now() - pedido;
  const bool disparou = vigia->Disparou();
  vigia.reset();
  ASSERT_FALSE(disparou) << "the run went on loading after the office hung until the office was killed";
  ASSERT_NE(pedido, Relogio::time_point{}) << "the host's run never began";
  ASSERT_TRUE(semEspera) << "a call already waited when the stop was asked";
  EXPECT_LT(duracao, testsupport::kTimeSlack * std::chrono::seconds(2));
  ASSERT_NO_FATAL_FAILURE(ConferirParadaNaCarga(office, inteiro));
}
