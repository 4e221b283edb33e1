// The Sheets collection of a workbook and the Worksheet object.
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>

#include "CalcObject.h"
#include "Objects.h"

namespace calcserver {

namespace {

std::string SheetName(const SheetPlace& place) {
  return FromOU(Reference<css::container::XNamed>(place.sheet, UNO_QUERY_THROW)->getName());
}

// The sheet of a collection index: a 1-based number or a name (letter case ignored).
SheetPlace FindSheet(const std::shared_ptr<Book>& book, const Variant& index) {
  auto sheets = SheetsOf(*book);
  int count = sheets->getCount();
  if (index.Type() == automation::VarType::String) {
    // A string is always taken as a name, even when it looks like a number: "2" finds a sheet
    // called 2, not the second sheet.
    std::string name = index.ToString();
    for (int i = 0; i < count; ++i) {
      SheetPlace place = SheetAt(book, i);
      if (SameName(SheetName(place), name)) return place;
    }
    BadIndex("Sheets", index);
  }
  int n = index.ToInt();
  // With 3 sheets, 1 to 3 are accepted and become the positions 0 to 2; 0 and 4 are refused.
  if (n < 1 || n > count) BadIndex("Sheets", index);
  return SheetAt(book, n - 1);
}

// The characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Sheet names follow the spreadsheet's rules: 1 to 31 characters (not bytes: "Pressão" is 7),
// none of []:*?/\, not starting or ending with an apostrophe, and unique in the workbook.
void CheckSheetName(const std::shared_ptr<Book>& book, const SheetPlace& self, const std::string& name) {
  // The test for an empty name has to come first, since front() and back() are undefined on an
  // empty string.
  if (name.empty() || Characters(name) > 31 || name.find_first_of("[]:*?/\\") != std::string::npos || name.front() == '\'' ||
      name.back() == '\'')
    Refuse("'" + name + "' is not a valid sheet name");
  auto sheets = SheetsOf(*book);
  for (int i = 0; i < sheets->getCount(); ++i) {
    SheetPlace other = SheetAt(book, i);
    // The sheet being renamed is skipped, so changing only the letter case of its own name, "data"
    // to "Data", is not refused as a duplicate.
    if (other.sheet != self.sheet && SameName(SheetName(other), name))
      Refuse("A sheet named '" + name + "' already exists");
  }
}

// One worksheet as an automation object. It answers a few members itself and passes the cell
// members on to a range that covers the whole sheet.
class SheetObject : public CalcObject {
 public:
  SheetObject(std::shared_ptr<Session> session, SheetPlace place) : CalcObject(std::move(session)), place_(std::move(place)) {}
  const SheetPlace& Place() const { return place_; }

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    if (SameName(m, "Name")) {
      if (kind != InvokeKind::Put) return Variant(SheetName(place_));
      std::string name = PutArguments(args).value.ToString();
      CheckSheetName(place_.book, place_, name);
      Reference<css::container::XNamed>(place_.sheet, UNO_QUERY_THROW)->setName(ToOU(name));
      return Variant();
    }
    // Name was dealt with above and is the only property that can be written; a write to anything
    // else stops here, before the read branches could take it for a read.
    if (kind == InvokeKind::Put) NoMember(m, "Worksheet (property write)");
    if (SameName(m, "Index"))
      return Variant(Reference<css::sheet::XCellRangeAddressable>(place_.sheet, UNO_QUERY_THROW)->getRangeAddress().Sheet + 1);
    if (SameName(m, "Activate") || SameName(m, "Select")) {
      ActivateSheet(place_);
      return Variant();
    }
    if (SameName(m, "Cells") || SameName(m, "Rows") || SameName(m, "Columns") || SameName(m, "Range")) {
      // The member name and its arguments go unchanged to the range, so the sheet and a range
      // share one implementation of these members.
      Variant whole = MakeRange(session_, WholeSheet());
      return whole.Get(m, args);
    }
    if (SameName(m, "UsedRange")) return MakeRange(session_, UsedArea());
    NoMember(m, "Worksheet");
  }

 private:
  CellBlock WholeSheet() const {
    CellBlock block{place_, {}};
    // SheetLimits gives counts, while an area holds the indexes of its last row and column, hence
    // the subtraction: 1000 rows would end at index 999.
    SheetLimits(*place_.book, block.area.lastRow, block.area.lastCol);
    block.area.lastRow -= 1;
    block.area.lastCol -= 1;
    return block;
  }

  // From the first to the last cell that holds something (A1 on an empty sheet).
  CellBlock UsedArea() const {
    auto cursor = place_.sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
    // The first move, with false, collapses the cursor to the first used cell; the second, with
    // true, stretches it from there to the last. With false in both, only the last cell would
    // remain. Data in B2:D5 gives columns 1 to 3 and rows 1 to 4.
    used->gotoStartOfUsedArea(false);
    used->gotoEndOfUsedArea(true);
    css::table::CellRangeAddress a = Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    return CellBlock{place_, CellArea{"", a.StartColumn, a.StartRow, a.EndColumn, a.EndRow}};
  }

