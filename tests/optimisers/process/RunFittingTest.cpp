// The interpolation process: it registers its tool and its run does nothing.
#include <gtest/gtest.h>

#include "host/hostcore/PluginHost.h"
#include "optimisers/process/intProcesso.h"

// Loads the interpolation plug-in through the host, checks the settings item it registers, then
// takes the object through Iniciar, AdicionarDisciplinas and Executar. Three handlers share one
// counter, so a final zero shows that the run neither logged, requested an evaluation nor asked
// whether to stop.
TEST(RunFitting, RegistersItsToolAndItsRunDoesNothing) {
  auto plugin = hostcore::CriarPlugin("Processo\\RunFitting.dll", hostcore::TRespostasHost());
  const TSetupGlobal& s = plugin->Setup();
  ASSERT_EQ(s.GetTotalItens(), 1);
  EXPECT_EQ(s.GetID(0), "Interpolacao");
  EXPECT_EQ(s.GetNumeroPropriedades("Interpolacao"), 8);
  ASSERT_EQ(s.GetNumeroOrdens("Interpolacao"), 5);
  EXPECT_EQ(s.GetOrdemParametro("Interpolacao", 0, 2), "Edição da Interpolacao");
  EXPECT_EQ(s.GetOrdemParametro("Interpolacao", 1, 1), "icoInterpolacao");

  auto& processo = dynamic_cast<TintProcesso&>(plugin->Objeto());
  int eventos = 0;
  processo.fOnAtualizarLog = [&](const std::string&) { ++eventos; };
  processo.fOnAnalisarPontos = [&](const TVetorSolucaoItem& p, double) {
    ++eventos;
    return p;
  };
  processo.fOnChecaPararByUser = [&] {
    ++eventos;
    return false;
  };
  processo.Iniciar(s.GetItem(0));
  TVetorDisciplina disciplinas{TDisciplina()};
  processo.AdicionarDisciplinas(disciplinas);  // kept nowhere, and no failure
  EXPECT_FALSE(processo.OptimizationRequiresDOE());
  // A fresh start and a resume both run before the counter is read, so an event raised by either
  // one fails the test.
  for (bool resume : {false, true}) processo.Executar(disciplinas, resume);
  EXPECT_EQ(eventos, 0);
}
