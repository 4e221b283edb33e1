#pragma once
// Private to the spreadsheet server: the heights of a block's rows.

#include <vector>

#include "Places.h"

namespace calcserver {

// The height of each row of the block, in 1/100 mm (0 for a hidden row), as the sheet's row
// objects give it (the same for rows of the same height; a one-row block's "Size" may differ by
// 1/100 mm, as it is measured from the rows' positions). Asked of the Basic function the
// profile carries (one round trip for the block); where it cannot run, two calls a row.
std::vector<sal_Int32> RowHeightsOf(const CellBlock& block);

}  // namespace calcserver
