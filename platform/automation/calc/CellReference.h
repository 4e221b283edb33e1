#pragma once
// Reading A1 references as the spreadsheet's automation takes them: "B7", "$B$7", "B7:D20",
// whole columns "B:D", whole rows "7:20", each optionally after a sheet name and "!"
// ("Plan2!B7", "'My sheet'!B7:C8"). Also the ".." range form ("B7..D20").

#include <optional>
#include <string>
#include <string_view>

namespace calcserver {

struct CellArea {
  std::string sheet;  // empty when the reference names no sheet
  int firstCol = 0, firstRow = 0, lastCol = 0, lastRow = 0;  // 0-based, inclusive
};

// The area a reference names, on a sheet of `maxRows` rows and `maxCols` columns; nothing
// when the text is no reference or lies outside the sheet.
std::optional<CellArea> ParseReference(std::string_view text, int maxRows, int maxCols);

// A formula with every "A1..B2" range written "A1:B2" (outside text in quotes), the form the
// spreadsheet's formula reader takes.
std::string NormaliseRangeDots(std::string_view formula);

}  // namespace calcserver
