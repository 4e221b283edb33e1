#pragma once
// Private to the spreadsheet server: where the objects of a workbook point (a sheet, a block
// of cells of it) and the few LibreOffice look-ups they share.

#include <memory>

#include "Book.h"
#include "CellReference.h"
#include "Uno.h"

namespace calcserver {

struct SheetPlace {
  std::shared_ptr<Book> book;
  Reference<css::sheet::XSpreadsheet> sheet;
  int index = 0;  // 0-based position of the sheet when the place was taken
};

// A rectangular block of one sheet. A copy does not take the kept LibreOffice range along, so
// changing the copy's area is safe.
struct CellBlock {
  CellBlock() = default;
  CellBlock(SheetPlace p, CellArea a) : place(std::move(p)), area(std::move(a)) {}
  CellBlock(const CellBlock& other) : place(other.place), area(other.area) {}
  CellBlock& operator=(const CellBlock& other) {
    place = other.place;
    area = other.area;
    range_.clear();
    return *this;
  }

  SheetPlace place;
  CellArea area;

  int Rows() const { return area.lastRow - area.firstRow + 1; }
  int Cols() const { return area.lastCol - area.firstCol + 1; }
  // The LibreOffice range, fetched on first use and kept (each fetch is a round trip).
  const Reference<css::table::XCellRange>& Range() const;
  Reference<css::beans::XPropertySet> Properties() const;

 private:
  mutable Reference<css::table::XCellRange> range_;
};

// The sheets of a workbook and one of them by 0-based position.
Reference<css::container::XIndexAccess> SheetsOf(const Book& book);
SheetPlace SheetAt(const std::shared_ptr<Book>& book, int index);
// The size of the workbook's sheets (rows, columns), read once.
void SheetLimits(Book& book, int& maxRows, int& maxCols);
// The active sheet of a workbook, and making a sheet the active one.
SheetPlace ActiveSheet(const std::shared_ptr<Book>& book);
void ActivateSheet(const SheetPlace& place);

}  // namespace calcserver
