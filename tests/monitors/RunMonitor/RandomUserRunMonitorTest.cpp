// A random user over the run monitor: the station fed a run's messages, iterations and pies
// while seeded clicks (its tabs, tables, filter tools, charts), drags, keys and typed text reach
// it; the seed printed first replays a run (ORV_MONKEY_SEED, tests/support/RandomUser.h).
#include <gtest/gtest.h>

#include <string>

#include "tests/monitors/RunMonitor/RunMonitorFixture.h"
#include "tests/support/RandomUser.h"

namespace {

using RandomUserRunMonitor = RunMonitorTeste;

TEST_F(RandomUserRunMonitor, DrivesTheRunMonitorDuringARun) {
  S().AdicionarMensagemLog("Iniciando processo");
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1", "p2", "p3"}, {"7", "9", "11"}));
  testsupport::RandomUser usuario("run monitor", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  int geracao = 1;
  usuario.AddCommand("AdicionarIteracao", [&] {
    ++geracao;
    S().AdicionarIteracao(Iteracao("Gen " + std::to_string(geracao), {"p" + std::to_string(geracao)},
                                   {geracao % 2 ? "7" : "11"}));
  });
  usuario.AddCommand("AdicionarMensagemLog", [&] { S().AdicionarMensagemLog("Avaliando " + std::to_string(geracao)); });
  usuario.AddCommand("Pies", [&] {
    S().AdicionarGraficoAvaliacoes(TVetorStr{"ok", "falha"}, TVetorStr{"Sucesso", "Falha"}, TVetor{8, 2},
                                   TVetorInt{0x00A000, 0x0000FF});
    S().AdicionarGraficoViabilidade(TVetorStr{"v", "i"}, TVetorStr{"Viáveis", "Inviáveis"}, TVetor{5, 5},
                                    TVetorInt{0xFF8000, 0x808080});
  });
  usuario.AddCommand("RemoverCamposGraficos", [&] { S().RemoverCamposGraficos(); });
  usuario.Run(*form);
  EXPECT_GT(usuario.EventsDone(), 0);
}

}  // namespace
