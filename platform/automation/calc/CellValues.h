#pragma once
// Private to the spreadsheet server: how values cross between automation variants and cells.
// Text written into a cell is read as a user typing it in English: "=..." is a formula, a
// number with "." is a number, "50%" is 0.5, TRUE and FALSE are booleans, a leading "'" keeps
// the rest as text, and anything else is text. Cell errors become the error values of the
// spreadsheet's automation (#DIV/0! is CVErr(2007)), colours become BGR integers.

#include <cstdint>
#include <string>

#include "Uno.h"
#include "platform/automation/Variant.h"

namespace calcserver {

struct CellInput {
  enum class Kind { Empty, Number, Text, Formula };
  Kind kind = Kind::Empty;
  double number = 0;
  std::string text;  // the text, or the formula with its "="
};

CellInput ClassifyInput(const automation::Variant& value);

// The automation error value of a LibreOffice cell error code (532 is #DIV/0!).
automation::Variant CellErrorValue(int calcError);
// The formula that makes a cell show the error of an automation error value.
std::string ErrorFormula(const automation::Variant& error);

// LibreOffice colours are 0xRRGGBB; automation colours are 0xBBGGRR.
std::int32_t BgrFromRgb(std::int32_t rgb);
std::int32_t RgbFromBgr(std::int32_t bgr);

// Macro arguments and results.
Any AnyFromVariant(const automation::Variant& value);
automation::Variant VariantFromAny(const Any& value);

}  // namespace calcserver
