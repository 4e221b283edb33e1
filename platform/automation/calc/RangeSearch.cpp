/*
 * Runs a find over a block of cells through the office's own search. The search text with its
 * wildcards becomes a regular expression, and the optional arguments become properties of a search
 * descriptor. The hit is returned as a copy of the searched block narrowed to one cell, so it
 * keeps the workbook and sheet it was found in.
 */
#include "RangeSearch.h"

#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/util/XSearchable.hpp>

#include "CalcObject.h"
#include "Objects.h"

namespace calcserver {

namespace {
constexpr int kByColumns = 2;
constexpr int kPrevious = 2;
constexpr int kWhole = 1;
constexpr int kLookInValues = -4163;
constexpr int kLookInComments = -4144;
}  // namespace

// Builds the expression byte by byte; multi-byte characters pass through unchanged because only
// ASCII characters are special here. For example "a.b*" gives "a\.b.*", and with whole set
// "^a\.b.*$". A tilde before anything but *, ? or ~ stands for itself.
std::string WildcardPattern(const std::string& what, bool whole) {
  std::string pattern = whole ? "^" : "";
  for (std::size_t i = 0; i < what.size(); ++i) {
    char c = what[i];
    if (c == '~' && i + 1 < what.size() && (what[i + 1] == '*' || what[i + 1] == '?' || what[i + 1] == '~')) {
      pattern += '\\';
      // The extra ++i consumes the escaped character, so that the next pass does not read it as a
      // wildcard.
      pattern += what[++i];
    } else if (c == '*') {
      pattern += ".*";
    } else if (c == '?') {
      pattern += '.';
    } else {
      if (std::string_view("\\^$.|+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
      pattern += c;
    }
  }
  return whole ? pattern + "$" : pattern;
}

std::optional<CellBlock> FindInBlock(const CellBlock& block, const automation::Arguments& args) {
  ArgumentList a("Find", args,
                 {"What", "After", "LookIn", "LookAt", "SearchOrder", "SearchDirection", "MatchCase", "MatchByte",
                  "SearchFormat"});
  Reference<css::util::XSearchable> searchable(block.Range(), UNO_QUERY_THROW);
  auto descriptor = searchable->createSearchDescriptor();
  descriptor->setSearchString(ToOU(WildcardPattern(a.Required(0).ToString(), a.Has(3) && a[3].ToInt() == kWhole)));
  Reference<css::beans::XPropertySet> options(descriptor, UNO_QUERY_THROW);
  int lookIn = a.Has(2) ? a[2].ToInt() : 0;
  options->setPropertyValue("SearchRegularExpression", Any(true));
  options->setPropertyValue("SearchBackwards", Any(a.Has(5) && a[5].ToInt() == kPrevious));
  options->setPropertyValue("SearchByRow", Any(!(a.Has(4) && a[4].ToInt() == kByColumns)));
  options->setPropertyValue("SearchCaseSensitive", Any(a.Has(6) && a[6].ToBool()));
  // Values give 1, comments 2, and anything else, a missing LookIn included, 0. The cast matters
  // because an Any carries its exact type.
  options->setPropertyValue("SearchType",
                            Any(static_cast<sal_Int16>(lookIn == kLookInValues ? 1 : lookIn == kLookInComments ? 2 : 0)));
  // The search starts after the After cell (the block's first cell by default) and wraps.
  int afterCol = block.area.firstCol, afterRow = block.area.firstRow;
  if (a.Has(1)) {
    const CellBlock* after = BlockOf(a[1]);
    if (!after) Refuse("Find: After must be a cell of the sheet");
    // Only the top-left cell of a larger After block counts.
    afterCol = after->area.firstCol;
    afterRow = after->area.firstRow;
  }
  Reference<css::uno::XInterface> start(block.place.sheet->getCellByPosition(afterCol, afterRow), UNO_QUERY_THROW);
  Reference<css::uno::XInterface> found = searchable->findNext(start, descriptor);
  // This second search is what makes the find wrap, so the hit may be the start cell itself.
  if (!found.is()) found = searchable->findFirst(descriptor);
  if (!found.is()) return std::nullopt;
  css::table::CellRangeAddress at = Reference<css::sheet::XCellRangeAddressable>(found, UNO_QUERY_THROW)->getRangeAddress();
  CellBlock cell = block;
  cell.area = CellArea{"", at.StartColumn, at.StartRow, at.StartColumn, at.StartRow};
  return cell;
}

}  // namespace calcserver
