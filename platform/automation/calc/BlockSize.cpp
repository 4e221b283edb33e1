/*
 * Measures a cell block by asking the workbook's Basic function first and reading the range's
 * property otherwise.
 */
#include "BlockSize.h"

#include "ServerScripts.h"

namespace calcserver {

css::awt::Size BlockSizeOf(const CellBlock& block) {
  css::awt::Size size;
  Reference<css::script::provider::XScript> script = ServerScript(*block.place.book, "BlockSize");
  if (script.is()) {
    Sequence<Any> in(5);
    // The function takes its arguments by position: sheet, then column before row for both
    // corners.
    in.getArray()[0] <<= block.place.sheet;
    in.getArray()[1] <<= static_cast<sal_Int32>(block.area.firstCol);
    in.getArray()[2] <<= static_cast<sal_Int32>(block.area.firstRow);
    in.getArray()[3] <<= static_cast<sal_Int32>(block.area.lastCol);
    in.getArray()[4] <<= static_cast<sal_Int32>(block.area.lastRow);
    // A result that holds no Size makes >>= false, and the property is read instead.
    if (RunServerScript(script, in) >>= size) return size;
  }
  block.Properties()->getPropertyValue("Size") >>= size;
  return size;
}

}  // namespace calcserver
