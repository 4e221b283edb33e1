// Preparar hands the client's handlers over by name and kind (CopiarEventos): each of the
// contract's 44 events must be published by the table under the same name with the same
// handler type, or it would silently never reach the client.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "table/GridSheet/control/clGridSheetWithExport.h"
#include "table/types/intGridSheet.h"

namespace {

TEST(GridSheetPluginEventos, EveryEventOfTheContractIsATableEventOfTheSameType) {
  std::set<std::string> basicos;
  for (const TPropInfo* p : TClasseBaseDLL::ClassInfo()->TodasPropriedades()) basicos.insert(p->Nome);
  int eventos = 0;
  for (const TPropInfo* p : TintGridSheet::ClassInfo()->TodasPropriedades()) {
    if (p->Nome.rfind("On", 0) != 0 || basicos.count(p->Nome)) continue;
    ++eventos;
    SCOPED_TRACE(p->Nome);
    const TPropInfo* tabela = TGridSheetWithExport::ClassInfo()->Propriedade(p->Nome);
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(tabela->Kind(), p->Kind());
    EXPECT_EQ(tabela->Tipo->NomeQualificado, p->Tipo->NomeQualificado);
  }
  EXPECT_EQ(eventos, 44);
}

}  // namespace
