#pragma once
// The kinds of an edit box: each kind picks the inner control that shows and edits the value
// and the text the value holds (a check box for Boolean, a text edit for strings and numbers,
// pickers for colours, fonts and files, lists for the chart enumerations, a track bar for
// scales). Registered as "tpGlobalEdit.TTipoEdit".

#include <cstdint>

#include "framework/Rtti.h"

enum TTipoEdit : std::uint8_t {
  tpeBoolean, tpeArray, tpeString, tpePassword, tpeStringEscolha, tpeInteger, tpeDouble, tpeColor,
  tpeThickness, tpeBrushEstilo, tpePenEstilo, tpeEnum, tpeFonte, tpeEspecialEdit, tpeEspecialCombo,
  tpeMarcaEstilo, tpeEscolha, tpeArquivo, tpeAplicativo, tpeEscala, tpeLegendaPosition, tpePlotTipo,
  tpePlotFiltro1, tpeRegressaoTipo
};

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTipoEdit>);
