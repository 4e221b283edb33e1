/*
 * Resolves the sheets and cell blocks of a workbook to LibreOffice objects by 0-based position.
 * Look-ups that would repeat are kept with their owner: the sheet list and sheet size in the Book,
 * the range in its CellBlock. The active sheet goes through the document's view, which may be
 * absent.
 */
#include "Places.h"

#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>

namespace calcserver {

const Reference<css::table::XCellRange>& CellBlock::Range() const {
  if (!range_.is()) range_ = place.sheet->getCellRangeByPosition(area.firstCol, area.firstRow, area.lastCol, area.lastRow);
  return range_;
}

Reference<css::beans::XPropertySet> CellBlock::Properties() const {
  return Reference<css::beans::XPropertySet>(Range(), UNO_QUERY_THROW);
}

Reference<css::container::XIndexAccess> SheetsOf(const Book& book) {
  if (!book.sheets.is()) book.sheets.set(book.Spreadsheets()->getSheets(), UNO_QUERY_THROW);
  return book.sheets;
}

SheetPlace SheetAt(const std::shared_ptr<Book>& book, int index) {
  SheetPlace place;
  place.book = book;
  place.index = index;
  place.sheet.set(SheetsOf(*book)->getByIndex(index), UNO_QUERY_THROW);
  return place;
}

void SheetLimits(Book& book, int& maxRows, int& maxCols) {
  // Zero means not read yet. The first sheet stands for all of them; its end positions are
  // 0-based, so an EndRow of 1048575 gives 1048576 rows.
  if (book.maxRows == 0) {
    Reference<css::sheet::XCellRangeAddressable> whole(SheetsOf(book)->getByIndex(0), UNO_QUERY_THROW);
    css::table::CellRangeAddress a = whole->getRangeAddress();
    book.maxRows = a.EndRow + 1;
    book.maxCols = a.EndColumn + 1;
  }
  maxRows = book.maxRows;
  maxCols = book.maxCols;
}

namespace {
Reference<css::sheet::XSpreadsheetView> ViewOf(const Book& book) {
  Reference<css::frame::XModel> model(book.document, UNO_QUERY_THROW);
  // A plain query gives an empty reference when there is no controller or it is no spreadsheet
  // view; both callers test for that instead of catching an exception.
  return Reference<css::sheet::XSpreadsheetView>(model->getCurrentController(), UNO_QUERY);
}
}  // namespace

SheetPlace ActiveSheet(const std::shared_ptr<Book>& book) {
  auto view = ViewOf(*book);
  if (!view.is()) return SheetAt(book, 0);
  SheetPlace place;
  place.book = book;
  place.sheet = view->getActiveSheet();
  place.index = Reference<css::sheet::XCellRangeAddressable>(place.sheet, UNO_QUERY_THROW)->getRangeAddress().Sheet;
  return place;
}

void ActivateSheet(const SheetPlace& place) {
  auto view = ViewOf(*place.book);
  if (view.is()) view->setActiveSheet(place.sheet);
}

}  // namespace calcserver
