// A random user over the node editor: a flowchart tab with nodes of each tool and links between
// them, driven with seeded clicks, drags (nodes moved, links drawn, the palette's tools dropped),
// keys (Delete, undo, redo) and the tab's own verbs; the seed printed first replays a run
// (ORV_MONKEY_SEED, tests/support/RandomUser.h).
#include "FlowBoardTeste.h"
#include "tests/support/RandomUser.h"

namespace {

using RandomUserFlowBoard = FlowBoardTeste;

TEST_F(RandomUserFlowBoard, DrivesTheNodeEditor) {
  for (int i = 0; i < 6; ++i) Adicionar(i % 2 ? "Calculo" : "Entrada", 120 + 130 * (i % 3), 120 + 160 * (i / 3));
  Ligar(0, 1);
  Ligar(1, 2);
  Ligar(3, 4);
  testsupport::RandomUser usuario("node editor", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  usuario.AddCommand("AdicionarControle", [this] { Adicionar("Meta", 500, 300); });
  usuario.AddCommand("AdicionarLigacao", [this] {
    if (W().ContaControles() >= 2) Ligar(0, W().ContaControles() - 1);
  });
  usuario.AddCommand("LimparErros", [this] { W().LimparErros(); });
  usuario.AddCommand("AdicionarErro", [this] { W().AdicionarErro("0", TVetorStr{"achado"}, taErro); });
  usuario.Run(*form);
  EXPECT_GT(usuario.EventsDone(), 0);
}

}  // namespace
