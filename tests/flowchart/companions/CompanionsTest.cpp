// The flowchart's companions, loaded from the program folder: the discipline tool registers one
// item with its rows and carries its icon; the tab set's text library holds the caption of the
// tab "Entrada" in the three languages.
#include <gtest/gtest.h>

#include "host/hostcore/PluginHost.h"
#include "platform/Bitmap.h"
#include "platform/Library.h"
#include "platform/Resources.h"
#include "tests/solvers/support/RegistroFerramenta.h"

// Loads two companion libraries through the program folder and checks what they carry. The
// discipline tool is first opened as a plug-in to compare the item and rows it registers, then as
// a bare library to read its icon from the resources. The text library is only opened for its
// strings. Handles are checked for null before use and freed at the end.
TEST(FlowchartCompanions, DisciplinaRegistersItsToolRowsAndIcon) {
  auto plugin = hostcore::CriarPlugin("Basico\\Disciplina.dll", {});
  const TSetupGlobal& setup = plugin->Setup();
  ASSERT_EQ(setup.GetTotalItens(), 1);
  const TSetupItem& item = setup.Item[0];
  EXPECT_EQ(item.ID, "Disciplina");
  solvertest::EsperarFerramenta(
      item, {"Disciplina", "Disciplina.dll", "Basico", "Disciplina", "Disciplina", "Modelo", "Disciplina", "Não"});
  solvertest::EsperarRegras(item, 0,
                            {{"AdicionarFerramenta", "Disciplina", "Edição da Disciplina", "25", "25"},
                             {"AdicionarIcone", "icoDisciplina"},
                             {"ConfigurarTipoLabel", "Disciplina", "1"},
                             {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"}});

  platform::LibraryHandle biblioteca = platform::LoadLibrary("Basico\\Disciplina.dll");
  ASSERT_NE(biblioteca, nullptr);
  platform::TBitmap icone;
  // The resource name has to match the one in the AdicionarIcone row above, which refers to the
  // icon by name only.
  EXPECT_TRUE(icone.LoadFromResourceName(platform::ModuleOfLibrary(biblioteca), "icoDisciplina"));
  EXPECT_EQ(icone.Width(), 16);
  EXPECT_EQ(icone.Height(), 16);
  platform::FreeLibrary(biblioteca);
}

// The three string IDs share the ending 121 and differ in the leading digit, one for each
// language: 1121, 2121 and 3121.
TEST(FlowchartCompanions, FlowLexiconHoldsTheEntradaCaptionInThreeLanguages) {
  platform::LibraryHandle biblioteca = platform::LoadLibrary("DLLs\\FlowLexicon.DLL");
  ASSERT_NE(biblioteca, nullptr);
  const platform::ModuleHandle modulo = platform::ModuleOfLibrary(biblioteca);
  EXPECT_EQ(platform::LoadResourceString(modulo, 1121), "Fluxograma de Entrada");
  EXPECT_EQ(platform::LoadResourceString(modulo, 2121), "Date de Débit");
  EXPECT_EQ(platform::LoadResourceString(modulo, 3121), "Flow Date");
  platform::FreeLibrary(biblioteca);
}
