// The Range object: a block of cells of one sheet, its values, formulas, extent, sizes,
// visibility and the searches on it.
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "BlockSize.h"
#include "CalcObject.h"
#include "CellValues.h"
#include "Objects.h"
#include "Formatting.h"
#include "RangeSearch.h"
#include "RowHeights.h"

namespace calcserver {

namespace {

// Holds a block and the shape it is counted in (cells, rows or columns); Member routes each call
// by name to a read, a write or a new range. The block's area is in 0-based sheet positions while
// callers pass and receive 1-based ones, hence the +1 and -1 throughout. Cell contents are not
// kept here: each read asks the office again.
class RangeObject : public CalcObject {
 public:
  RangeObject(std::shared_ptr<Session> session, CellBlock block, RangeShape shape)
      : CalcObject(std::move(session)), block_(std::move(block)), shape_(shape) {}
  const CellBlock& Block() const { return block_; }

 protected:
  // Value and Formula are settled first because they take reads and writes alike, and a write to
  // either goes through WriteValues. Any other write is handed to Write before the remaining names
  // are compared, so assigning to Row or Count ends in NoMember.
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    if (SameName(m, "Value") || SameName(m, "Value2")) {
      if (kind == InvokeKind::Put) return WriteValues(PutArguments(args).value);
      return ReadValues(SameName(m, "Value"));
    }
    if (SameName(m, "Formula") || SameName(m, "Formula2")) {
      if (kind == InvokeKind::Put) return WriteValues(PutArguments(args).value);
      return ReadFormulas();
    }
    if (kind == InvokeKind::Put) return Write(m, PutArguments(args).value);
    if (SameName(m, "Text")) return Variant(FromOU(Reference<css::text::XTextRange>(FirstCell(), UNO_QUERY_THROW)->getString()));
    if (SameName(m, "Row")) return Variant(block_.area.firstRow + 1);
    if (SameName(m, "Column")) return Variant(block_.area.firstCol + 1);
    // The shape decides what is counted: C5:E9 gives 5 as rows, 3 as columns and 15 as cells. The
    // product is taken in 64 bits, since 1048576 rows by 16384 columns do not fit in 32.
    if (SameName(m, "Count"))
      return Variant(static_cast<std::int64_t>(shape_ == RangeShape::Rows      ? block_.Rows()
                                               : shape_ == RangeShape::Columns ? block_.Cols()
                                                                               : static_cast<std::int64_t>(block_.Rows()) * block_.Cols()));
    // Without arguments the same block comes back in another shape; with arguments one item is
    // picked from it.
    if (SameName(m, "Cells")) return args.empty() ? Shaped(RangeShape::Cells) : Item(args, RangeShape::Cells);
    if (SameName(m, "Rows")) return args.empty() ? Shaped(RangeShape::Rows) : Item(args, RangeShape::Rows);
    if (SameName(m, "Columns")) return args.empty() ? Shaped(RangeShape::Columns) : Item(args, RangeShape::Columns);
    if (SameName(m, "Item")) return Item(args, shape_);
    if (SameName(m, "Range")) return SubRange(args);
    if (SameName(m, "Font")) return MakeFont(session_, block_);
    if (SameName(m, "Interior")) return MakeInterior(session_, block_);
    if (SameName(m, "HorizontalAlignment")) return Variant(ReadAlignment(block_));
    if (SameName(m, "Height") || SameName(m, "Width")) {
      const css::awt::Size size = BlockSizeOf(block_);
      // LibreOffice measures in hundredths of a millimetre, 2540 to the inch, and the caller gets
      // points, 72 to the inch: 1270 becomes 36.
      return Variant((SameName(m, "Height") ? size.Height : size.Width) * 72.0 / 2540.0);
    }
    if (SameName(m, "RowHeight")) {
      // The height of the block's rows when they all have the same one, else Null.
      const std::vector<sal_Int32> heights = RowHeightsOf(block_);
      for (sal_Int32 h : heights)
        if (h != heights.front()) return Variant::Null();
      return Variant(heights.front() * 72.0 / 2540.0);
    }
    if (SameName(m, "Hidden")) {
      bool visible = true;
      // If the property holds no Boolean, visible keeps its initial true and Hidden reads False.
      Lines()->getPropertyValue("IsVisible") >>= visible;
      return Variant(!visible);
    }
    if (SameName(m, "Find")) {
      auto found = FindInBlock(block_, args);
      // No match gives an empty object reference, not an error.
      return found ? MakeRange(session_, *found) : Variant(std::shared_ptr<automation::Dispatch>());
    }
    if (SameName(m, "SpecialCells")) return SpecialCells(args);
    NoMember(m, "Range");
  }

