// The edit kinds: 24 names in ordinal order under their qualified type name.

#include <gtest/gtest.h>

#include "editcontrols/contract/tpGlobalEdit.h"
#include "framework/clPropriedades.h"

namespace {

// The count fails when a kind is added or dropped.
TEST(TipoEditTest, NamesFollowTheOrdinals) {
  const rtti::TTypeInfo* tipo = TypeInfoOf(rtti::Tag<TTipoEdit>{});
  EXPECT_EQ(GetNomeQualificado(tipo), "tpGlobalEdit.TTipoEdit");
  EXPECT_EQ(GetNomesEnum(tipo).Length(), 24);
  struct Caso {
    TTipoEdit tipo;
    const char* nome;
  };
  // Each sample is looked up both ways, ordinal to name and name to ordinal, so a name out of step
  // with its enumerator fails in both directions.
  for (Caso c : {Caso{tpeBoolean, "tpeBoolean"}, Caso{tpeDouble, "tpeDouble"}, Caso{tpeEnum, "tpeEnum"},
                 Caso{tpeEscala, "tpeEscala"}, Caso{tpeRegressaoTipo, "tpeRegressaoTipo"}}) {
    EXPECT_EQ(OrdinalToNomeEnum(tipo, c.tipo), c.nome);
    EXPECT_EQ(NomeEnumToOrdinal(tipo, c.nome), int(c.tipo));
  }
}

}  // namespace
