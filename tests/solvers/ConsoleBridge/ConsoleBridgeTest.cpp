// The console runner driven through its contract, as the batch solvers drive it, with real
// programs: one that prints slowly, one that reads its input, one that never ends, one that
// crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "optimisers/core/clCronometro.h"
#include "platform/System.h"
#include "solvers/console/intConsoleBridge.h"
#include "tests/support/TestEnvironment.h"

namespace {

struct Registro {
  std::vector<std::string> saida, erro, log, ids;
  int completos = 0, timeouts = 0;
  std::vector<float> usos;
};

class ConsoleRunner : public testing::Test {
 protected:
  void SetUp() override {
    loader_ = std::make_unique<TConsoleBridgeDll>();
    ASSERT_NE(loader_->DllConsoleBridge, nullptr);
    r = loader_->DllConsoleBridge;
    r->fOnLineEndOutput = [this](const std::string& id, const std::string& l) { reg.ids.push_back(id); reg.saida.push_back(l); };
    r->fOnLineEndErro = [this](const std::string&, const std::string& l) { reg.erro.push_back(l); };
    r->fOnAtualizarLog = [this](const std::string&, const std::string& t) { reg.log.push_back(t); };
    r->fOnComplete = [this](const std::string&) { ++reg.completos; };
    r->fOnTimeOut = [this](const std::string&) { ++reg.timeouts; };
    r->fOnUsoCPU = [this](const std::string&, float v) { reg.usos.push_back(v); };
    r->Preparar();
  }
  void TearDown() override {
    if (r) r->TerminarApp(false);
    loader_.reset();
  }
  // Runs a shell script as the program.
  void Executar(const std::string& script) { r->ExecutarApp("/bin/sh", "-c \"" + script + "\""); }

  std::unique_ptr<TConsoleBridgeDll> loader_;
  TintConsoleBridge* r = nullptr;
  Registro reg;
};

// Whether a process still runs: a zombie (ended, not yet reaped by its new parent) does not.
bool Vivo(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string conteudo;
  if (!std::getline(stat, conteudo)) return false;
  const std::size_t fecha = conteudo.rfind(')');
  return fecha != std::string::npos && conteudo.size() > fecha + 2 && conteudo[fecha + 2] != 'Z';
}

bool EncerraEm(const std::string& pid, std::chrono::milliseconds limite) {
  const auto fim = std::chrono::steady_clock::now() + limite;
  while (Vivo(pid) && std::chrono::steady_clock::now() < fim) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !Vivo(pid);
}

}  // namespace

TEST_F(ConsoleRunner, DeliversEveryLineInOrderAndWaitsForTheEnd) {
  r->setArmazenarSaida(true);
  Executar("for i in 1 2 3; do echo linha $i; sleep 0.2; done; printf sem-fim");
  EXPECT_FALSE(r->IsRunning());
  EXPECT_EQ(reg.saida, (std::vector<std::string>{"linha 1", "linha 2", "linha 3", "sem-fim"}));
  EXPECT_EQ(reg.ids, (std::vector<std::string>(4, "")));  // no ID was set
  EXPECT_EQ(r->getOutput().Length(), 4);
  EXPECT_TRUE(reg.log.empty());
}

TEST_F(ConsoleRunner, CommandsWrittenBeforeTheStartAreReadInOrder) {
  r->setID("octave");
  r->WriteComando("primeiro");
  r->WriteComando("segundo");
  Executar("read a; read b; echo recebi $a $b >&2; echo fim");
  EXPECT_EQ(reg.erro, (std::vector<std::string>{"recebi primeiro segundo"}));
  EXPECT_EQ(reg.saida, (std::vector<std::string>{"fim"}));
  EXPECT_EQ(reg.ids.front(), "octave");
}

TEST_F(ConsoleRunner, TalksToAProgramThatWaitsForCommands) {
  r->setAguardarProcessoTerminar(false);
  r->setAguardarSaidaInicial(false);
  r->setTimeOut(10);
  Executar("while read l; do case $l in sair) exit 0;; erro) echo Error em: $l;; *) echo resultado $l;; esac; done");
  EXPECT_TRUE(r->IsRunning());
  r->WriteComandoAndWaitResultado("x = 1", "resultado x = 1");
  ASSERT_FALSE(reg.saida.empty());
  EXPECT_EQ(reg.saida.back(), "resultado x = 1");
  r->WriteComandoAndWaitResultado("erro", "resultado erro");  // ends as failed, not by the time-out
  EXPECT_EQ(reg.saida.back(), "Error em: erro");
  EXPECT_EQ(reg.timeouts, 0);
  r->WriteComando("sair");
  r->AguardarEncerramentoApp();
  EXPECT_FALSE(r->IsRunning());
}

