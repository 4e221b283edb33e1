/*
 * Reads the heights of a block's rows, preferring a single script call inside the office. When the
 * script is missing, or its answer does not hold one number per row, the rows are read one by one
 * instead. Both ways list the rows from top to bottom.
 */
#include "RowHeights.h"

#include <com/sun/star/table/XColumnRowRange.hpp>

#include "Book.h"
#include "ServerScripts.h"

namespace calcserver {

namespace {

std::vector<sal_Int32> OneAtATime(const CellBlock& block) {
  std::vector<sal_Int32> heights;
  Reference<css::table::XColumnRowRange> lines(block.place.sheet, UNO_QUERY_THROW);
  Reference<css::container::XIndexAccess> rows(lines->getRows(), UNO_QUERY_THROW);
  // The rows come from the whole sheet, not from the block, so r is a row index of the sheet.
  for (int r = block.area.firstRow; r <= block.area.lastRow; ++r) {
    Reference<css::beans::XPropertySet> row(rows->getByIndex(r), UNO_QUERY_THROW);
    bool visible = true;
    sal_Int32 height = 0;
    row->getPropertyValue("IsVisible") >>= visible;
    row->getPropertyValue("Height") >>= height;
    heights.push_back(visible ? height : 0);
  }
  return heights;
}

}  // namespace

std::vector<sal_Int32> RowHeightsOf(const CellBlock& block) {
  Reference<css::script::provider::XScript> script = ServerScript(*block.place.book, "RowHeights");
  if (!script.is()) return OneAtATime(block);
  Sequence<Any> in(3);
  in.getArray()[0] <<= block.place.sheet;
  in.getArray()[1] <<= static_cast<sal_Int32>(block.area.firstRow);
  in.getArray()[2] <<= static_cast<sal_Int32>(block.area.lastRow);
  Any result = RunServerScript(script, in);
  std::vector<sal_Int32> heights;
  Sequence<Any> values;
  // The script's array may arrive as a sequence of Any or of plain integers. Any other type leaves
  // heights empty, and the size check below then chooses the slow way.
  if (result >>= values) {
    for (const Any& v : values) {
      sal_Int32 h = 0;
      v >>= h;
      heights.push_back(h);
    }
  } else {
    Sequence<sal_Int32> numbers;
    if (result >>= numbers) heights.assign(numbers.begin(), numbers.end());
  }
  if (heights.size() != static_cast<std::size_t>(block.Rows())) return OneAtATime(block);
  return heights;
}

}  // namespace calcserver