 private:
  Variant Write(std::string_view m, const Variant& value) {
    if (SameName(m, "HorizontalAlignment")) {
      WriteAlignment(block_, value.ToInt());
    } else if (SameName(m, "Hidden")) {
      Lines()->setPropertyValue("IsVisible", Any(!value.ToBool()));
    } else {
      NoMember(m, "Range (property write)");
    }
    return Variant();
  }

  Variant Shaped(RangeShape shape) const { return MakeRange(session_, block_, shape); }

  // The cell is handed out under its range interface, and Text queries that for the displayed
  // string; a larger block therefore gives the text of its top left cell.
  Reference<css::table::XCellRange> FirstCell() const {
    return Reference<css::table::XCellRange>(
        block_.place.sheet->getCellByPosition(block_.area.firstCol, block_.area.firstRow), UNO_QUERY_THROW);
  }

  // The rows or columns of the block, whose visibility Hidden reads and writes.
  Reference<css::beans::XPropertySet> Lines() const {
    // The rows or columns are taken over the whole extent of the block, so one write hides or
    // shows all of them together. A block in cell shape is refused, as it does not say which of
    // the two is meant.
    Reference<css::table::XColumnRowRange> lines(block_.Range(), UNO_QUERY_THROW);
    if (shape_ == RangeShape::Rows) return Reference<css::beans::XPropertySet>(lines->getRows(), UNO_QUERY_THROW);
    if (shape_ == RangeShape::Columns) return Reference<css::beans::XPropertySet>(lines->getColumns(), UNO_QUERY_THROW);
    Refuse("Hidden applies to whole rows or columns (Rows(n) or Columns(n))");
  }

  // Cells(row, col), Cells(n), Rows(n), Columns(n), Item(...): 1-based and relative to the
  // block's first cell; a cell may lie beyond the block, as long as it is on the sheet.
  Variant Item(const Arguments& args, RangeShape shape) const {
    ArgumentList a("Item", args, {"RowIndex", "ColumnIndex"});
    int maxRows = 0, maxCols = 0;
    SheetLimits(*block_.place.book, maxRows, maxCols);
    CellBlock item = block_;
    int first = a.Required(0).ToInt();
    // Two indexes name a single cell whatever the shape was. In C5:E9 (first row 4, first column
    // 2), Item(2, 3) gives row 4 + 2 - 1 = 5 and column 2 + 3 - 1 = 4, which is E6.
    if (a.Has(1)) {
      int col = ColumnNumber(a[1]);
      item.area.firstRow = item.area.lastRow = block_.area.firstRow + first - 1;
      item.area.firstCol = item.area.lastCol = block_.area.firstCol + col - 1;
      shape = RangeShape::Cells;
    } else if (shape == RangeShape::Rows) {
      // Only the rows are replaced, so the item keeps the block's columns: Rows(2) of C5:E9 is
      // C6:E6. The column case below mirrors this.
      item.area.firstRow = item.area.lastRow = block_.area.firstRow + first - 1;
    } else if (shape == RangeShape::Columns) {
      item.area.firstCol = item.area.lastCol = block_.area.firstCol + first - 1;
    } else {
      // A single index counts along each row, then down. In C5:E9, 3 wide, Item(5) gives row 4 + 4
      // / 3 = 5 and column 2 + 4 % 3 = 3, which is D6.
      int width = block_.Cols();
      item.area.firstRow = item.area.lastRow = block_.area.firstRow + (first - 1) / width;
      item.area.firstCol = item.area.lastCol = block_.area.firstCol + (first - 1) % width;
    }
    // An index below 1 is tested by itself, because the sums may still land on the sheet: Item(0)
    // in C5:E9 would give row 4 and column 1, which is B5.
    if (first < 1 || item.area.firstRow >= maxRows || item.area.firstCol >= maxCols || item.area.firstRow < 0 ||
        item.area.firstCol < 0)
      BadIndex("Cells", a[0]);
    return MakeRange(session_, item, shape);
  }