// The waits see a program's end and its answer when they come, not at the end of a wait step of
// 100 ms (a console design of 0.2 s paid up to 0.3 s). Over ten programs and ten commands the
// quickest return is taken: a late look makes every one of them wait most of a step (a program that
// writes the clock and ends ends within milliseconds of its start), while a loaded machine delays
// some returns but hardly all ten, so the check holds on a busy machine too.
TEST_F(ConsoleRunner, TheEndAndTheAnswerAreSeenWhenTheyCome) {
  using namespace std::chrono;
  constexpr auto umPasso = milliseconds(50);
  r->setArmazenarSaida(true);
  nanoseconds menorAtraso = hours(1);
  for (int i = 0; i < 10; ++i) {
    Executar("date +%s%N");
    const auto volta = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
    ASSERT_EQ(reg.saida.size(), static_cast<std::size_t>(i + 1));
    menorAtraso = std::min(menorAtraso, volta - nanoseconds(std::stoll(reg.saida.back())));
  }
  EXPECT_LT(menorAtraso, umPasso);
  EXPECT_FALSE(r->IsRunning());

  r->setAguardarProcessoTerminar(false);
  r->setAguardarSaidaInicial(false);
  r->setTimeOut(10);
  Executar("while read l; do echo resultado $l; done");
  nanoseconds menorResposta = hours(1);
  for (int i = 0; i < 10; ++i) {
    const auto inicio = steady_clock::now();
    r->WriteComandoAndWaitResultado("x" + std::to_string(i), "resultado x" + std::to_string(i));
    menorResposta = std::min<nanoseconds>(menorResposta, steady_clock::now() - inicio);
  }
  EXPECT_LT(menorResposta, umPasso);
  EXPECT_EQ(reg.saida.back(), "resultado x9");
}

// The start's waits (for the end, for the first output) share one time-out: a silent program
// raises OnTimeOut once, after the time-out's whole seconds (more than 1 s: 2 s), and the run goes
// on with the program left running.
TEST_F(ConsoleRunner, ASilentProgramThatNeverEndsIsStoppedByTheTimeOut) {
  struct Caso {
    bool aguardarTermino, aguardarSaida;
  };
  for (Caso caso : {Caso{true, true}, Caso{false, true}}) {
    SCOPED_TRACE(caso.aguardarTermino ? "both waits" : "the output wait");
    reg.timeouts = 0;
    r->setTimeOut(1);
    r->setAguardarProcessoTerminar(caso.aguardarTermino);
    r->setAguardarSaidaInicial(caso.aguardarSaida);
    auto inicio = std::chrono::steady_clock::now();
    r->ExecutarApp("/bin/sleep", "60");
    auto duracao = std::chrono::steady_clock::now() - inicio;
    EXPECT_EQ(reg.timeouts, 1);
    EXPECT_GE(duracao, std::chrono::milliseconds(1900));
    EXPECT_LT(duracao, std::chrono::milliseconds(4500));
    EXPECT_TRUE(r->IsRunning());
    r->TerminarApp(true);
    EXPECT_FALSE(r->IsRunning());
  }
}

TEST_F(ConsoleRunner, ACrashIsReportedAndTheEndIsTold) {
  r->setAguardarProcessoTerminar(false);
  r->setAguardarSaidaInicial(false);
  r->setComunicarEncerramento(true);
  r->setMonitorarSaida(true);
  Executar("echo antes; sleep 0.3; kill -SEGV $$");
  EXPECT_TRUE(r->IsRunning());
  auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (reg.completos == 0 && std::chrono::steady_clock::now() < limite) AguardarTempo(100);
  EXPECT_EQ(reg.completos, 1);
  EXPECT_FALSE(r->IsRunning());
  EXPECT_EQ(reg.saida, (std::vector<std::string>{"antes"}));
  ASSERT_EQ(reg.log.size(), 1u);
  EXPECT_NE(reg.log[0].find("terminou com o código 139"), std::string::npos) << reg.log[0];
}

