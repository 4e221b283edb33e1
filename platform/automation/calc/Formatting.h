#pragma once
// Private to the spreadsheet server: the horizontal alignment of cells in the codes of the
// spreadsheet's automation (general 1, left -4131, centre -4108, right -4152, justify -4130,
// fill 5).

#include "Places.h"
#include "platform/automation/Variant.h"

namespace calcserver {

// Null when the cells of the block differ in it.
automation::Variant ReadAlignment(const CellBlock& block);
void WriteAlignment(const CellBlock& block, int code);

}  // namespace calcserver