  // A column given as a number or as letters ("B").
  static int ColumnNumber(const Variant& v) {
    if (v.Type() != automation::VarType::String) return v.ToInt();
    // A row number is appended so that the letters parse as a cell reference: "B" becomes "B1",
    // whose 0-based column 1 is returned as 2.
    auto area = ParseReference(v.ToString() + "1", 1, 1 << 20);
    if (!area) BadIndex("Cells", v);
    return area->firstCol + 1;
  }

  // Range("B2"), Range("B2:C5"), Range(cell1, cell2): relative to the block's first cell.
  Variant SubRange(const Arguments& args) const {
    ArgumentList a("Range", args, {"Cell1", "Cell2"});
    CellArea first = Corner(a.Required(0)), last = a.Has(1) ? Corner(a[1]) : first;
    CellBlock sub = block_;
    // The smallest and largest positions of both corners are taken, so the two may come in either
    // order and may be blocks themselves: the result is the rectangle that encloses them.
    sub.area.firstRow = std::min(first.firstRow, last.firstRow);
    sub.area.firstCol = std::min(first.firstCol, last.firstCol);
    sub.area.lastRow = std::max(first.lastRow, last.lastRow);
    sub.area.lastCol = std::max(first.lastCol, last.lastCol);
    return MakeRange(session_, sub);
  }

  CellArea Corner(const Variant& v) const {
    // A Range object already carries sheet positions and is used unshifted. Text is counted from
    // the block's first cell: in C5:E9, "B2" is row 1 and column 1, shifted to row 5 and column 3,
    // which is D6.
    if (const CellBlock* other = BlockOf(v)) return other->area;
    CellArea area = AreaOf(*block_.place.book, v.ToString());
    area.firstRow += block_.area.firstRow;
    area.lastRow += block_.area.firstRow;
    area.firstCol += block_.area.firstCol;
    area.lastCol += block_.area.firstCol;
    return area;
  }

  // SpecialCells(11): the last cell of the sheet's used area.
  Variant SpecialCells(const Arguments& args) const {
    ArgumentList a("SpecialCells", args, {"Type", "Value"});
    constexpr int kLastCell = 11;
    if (a.Required(0).ToInt() != kLastCell) Refuse("SpecialCells supports only the last cell (11)");
    auto cursor = block_.place.sheet->createCursor();
    // With false the cursor moves without extending its selection, so it ends up as the single
    // last cell and its end position is the answer.
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    css::table::CellRangeAddress end = Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    CellBlock last = block_;
    // Columns come before rows in this initialiser, and both corners are the same cell.
    last.area = CellArea{"", end.EndColumn, end.EndRow, end.EndColumn, end.EndRow};
    return MakeRange(session_, last);
  }

