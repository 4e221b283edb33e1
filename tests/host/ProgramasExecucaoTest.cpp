// The programs a run has started, ended by a stop from another thread (orvalis run's watch of
// Ctrl-C): the design that waits on one of them comes back as soon as it ends, and must then see
// that the stop ended it, or its failure would be recorded as the design's.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "host/hostcore/ProgramasExecucao.h"
#include "platform/Process.h"

namespace {

std::unique_ptr<platform::Process> Dormir() {
  platform::ProcessOptions opcoes;
  opcoes.argv = {"sleep", "60"};
  return platform::Process::Start(opcoes);
}

}  // namespace

TEST(ProgramasExecucao, AProgramEndedByTheStopIsKnownSoAsSoonAsItEnds) {
  auto anterior = Dormir();  // this process's before the run: not the run's
  ASSERT_TRUE(anterior);
  hostcore::TProgramasExecucao programas;
  // Many programs, so that the one waited on ends well before the last is signalled.
  std::vector<std::unique_ptr<platform::Process>> daExecucao;
  for (int i = 0; i < 20; ++i) {
    daExecucao.push_back(Dormir());
    ASSERT_TRUE(daExecucao.back());
  }
  int encerrados = 0;
  std::thread parada([&] { encerrados = programas.Encerrar(); });
  const bool terminou = daExecucao.front()->Wait(10000);
  const bool sabido = programas.Encerrados();
  parada.join();
  EXPECT_TRUE(terminou);
  EXPECT_TRUE(sabido);
  EXPECT_EQ(encerrados, 20);
  for (const auto& p : daExecucao) EXPECT_TRUE(p->Wait(5000));
  EXPECT_TRUE(anterior->IsRunning());
  anterior->Terminate();
}
