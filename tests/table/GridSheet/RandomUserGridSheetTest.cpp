// A random user over the table: an editable table with number, text and boolean columns and
// every command allowed (add, remove, copy, paste, filters, hide, rank, fill, resize), driven with
// seeded clicks (cells, headers, the command bars), drags, keys, typed text and rows added now and
// then; the seed printed first replays a run (ORV_MONKEY_SEED, tests/support/RandomUser.h).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RandomUser.h"
#include "tests/table/GridSheet/TabelaFixture.h"

namespace {

using RandomUserGridSheet = TabelaTeste;

TEST_F(RandomUserGridSheet, DrivesTheTable) {
  using namespace tpGridSheet;
  tabela->SetEditavel(true);
  for (auto permitir : {&TGridSheetWithExport::SetPermiteAdicionar, &TGridSheetWithExport::SetPermiteRemover,
                        &TGridSheetWithExport::SetPermiteCopiarItem, &TGridSheetWithExport::SetPermiteColarItem,
                        &TGridSheetWithExport::SetPermiteFiltroExterno, &TGridSheetWithExport::SetPermiteFiltro,
                        &TGridSheetWithExport::SetPermiteOcultar, &TGridSheetWithExport::SetPermiteRankear,
                        &TGridSheetWithExport::SetPermitePreecherColuna,
                        &TGridSheetWithExport::SetPermiteRedimensionarColunas,
                        &TGridSheetWithExport::SetPermiteCopiarColuna, &TGridSheetWithExport::SetPermiteColarColuna})
    (tabela.get()->*permitir)(true);
  tabela->AdicionarColuna("N", "Valor", alDireita, true, true, tpTab_Numero, 2);
  tabela->AdicionarColuna("T", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
  tabela->AdicionarColuna("B", "Marca", alCentro, true, true, tpTab_Boolean, 0);
  for (int n = 0; n < 30; ++n)
    tabela->AdicionarItens(TMatrizStr{TVetorStr{std::to_string(n * 1.5), "item " + std::to_string(n), n % 2 ? "True" : "False"}});
  testsupport::RandomUser usuario("table", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  int novos = 0;
  usuario.AddCommand("AdicionarItens", [&] {
    tabela->AdicionarItens(TMatrizStr{TVetorStr{std::to_string(-novos), "novo", "True"}});
    ++novos;
  });
  usuario.AddCommand("AdicionarItemByUser", [&] { tabela->AdicionarItemByUser(); });
  usuario.Run(*form);
  EXPECT_GT(usuario.EventsDone(), 0);
}

}  // namespace
