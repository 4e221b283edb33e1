#pragma once
// Private to the spreadsheet server: the size of a block of cells.

#include <com/sun/star/awt/Size.hpp>

#include "Places.h"

namespace calcserver {

// The block's width and height in 1/100 mm, as its "Size" property gives them. Asked of the
// Basic function the profile carries: one round trip, where reading the property from here
// takes three (the range, its property set, the value), which a reader of many columns' widths
// pays per column. Where the function cannot run, read from here.
css::awt::Size BlockSizeOf(const CellBlock& block);

}  // namespace calcserver
