// Formulas in the spreadsheet's own syntax: English function names, "," between arguments,
// "Sheet!A1" references and "A1..B2" ranges. LibreOffice's formula parser of the workbook
// translates them to and from its tokens.
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/table/CellAddress.hpp>

#include "CalcObject.h"
#include "CellReference.h"
#include "Objects.h"

namespace calcserver {

namespace {

// Gives the workbook's formula parser, made on the first call and kept in book.parser. It is
// stored only after its options are set, so an exception on the way leaves the field empty and the
// next call starts afresh.
const Reference<css::sheet::XFormulaParser>& ParserOf(Book& book) {
  if (!book.parser.is()) {
    Reference<css::lang::XMultiServiceFactory> factory(book.document, UNO_QUERY_THROW);
    Reference<css::sheet::XFormulaParser> parser(factory->createInstance("com.sun.star.sheet.FormulaParser"),
                                                 UNO_QUERY_THROW);
    Reference<css::sheet::XFormulaOpCodeMapper> mapper(
        factory->createInstance("com.sun.star.sheet.FormulaOpCodeMapper"), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> options(parser, UNO_QUERY_THROW);
    options->setPropertyValue("CompileEnglish", Any(true));
    options->setPropertyValue("FormulaConvention", Any(css::sheet::AddressConvention::XL_OOX));
    options->setPropertyValue("OpCodeMap", Any(mapper->getAvailableMappings(css::sheet::FormulaLanguage::XL_ENGLISH,
                                                                            css::sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL)));
    book.parser = parser;
  }
  return book.parser;
}

// Takes the column before the row, both 0-based. A cell that lacks the token interface throws here
// instead of yielding an empty reference.
Reference<css::sheet::XFormulaTokens> CellTokens(const SheetPlace& place, int col, int row) {
  return Reference<css::sheet::XFormulaTokens>(place.sheet->getCellByPosition(col, row), UNO_QUERY_THROW);
}

}  // namespace

// Relative references are taken from the position in at, so it has to be the very cell that
// receives the tokens. Range dots are rewritten before parsing: "=SUM(A1..B2)" is parsed as
// "=SUM(A1:B2)".
void WriteFormula(const SheetPlace& place, int col, int row, const std::string& formula) {
  css::table::CellAddress at(static_cast<sal_Int16>(place.index), col, row);
  auto tokens = ParserOf(*place.book)->parseFormula(ToOU(NormaliseRangeDots(formula)), at);
  CellTokens(place, col, row)->setTokens(tokens);
}

// Prints the tokens for the position they are read from, so relative references come out as seen
// from that cell. The "=" is put in front unconditionally, whatever the cell holds.
std::string ReadFormula(const SheetPlace& place, int col, int row) {
  css::table::CellAddress at(static_cast<sal_Int16>(place.index), col, row);
  return "=" + FromOU(ParserOf(*place.book)->printFormula(CellTokens(place, col, row)->getTokens(), at));
}

}  // namespace calcserver
