// A random user over the property panel: the common tab with a genetic optimiser's item (texts,
// numbers, choices, switches that show and hide their limits by rule) in editing mode, driven
// with seeded clicks, drags, keys and typed text, the panel's editing mode switched now and then;
// the seed printed first replays a run (ORV_MONKEY_SEED, tests/support/RandomUser.h).
#include <gtest/gtest.h>

#include "host/hostcore/PluginHost.h"
#include "tests/propertyeditor/TraitPanel/TraitPanelTeste.h"
#include "tests/support/RandomUser.h"

namespace {

using RandomUserTraitPanel = TraitPanelTeste;

TEST_F(RandomUserTraitPanel, DrivesThePropertyPanel) {
  auto plugin = hostcore::CriarPlugin("Otimizador\\SeekRankGen.dll", {});
  TintTraitPanel& p = AbrirComum(plugin->Setup().GetItem(0), plugin->Objeto().GetRegrasEdicaoEspecial());
  p.setEditando(true);
  testsupport::RandomUser usuario("property panel", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  bool editando = true;
  usuario.AddCommand("setEditando", [&p, &editando] { p.setEditando(editando = !editando); });
  usuario.AddCommand("GetValoresEditados", [&p] { p.GetValoresEditados(); });
  usuario.Run(*form);
  EXPECT_GT(usuario.EventsDone(), 0);
}

}  // namespace
