/*
 * Describes the tab bar's three enumerations to the run-time type system, pairing each with a
 * qualified name and the names of its members. Each TypeInfoOf overload is chosen by its Tag type
 * and builds its description on first use; the registros array calls all three during static
 * initialisation.
 */
#include "bars/contracts/tpBarraAbas.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEstiloAbas>) {
  // The names carry no values, so their order must follow the enum: eListaDireita has value 3 and
  // stands fourth.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TEstiloAbas>(
      "tpBarraAbas.TEstiloAbas",
      {"eAbasSuperior", "eListaSuperior", "eAbasDireita", "eListaDireita", "eAbasInferior", "eListaInferior"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TExibirBarraAbas>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TExibirBarraAbas>("tpBarraAbas.TExibirBarraAbas", {"exbAuto", "exbNunca", "exbSempre"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBarraAbasAcao>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TBarraAbasAcao>(
      "tpBarraAbas.TBarraAbasAcao",
      {"acSetaIdioma", "acLimparItens", "acAdicionarItem", "acRemoverItem", "acSelecionarItem"});
  return &tipo;
}

namespace {
// Because each description is a local static, it is complete before its registration object
// receives the pointer, whatever the order of initialisation elsewhere.
const rtti::TRegistroTipo registros[] = {rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TEstiloAbas>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TExibirBarraAbas>{})),
                                         rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TBarraAbasAcao>{}))};
}  // namespace
