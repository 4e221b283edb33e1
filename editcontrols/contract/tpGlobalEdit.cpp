/*
 * Builds the run-time type record of the edit-box kinds on the first call and returns that same
 * record afterwards; the names must follow the declaration order of TTipoEdit, because position
 * alone pairs them with the values.
 */
#include "editcontrols/contract/tpGlobalEdit.h"

#include "framework/RttiRegistro.h"

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTipoEdit>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TTipoEdit>(
      "tpGlobalEdit.TTipoEdit",
      {"tpeBoolean", "tpeArray", "tpeString", "tpePassword", "tpeStringEscolha", "tpeInteger", "tpeDouble",
       "tpeColor", "tpeThickness", "tpeBrushEstilo", "tpePenEstilo", "tpeEnum", "tpeFonte", "tpeEspecialEdit",
       "tpeEspecialCombo", "tpeMarcaEstilo", "tpeEscolha", "tpeArquivo", "tpeAplicativo", "tpeEscala",
       "tpeLegendaPosition", "tpePlotTipo", "tpePlotFiltro1", "tpeRegressaoTipo"});
  return &tipo;
}
