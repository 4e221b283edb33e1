#pragma once
// Private to the spreadsheet server: what the server keeps of one open workbook.

#include <com/sun/star/script/provider/XScript.hpp>

#include <map>
#include <string>

#include "Uno.h"

namespace calcserver {

// Where a Basic Sub or Function of a workbook lives.
struct MacroPlace {
  std::string library, module, macro;
  bool function = false;  // a Function (it gives a value), else a Sub
  bool vba = false;       // its module runs in the VBA compatibility mode
};

struct Book {
  Reference<css::lang::XComponent> document;
  std::string path;  // the file it was opened from or last saved as; empty for a new workbook
  std::string name;  // its file name, or "Book1", "Book2", ... until it is saved
  Reference<css::sheet::XFormulaParser> parser;  // Excel formula syntax, made on first use
  mutable Reference<css::container::XIndexAccess> sheets;  // the sheet collection, kept
  std::map<std::string, MacroPlace> macros;      // lower-case macro name -> where it lives
  bool macrosListed = false;
  // The server's Basic functions by name, each looked up once (empty: the profile lacks it).
  std::map<std::string, Reference<css::script::provider::XScript>> serverScripts;
  bool closed = false;
  int maxRows = 0, maxCols = 0;         // the size of a sheet, read on first use
  std::map<sal_Int32, bool> dateFormats;  // number format key -> shows a date or time

  Reference<css::sheet::XSpreadsheetDocument> Spreadsheets() const {
    return Reference<css::sheet::XSpreadsheetDocument>(document, UNO_QUERY_THROW);
  }
};

}  // namespace calcserver