  SheetPlace place_;
};

// The sheet collection of one workbook. It shares ownership of the Book and keeps no list of
// sheets, so Count and Item reflect the workbook as it is at the call.
class SheetsObject : public CalcObject {
 public:
  SheetsObject(std::shared_ptr<Session> session, std::shared_ptr<Book> book)
      : CalcObject(std::move(session)), book_(std::move(book)) {}

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    if (kind == InvokeKind::Put) NoMember(m, "Sheets (property write)");
    if (SameName(m, "Count")) return Variant(static_cast<int>(SheetsOf(*book_)->getCount()));
    if (SameName(m, "Item")) return MakeSheet(session_, FindSheet(book_, ArgumentList("Item", args, {"Index"}).Required(0)));
    if (SameName(m, "Add")) return Add(args);
    NoMember(m, "Sheets");
  }

 private:
  // Add(Before, After, Count, Type): new sheets before the Before sheet, after the After
  // sheet, or else before the active sheet; the last one added becomes active and is returned.
  Variant Add(const Arguments& args) {
    ArgumentList a("Add", args, {"Before", "After", "Count", "Type"});
    int position = 0;
    // Before wins when both are given. For an anchor at position 2, Before inserts at 2 and After
    // at 3.
    if (a.Has(0) || a.Has(1)) {
      const SheetPlace* anchor = SheetOf(a.Has(0) ? a[0] : a[1]);
      if (!anchor) Refuse("Sheets.Add: Before and After take a sheet of the workbook");
      position = Reference<css::sheet::XCellRangeAddressable>(anchor->sheet, UNO_QUERY_THROW)->getRangeAddress().Sheet +
                 (a.Has(0) ? 0 : 1);
    } else {
      position = ActiveSheet(book_).index;
    }
    int count = a.Has(2) ? a[2].ToInt() : 1;
    // At least one pass of the loop below is needed, or there would be no added sheet to activate
    // and return.
    if (count < 1) Refuse("Sheets.Add: Count must be at least 1");
    Reference<css::sheet::XSpreadsheets> sheets = book_->Spreadsheets()->getSheets();
    SheetPlace added;
    for (int k = 0; k < count; ++k) {
      // Adding k keeps the new sheets in the order of their creation: from position 1 with a count
      // of 2 they land at 1 and 2. The name is worked out anew in each pass, because the sheet
      // just inserted has taken the previous one.
      sheets->insertNewByName(ToOU(FreeName()), static_cast<sal_Int16>(position + k));
      added = SheetAt(book_, position + k);
    }
    ActivateSheet(added);
    return MakeSheet(session_, added);
  }

  // "Sheet<n>" with the first n above the sheet count that no sheet has.
  std::string FreeName() const {
    auto sheets = book_->Spreadsheets()->getSheets();
    // With the sheets "Sheet1" and "Sheet3" the count is 2, so the search starts at 3, finds it
    // taken and gives "Sheet4". The loop ends because a workbook has finitely many sheets.
    for (int n = SheetsOf(*book_)->getCount() + 1;; ++n) {
      std::string name = "Sheet" + std::to_string(n);
      if (!sheets->hasByName(ToOU(name))) return name;
    }
  }

  std::shared_ptr<Book> book_;
};

}  // namespace

Variant MakeSheet(std::shared_ptr<Session> session, SheetPlace place) {
  return Variant(std::make_shared<SheetObject>(std::move(session), std::move(place)));
}

Variant MakeSheets(std::shared_ptr<Session> session, std::shared_ptr<Book> book) {
  return Variant(std::make_shared<SheetsObject>(std::move(session), std::move(book)));
}

// Gives null for a value that is no object or is an object of another kind. The pointer leads into
// the SheetObject itself, so it must not be used after that object is gone.
const SheetPlace* SheetOf(const Variant& value) {
  if (!value.IsObject()) return nullptr;
  auto sheet = dynamic_cast<const SheetObject*>(value.Object().get());
  return sheet ? &sheet->Place() : nullptr;
}

// The limits are those of the given workbook. Text that does not parse is refused here with the
// text in the message, so callers need no check for a missing area.
CellArea AreaOf(Book& book, std::string_view reference) {
  int maxRows = 0, maxCols = 0;
  SheetLimits(book, maxRows, maxCols);
  auto area = ParseReference(reference, maxRows, maxCols);
  if (!area) Refuse("'" + std::string(reference) + "' is not a cell reference");
  return *area;
}

}  // namespace calcserver
