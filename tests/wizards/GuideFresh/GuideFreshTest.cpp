// GuideFresh through the wizard contract: its registration, and the one-command script that it
// gives at once, without a window.
#include <gtest/gtest.h>

#include "tests/support/AlertResponder.h"
#include "wizards/contracts/intWizard.h"

namespace {

TEST(GuideFresh, RegistersOneWizardToolNamedNovo) {
  TWizardDll wizard("Wizard\\GuideFresh.dll");
  const TSetupGlobal& setup = wizard.DllWizard->Setup;
  ASSERT_EQ(setup.GetTotalItens(), 1);
  const TSetupItem item = setup.GetItem(0);
  EXPECT_EQ(item.ID, "GuideFresh");
  for (const char* p : {"FolderDLL", "Classe", "Grupo", "Agrupamento"}) EXPECT_EQ(item.GetPropriedadeValorItem(p, 0), "Wizard") << p;
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "GuideFresh.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("Intercambiavel", 0), "Não");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "Problema novo");
  EXPECT_EQ(item.GetPropriedadeValorItem("Nome", 0), "Novo");
}

// Run as the dialog runs it; placing it (slot 18 counted from 1) is harmless; the script is
// rebuilt at every call, never appended to.
TEST(GuideFresh, AnswersAtOnceWithTheScriptNovoProjeto) {
  TWizardDll wizard("Wizard\\GuideFresh.dll");
  TintWizard& w = *wizard.DllWizard;
  w.Iniciar(nullptr, 0, 0, 500, 370);
  w.PrepararWizard();
  w.CorrigirPosicao();
  EXPECT_TRUE(w.getVazio());
  EXPECT_EQ(w.MostrarModal(), 1);
  for (int vez = 0; vez < 2; ++vez) {
    const TCuboStr script = w.getScript();
    ASSERT_EQ(script.Length(), 1);
    ASSERT_EQ(script[0].Length(), 1);
    ASSERT_EQ(script[0][0].Length(), 1);
    EXPECT_EQ(script[0][0][0], "NovoProjeto");
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace
