/*
 * Converts values both ways between automation variants and what the spreadsheet works with: cell
 * input, cell errors, colours and macro values. ClassifyInput decides how a value enters a cell,
 * sending strings through ParseEnglishNumber and errors through ErrorFormula. CellErrorValue goes
 * the other way for errors and reads the same table, kErrors, so one row serves both directions.
 * AnyFromVariant and VariantFromAny carry macro arguments out and results back, calling themselves
 * for the items of an array. Nothing here keeps state between calls.
 */
#include "CellValues.h"

#include <charconv>
#include <cmath>

#include "CalcObject.h"
#include "platform/automation/OleErrors.h"

namespace calcserver {

using automation::VarType;

namespace {

// A text typed into a cell that reads as a number: digits with an optional sign, point, exponent
// and percent sign. The words of the infinities and of not-a-number ("-INF", "-nan"), which the
// library's conversion takes after a minus, stay texts, as "+INF" does: a number cell holding
// them is saved as a value no spreadsheet reads.
bool ParseEnglishNumber(std::string_view text, double& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool percent = !text.empty() && text.back() == '%';
  if (percent) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Keeps out the bare words "inf" and "nan", which from_chars would otherwise read as numbers.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '.'))
    return false;
  // The whole text has to be consumed, so "12abc" is refused although value may already hold 12;
  // callers may use value only when the result is true. An overflow such as "1e999" sets ec and is
  // refused too.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  if (percent) value /= 100;
  return true;
}

struct ErrorPair {
  int calc;    // LibreOffice's error code
  int excel;   // the automation error number
  const char* formula;
};

// Both lookups take the first row that matches. 503 and 502 share 2036, so the way back from 2036
// ends at the 503 row.
constexpr ErrorPair kErrors[] = {
    {532, 2007, "=1/0"},        // #DIV/0!
    {32767, 2042, "=NA()"},     // #N/A
    {524, 2023, "=#REF!"},      // #REF!
    {525, 2029, "=#NAME?"},     // #NAME?
    {503, 2036, "=#NUM!"},      // #NUM!
    {502, 2036, "=#NUM!"},      // invalid argument shows as #NUM!
    {519, 2015, "=#VALUE!"},    // #VALUE!
    {521, 2000, "=#NULL!"},     // #NULL!
};

}  // namespace

CellInput ClassifyInput(const Variant& value) {
  CellInput in;
  switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null: return in;
    case VarType::Integer:
    case VarType::Double:
    case VarType::Date:
      in.kind = CellInput::Kind::Number;
      in.number = value.ToDouble();
      return in;
    case VarType::Boolean:
      // CellInput has no kind for booleans, so they go in as a formula that yields one.
      in.kind = CellInput::Kind::Formula;
      in.text = value.ToBool() ? "=TRUE()" : "=FALSE()";
      return in;
    case VarType::Error:
      in.kind = CellInput::Kind::Formula;
      in.text = ErrorFormula(value);
      return in;
    case VarType::String: break;
    default: Refuse("a cell cannot hold an array or an object");
  }
  const std::string text = value.ToString();
  if (text.empty()) return in;
  // A lone "=" is too short to be a formula and ends as text. The apostrophe is tested before the
  // number, so "'12" stays the text 12.
  if (text.size() > 1 && text[0] == '=') {
    in.kind = CellInput::Kind::Formula;
    in.text = text;
  } else if (text[0] == '\'') {
    in.kind = CellInput::Kind::Text;
    in.text = text.substr(1);
  } else if (ParseEnglishNumber(text, in.number)) {
    in.kind = CellInput::Kind::Number;
  } else if (SameName(text, "TRUE") || SameName(text, "FALSE")) {
    in.kind = CellInput::Kind::Formula;
    in.text = SameName(text, "TRUE") ? "=TRUE()" : "=FALSE()";
  } else {
    in.kind = CellInput::Kind::Text;
    in.text = text;
  }
  return in;
}

Variant CellErrorValue(int calcError) {
  for (const ErrorPair& e : kErrors)
    if (e.calc == calcError) return Variant::CellError(e.excel);
  return Variant::CellError(2015);  // the other failures of a formula show as #VALUE!
}

std::string ErrorFormula(const Variant& error) {
  int code = error.CellErrorCode();
  for (const ErrorPair& e : kErrors)
    if (e.excel == code) return e.formula;
  // A code outside the table shows as #N/A, whereas CellErrorValue falls back to #VALUE!.
  return "=NA()";
}

// Swaps the outer two bytes and leaves the middle one: 0xFF8000 becomes 0x0080FF. The mask drops
// the top byte, so -1 gives 0xFFFFFF. The swap is its own inverse, which is why RgbFromBgr can
// reuse it.
std::int32_t BgrFromRgb(std::int32_t rgb) {
  std::uint32_t v = static_cast<std::uint32_t>(rgb) & 0xFFFFFFu;
  return static_cast<std::int32_t>(((v & 0xFF) << 16) | (v & 0xFF00) | (v >> 16));
}

std::int32_t RgbFromBgr(std::int32_t bgr) { return BgrFromRgb(bgr); }

Any AnyFromVariant(const Variant& value) {
  switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null: return Any();
    case VarType::Integer: return Any(static_cast<sal_Int32>(value.ToInt()));
    case VarType::Double:
    case VarType::Date: return Any(value.ToDouble());
    case VarType::Boolean: return Any(value.ToBool());
    case VarType::String: return Any(ToOU(value.ToString()));
    case VarType::Array: {
      if (value.DimCount() != 1) Refuse("only one-dimensional arrays can be passed to a macro");
      // The sequence counts from 0 whatever the array's lower bound: bounds 1 to 3 give three
      // items, with At(1) landing at index 0.
      Sequence<Any> items(value.HighBound(1) - value.LowBound(1) + 1);
      for (int i = value.LowBound(1); i <= value.HighBound(1); ++i)
        items.getArray()[i - value.LowBound(1)] = AnyFromVariant(value.At(i));
      return Any(items);
    }
    default: Refuse("this value cannot be passed to a macro");
  }
}

Variant VariantFromAny(const Any& value) {
  switch (value.getValueTypeClass()) {
    case css::uno::TypeClass_VOID: return Variant();
    case css::uno::TypeClass_BOOLEAN: return Variant(*static_cast<const sal_Bool*>(value.getValue()) != 0);
    case css::uno::TypeClass_BYTE:
    case css::uno::TypeClass_SHORT:
    case css::uno::TypeClass_UNSIGNED_SHORT:
    case css::uno::TypeClass_LONG: {
      sal_Int32 n = 0;
      value >>= n;
      return Variant(static_cast<int>(n));
    }
    case css::uno::TypeClass_UNSIGNED_LONG:
    case css::uno::TypeClass_HYPER:
    case css::uno::TypeClass_UNSIGNED_HYPER:
    case css::uno::TypeClass_FLOAT:
    case css::uno::TypeClass_DOUBLE: {
      double d = 0;
      value >>= d;
      return Variant(d);
    }
    case css::uno::TypeClass_STRING: return Variant(FromOU(*static_cast<const rtl::OUString*>(value.getValue())));
    case css::uno::TypeClass_SEQUENCE: {
      Sequence<Any> items;
      // A sequence that does not extract as a sequence of Any gives an empty variant. One without
      // items becomes an array with bounds 0 to -1.
      if (!(value >>= items)) return Variant();
      Variant array = Variant::Array(0, items.getLength() - 1);
      for (sal_Int32 i = 0; i < items.getLength(); ++i) array.Set(i, VariantFromAny(items[i]));
      return array;
    }
    default: return Variant();
  }
}

}  // namespace calcserver
