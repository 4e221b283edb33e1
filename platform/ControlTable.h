#pragma once
// The table that finds a control from its widget, as far as the tests need to see it.

#include <cstdint>

namespace platform {

// How many entries of the table (widget to control) the freeing of controls has read in this
// process: lets a test hold the freeing of many controls linear in their number.
std::uint64_t ControlTableEntriesRead();

}  // namespace platform
