#pragma once
// Private to the spreadsheet server: Range.Find, as the spreadsheet's automation searches:
// What (with * and ? as wildcards, ~ to escape them), After (the search starts after this
// cell and wraps around), LookIn (formulas -4123, values -4163, comments -4144), LookAt
// (whole 1, part 2), SearchOrder (by rows 1, by columns 2), SearchDirection (next 1,
// previous 2) and MatchCase.

#include <optional>

#include "Places.h"
#include "platform/automation/Variant.h"

namespace calcserver {

// The cell found, or nothing.
std::optional<CellBlock> FindInBlock(const CellBlock& block, const automation::Arguments& args);

// The regular expression of a search text with wildcards.
std::string WildcardPattern(const std::string& what, bool whole);

}  // namespace calcserver