  // Values: one read of the whole block; empty cells and errors are told apart with one more
  // query each, only when the block holds something that may be either.
  Variant ReadValues(bool asDates) const {
    Reference<css::table::XCellRange> range = block_.Range();
    Sequence<Sequence<Any>> data = Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->getDataArray();
    const int rows = block_.Rows(), cols = block_.Cols();
    Variant out = Variant::Array(1, rows, 1, cols);
    // These two flags spare round trips: the query for empty cells runs only if some text was
    // empty, and the number format is read only if a number was found.
    bool blanks = false, numbers = false;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const Any& v = data[r][c];
        double number = 0;
        rtl::OUString text;
        if (v >>= number) {
          out.Set(r + 1, c + 1, Variant(number));
          numbers = true;
        } else if (v >>= text) {
          out.Set(r + 1, c + 1, Variant(FromOU(text)));
          blanks = blanks || text.isEmpty();
        } else {  // a formula whose result is an error
          // The block read carries no error code, so each such cell is fetched by its sheet
          // position to ask for it.
          auto cell = block_.place.sheet->getCellByPosition(block_.area.firstCol + c, block_.area.firstRow + r);
          out.Set(r + 1, c + 1, CellErrorValue(cell->getError()));
        }
      }
    }
    // An empty text may be an empty cell or a formula that returns "". Only the first becomes an
    // empty Variant; the second stays a text.
    if (blanks) MarkEmptyCells(range, out);
    if (rows == 1 && cols == 1) {
      Variant single = out.At(1, 1);
      // Only a single cell is checked for a date format, and only when it holds a number, so a
      // text in a date-formatted cell stays a text.
      if (asDates && numbers && ShowsDate(block_.Properties())) return Variant::Date(single.ToDouble());
      return single;
    }
    return out;
  }

  // The query answers in sheet positions, which are turned back into the 1-based indexes of the
  // array: in C5:E9 the empty cell D6 (row 5, column 3) clears element (2, 2).
  void MarkEmptyCells(const Reference<css::table::XCellRange>& range, Variant& out) const {
    auto empty = Reference<css::sheet::XCellRangesQuery>(range, UNO_QUERY_THROW)->queryEmptyCells();
    for (const css::table::CellRangeAddress& a : empty->getRangeAddresses())
      for (int r = a.StartRow; r <= a.EndRow; ++r)
        for (int c = a.StartColumn; c <= a.EndColumn; ++c)
          out.Set(r - block_.area.firstRow + 1, c - block_.area.firstCol + 1, Variant());
  }

  // Decides by the cell's number format, not its value. The answer is kept in the Book by format
  // key, so further cells with the same format save the look-ups in the document's format table.
  bool ShowsDate(const Reference<css::beans::XPropertySet>& cell) const {
    sal_Int32 key = 0;
    cell->getPropertyValue("NumberFormat") >>= key;
    Book& book = *block_.place.book;
    auto known = book.dateFormats.find(key);
    if (known != book.dateFormats.end()) return known->second;
    Reference<css::util::XNumberFormatsSupplier> supplier(book.document, UNO_QUERY_THROW);
    sal_Int16 type = 0;
    supplier->getNumberFormats()->getByKey(key)->getPropertyValue("Type") >>= type;
    // Type is a set of bits that may hold others besides these, so it is masked rather than
    // compared. A format with only a time counts as a date too.
    bool date = (type & (css::util::NumberFormat::DATE | css::util::NumberFormat::TIME)) != 0;
    book.dateFormats[key] = date;
    return date;
  }

  // Writes a value to every cell, or an array over the block (cells beyond the array get
  // #N/A). Constants go in one call; formulas cell by cell in the spreadsheet's syntax.
  Variant WriteValues(const Variant& value) const {
    // Every element is classified before the sheet is touched, so an input that raises there
    // leaves the block as it was. The inputs lie row by row in one vector: cell (r, c) is at r *
    // cols + c.
    const int rows = block_.Rows(), cols = block_.Cols();
    std::vector<CellInput> inputs(static_cast<std::size_t>(rows) * cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) inputs[static_cast<std::size_t>(r) * cols + c] = ClassifyInput(Element(value, r, c));
    Sequence<Sequence<Any>> data(rows);
    bool formulas = false;
    for (int r = 0; r < rows; ++r) {
      Sequence<Any> row(cols);
      for (int c = 0; c < cols; ++c) {
        // Formulas are sent as an empty text for now, just like empty inputs, because the block
        // call stores texts as they are and would not parse a formula.
        const CellInput& in = inputs[static_cast<std::size_t>(r) * cols + c];
        if (in.kind == CellInput::Kind::Number) row.getArray()[c] <<= in.number;
        else if (in.kind == CellInput::Kind::Text) row.getArray()[c] <<= ToOU(in.text);
        else row.getArray()[c] <<= rtl::OUString();
        formulas = formulas || in.kind == CellInput::Kind::Formula;
      }
      data.getArray()[r] = row;
    }
    // The block call needs data of exactly the range's size, which is why it is built from rows
    // and cols and not from the caller's array. It must come before the formulas: run afterwards,
    // its empty texts would wipe them out.
    Reference<css::sheet::XCellRangeData>(block_.Range(), UNO_QUERY_THROW)->setDataArray(data);
    if (formulas)
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
          if (const CellInput& in = inputs[static_cast<std::size_t>(r) * cols + c]; in.kind == CellInput::Kind::Formula)
            WriteFormula(block_.place, block_.area.firstCol + c, block_.area.firstRow + r, in.text);
    return Variant();
  }

  // The element of a written value that lands in cell (r, c) of the block: the value itself,
  // an array element (a one-dimensional array fills each row), or #N/A beyond the array.
  static Variant Element(const Variant& value, int r, int c) {
    // A value that is no array goes to every cell of the block. Elements of an array that lie
    // beyond the block are never asked for and so are dropped.
    if (!value.IsArray()) return value;
    if (value.DimCount() == 1) {
      // The row plays no part here. With bounds 0 to 2 and a block 4 columns wide, columns 0 to 2
      // get the elements and column 3 gives index 3, past the end, so #N/A.
      int i = value.LowBound(1) + c;
      return i <= value.HighBound(1) ? value.At(i) : Variant::CellError(2042);
    }
    // The array's own lower bounds are added, so arrays that start at 0 or at 1 both put their
    // first element in the top left cell.
    int i = value.LowBound(1) + r, j = value.LowBound(2) + c;
    if (i > value.HighBound(1) || j > value.HighBound(2)) return Variant::CellError(2042);
    return value.At(i, j);
  }

  // A text cell may hold a text that begins with "=": it is no formula.
  bool IsFormulaCell(int col, int row) const {
    return block_.place.sheet->getCellByPosition(col, row)->getType() == css::table::CellContentType_FORMULA;
  }

  // Formulas in the spreadsheet's syntax; constants as their text.
  Variant ReadFormulas() const {
    auto texts = Reference<css::sheet::XCellRangeFormula>(block_.Range(), UNO_QUERY_THROW)->getFormulaArray();
    const int rows = block_.Rows(), cols = block_.Cols();
    Variant out = Variant::Array(1, rows, 1, cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        std::string text = FromOU(texts[r][c]);
        // The cell type costs a call per cell, so it is asked only for texts that could be a
        // formula; a lone "=" cannot. Real formulas are then read again through ReadFormula, the
        // counterpart of the WriteFormula used above.
        if (text.size() > 1 && text[0] == '=' && IsFormulaCell(block_.area.firstCol + c, block_.area.firstRow + r))
          text = ReadFormula(block_.place, block_.area.firstCol + c, block_.area.firstRow + r);
        out.Set(r + 1, c + 1, Variant(text));
      }
    // A single cell gives a plain value, a larger block a 1-based two-dimensional array, as in
    // ReadValues.
    return rows == 1 && cols == 1 ? out.At(1, 1) : out;
  }

  CellBlock block_;
  RangeShape shape_;
};

}  // namespace

Variant MakeRange(std::shared_ptr<Session> session, CellBlock block, RangeShape shape) {
  return Variant(std::make_shared<RangeObject>(std::move(session), std::move(block), shape));
}

// Lets other code recognise a Range passed as an argument, as Corner does. Null means a plain
// value or an object of another kind. The pointer leads into the Range object itself, so it must
// not be used after that object is gone.
const CellBlock* BlockOf(const Variant& value) {
  if (!value.IsObject()) return nullptr;
  auto range = dynamic_cast<const RangeObject*>(value.Object().get());
  return range ? &range->Block() : nullptr;
}

}  // namespace calcserver
