// A random user over the node editor: a flowchart tab with nodes of each tool (its settings
// template as a tool library registers it) and links between them, driven with seeded clicks,
// drags (nodes moved, links drawn, the palette's tools dropped), keys (Delete, undo, redo) and
// the tab's own verbs; the seed printed first replays a run (ORV_MONKEY_SEED,
// tests/support/RandomUser.h).
#include <array>
#include <string>
#include <utility>

#include "FlowBoardTeste.h"
#include "tests/support/RandomUser.h"

namespace {

using RandomUserFlowBoard = FlowBoardTeste;

TEST_F(RandomUserFlowBoard, DrivesTheNodeEditor) {
  // Each tool's template as a tool library registers its item: the tab asks a type for these by
  // name (whether a node dropped on another may take its place) and warns when one is missing.
  for (const auto& [id, grupo, agrupamento] : {std::array<std::string, 3>{"Entrada", "Dados", "Modelo"},
                                               std::array<std::string, 3>{"Meta", "Metas", "Modelo"},
                                               std::array<std::string, 3>{"Calculo", "Analise", "Processo"}}) {
    const std::pair<std::string, std::string> propriedades[] = {
        {"ID", id},          {"NomeDLL", id + ".dll"},       {"FolderDLL", "Basico"}, {"Classe", "Estrutura"},
        {"Grupo", grupo},    {"Agrupamento", agrupamento},   {"Descricao", id},       {"Intercambiavel", "Sim"}};
    for (const auto& [propriedade, valor] : propriedades)
      aba->AdicionarPropriedade(id, propriedade, propriedade, propriedade == "Descricao" ? itTexto : itReadOnly,
                                TVetorStr{valor}, TVetorStr());
  }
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