// The samples follow what the program really uses: a busy shell loop tells its own processor
// time at its end (`times`), and its highest sample is at least half its average use over the
// run, and no more than one processor. No fixed share is asked: on a busy machine the loop got
// 16.6 % of a processor at most.
TEST_F(ConsoleRunner, ProcessorUseIsSampled) {
  r->setAguardarProcessoTerminar(false);
  r->setAguardarSaidaInicial(false);
  r->setComunicarEncerramento(true);
  r->setMonitorarSaida(true);
  r->setMonitorarUsoCPU(true);
  r->setDelayMonitorUsoCPU(300);
  const auto inicio = std::chrono::steady_clock::now();
  Executar("i=0; while [ $i -lt 2000000 ]; do i=$((i+1)); done; times");
  auto limite = inicio + std::chrono::minutes(5);
  while (reg.completos == 0 && std::chrono::steady_clock::now() < limite) AguardarTempo(100);
  ASSERT_EQ(reg.completos, 1);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  // "0m2.290000s 0m0.010000s": the shell's user and system time.
  ASSERT_FALSE(reg.saida.empty());
  int minutosUsuario = 0, minutosSistema = 0;
  double segundosUsuario = 0, segundosSistema = 0;
  ASSERT_EQ(std::sscanf(reg.saida[0].c_str(), "%dm%lfs %dm%lfs", &minutosUsuario, &segundosUsuario, &minutosSistema,
                        &segundosSistema),
            4)
      << reg.saida[0];
  const double media =
      (60.0 * (minutosUsuario + minutosSistema) + segundosUsuario + segundosSistema) / segundos * 100;
  ASSERT_GE(reg.usos.size(), 3u);
  float maior = 0;
  for (float u : reg.usos) maior = std::max(maior, u);
  EXPECT_GE(maior, 0.5 * media) << reg.saida[0] << " in " << segundos << " s";
  // A sample's processor time is counted in 10 ms ticks over at least 300 ms.
  EXPECT_LE(maior, 105);
}

TEST_F(ConsoleRunner, HandlersAssignedAfterPrepararAreNotSeenAndAbortEndsWaits) {
  int tarde = 0;
  r->fOnComplete = [&](const std::string&) { ++tarde; };
  r->setAguardarProcessoTerminar(false);
  r->setAguardarSaidaInicial(false);
  r->setComunicarEncerramento(true);
  Executar("exit 0");
  for (int i = 0; i < 30 && r->IsRunning(); ++i) AguardarTempo(100);  // the end watcher runs every 500 ms
  EXPECT_EQ(tarde, 0);
  EXPECT_EQ(reg.completos, 1);

  bool abortar = false;
  r->fOnAbortProcess = [&](const std::string&) { return abortar; };
  r->Preparar();
  r->setComunicarEncerramento(false);
  r->ExecutarApp("/bin/sleep", "60");
  abortar = true;
  r->AguardarEncerramentoApp();  // returns at once: the client asked to abort
  EXPECT_TRUE(r->IsRunning());
}

TEST_F(ConsoleRunner, AProgramThatCannotStartIsReported) {
  r->ExecutarApp("/no/such/program", "");
  ASSERT_FALSE(reg.log.empty());
  EXPECT_EQ(reg.log[0], "Erro ao iniciar aplicativo");
  EXPECT_FALSE(r->IsRunning());
}

TEST_F(ConsoleRunner, TheOutputWindowFiltersAndMarksErrors) {
  r->ExibirLogDOS();
  r->setNomeAplicativo("Teste");
  r->AdicionarFiltroNoShowOutput("oculta");
  Executar("echo visivel; echo linha oculta; echo falhou >&2");
  EXPECT_EQ(reg.saida.size(), 2u);  // a filtered line still reaches the client
  EXPECT_EQ(reg.erro, (std::vector<std::string>{"falhou"}));
}

// What a program left running in the background (a helper, a worker) ends with the program,
// however the program ended, so nothing of a finished run goes on using the machine or its files.
TEST_F(ConsoleRunner, WhatAProgramLeftRunningEndsWithIt) {
  for (const char* fim : {"exit 0", "exit 3", "kill -KILL $$"}) {
    SCOPED_TRACE(fim);
    reg.saida.clear();
    Executar(std::string("sleep 30 & echo $!; ") + fim);
    EXPECT_FALSE(r->IsRunning());
    ASSERT_EQ(reg.saida.size(), 1u);
    EXPECT_TRUE(EncerraEm(reg.saida[0], std::chrono::seconds(2))) << "sleep " << reg.saida[0] << " still runs";
  }
}
