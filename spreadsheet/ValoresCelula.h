#pragma once
// Private to the spreadsheet wrapper: how cell values become text and text becomes cell
// values, and how a block's values are read.

#include <string>

#include "platform/automation/Variant.h"
#include "spreadsheet/tpExcelOle.h"

namespace planilha {

// A cell value as text: numbers as invariant number text (1.5 is "1.5" in every locale),
// booleans "True"/"False", dates as ISO text ("2023-03-15"), empty as "". An error value cannot
// be text: it raises EVariantError, as the run-time's conversion does.
std::string TextoDoValor(const automation::Variant& pValor);

// The value that writes pTexto into a cell as the text itself: a text that the application
// would take as a formula ("=...") or whose leading apostrophe it would drop gets an apostrophe
// in front. Number texts stay numbers.
automation::Variant TextoComoValor(const std::string& pTexto);

// What writes a cell back as it is, from its Value2 and its Formula2: a formula as the formula,
// a constant text as a text (also one that looks like a number or a formula), any other
// constant as its value.
automation::Variant ConteudoDaCelula(const automation::Variant& pValor, const automation::Variant& pFormula);

// An integer or a boolean read from an automation value through its text, as the snapshots read
// colours, sizes and styles.
int InteiroDoValor(const automation::Variant& pValor);
bool LogicoDoValor(const automation::Variant& pValor);

// Element (i, j), from 1, of the values of a block: a one-cell block gives the value itself.
const automation::Variant& ElementoDoBloco(const automation::Variant& pValores, int i, int j);

// The size of a range object: its rows and columns.
int LinhasDoBloco(const automation::Variant& pRange);
int ColunasDoBloco(const automation::Variant& pRange);

// What an error cell (a failed formula) gives without asking the application anything more:
// a white background, general alignment, Calibri 11 black without styles, the text "#ERRO!".
constexpr const char* kTextoDeErro = "#ERRO!";
TExcellCellFormat FormatoDeErro();
TExcellCellFont FonteDeErro();

// True for the "Nothing" object a search gives when it finds no cell.
bool IsNothing(const automation::Variant& pValor);

}  // namespace planilha
