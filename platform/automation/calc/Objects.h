#pragma once
// Private to the spreadsheet server: the automation objects it hands out, as the spreadsheet's
// object model names them: Application, Workbooks, Workbook, Sheets, Worksheet, Range, Font
// and Interior.

#include <memory>
#include <string_view>

#include "Places.h"
#include "Session.h"
#include "platform/automation/Variant.h"

namespace calcserver {

// What Count and a single index count in a range: cells, its rows or its columns.
enum class RangeShape { Cells, Rows, Columns };

automation::Variant MakeApplication(std::shared_ptr<Session> session);
automation::Variant MakeWorkbooks(std::shared_ptr<Session> session);
automation::Variant MakeWorkbook(std::shared_ptr<Session> session, std::shared_ptr<Book> book);
automation::Variant MakeSheets(std::shared_ptr<Session> session, std::shared_ptr<Book> book);
automation::Variant MakeSheet(std::shared_ptr<Session> session, SheetPlace place);
automation::Variant MakeRange(std::shared_ptr<Session> session, CellBlock block, RangeShape shape = RangeShape::Cells);
automation::Variant MakeFont(std::shared_ptr<Session> session, CellBlock block);
automation::Variant MakeInterior(std::shared_ptr<Session> session, CellBlock block);

// The block of a range object of this server; nullptr when the variant holds none.
const CellBlock* BlockOf(const automation::Variant& value);
// The workbook of a workbook object of this server; nullptr when the variant holds none.
std::shared_ptr<Book> BookOf(const automation::Variant& value);
// The sheet of a worksheet object of this server; nullptr when the variant holds none.
const SheetPlace* SheetOf(const automation::Variant& value);

// The area a reference text names on a sheet of the workbook, or a refusal.
CellArea AreaOf(Book& book, std::string_view reference);

// Application.Run: runs a macro of an open workbook with its arguments.
automation::Variant RunMacro(Session& session, const automation::Variant& name, const automation::Arguments& args);

// Formulas in the spreadsheet's own syntax (English names, "," between arguments, Sheet!A1).
void WriteFormula(const SheetPlace& place, int col, int row, const std::string& formula);
std::string ReadFormula(const SheetPlace& place, int col, int row);

}  // namespace calcserver
