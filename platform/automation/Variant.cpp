/*
 * Implements a tagged value: type_ says which of number_, text_, array_ and object_ counts, and
 * the conversions switch on it. Numbers, booleans, dates and error codes share one double, so the
 * tag alone tells them apart. Element reads go through ReadArray; writes go on through
 * WritableArray, which first detaches an array that other copies share. Get, Put and Call reach
 * the held object's Invoke through Target, which rejects values without an object. The name
 * functions at the end fold ASCII case and also serve the text-to-boolean conversions here.
 */
#include "platform/automation/Variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/automation/Dispatch.h"
#include "platform/automation/OleErrors.h"

namespace automation {

// One and two dimensions share this layout: a one-dimensional array is a single column with low[1]
// = 0 and count[1] = 1.
struct Variant::ArrayData {
  int dims = 0;
  int low[2] = {0, 0};
  int count[2] = {0, 1};
  std::vector<Variant> items;  // row by row

  // Turns bounds-based indexes into a position in items. With both lower bounds 1 and 5 columns,
  // (3, 2) gives r = 2, c = 1 and so 2 * 5 + 1 = 11.
  std::size_t Offset(int row, int col) const {
    int r = row - low[0], c = col - low[1];
    if (r < 0 || r >= count[0] || c < 0 || c >= count[1])
      throw EVariantError("Variant or safe array index out of bounds");
    return static_cast<std::size_t>(r) * count[1] + c;
  }
};

namespace {

const char* TypeName(VarType type) {
  switch (type) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Integer: return "Integer";
    case VarType::Double: return "Double";
    case VarType::String: return "String";
    case VarType::Boolean: return "Boolean";
    case VarType::Date: return "Date";
    case VarType::Error: return "Error";
    case VarType::Array: return "Array";
    case VarType::Dispatch: return "Dispatch";
  }
  return "?";
}

// Being noreturn, it can end a switch in a function that returns a value.
[[noreturn]] void CannotConvert(VarType from, const char* to) {
  throw EVariantError(std::string("Could not convert variant of type (") + TypeName(from) +
                      ") into type (" + to + ")");
}

// Up to 15 significant digits, exponent written as "E-5" / "E20", no trailing zeros.
std::string NumberText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string text = buffer;
  std::size_t e = text.find('E');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e), exponent = text.substr(e + 1);
  bool negative = exponent[0] == '-';
  // printf pads the exponent to two digits: 1E-05 becomes 1E-5, and 1E+20 becomes 1E20.
  std::size_t digits = exponent.find_first_not_of("+-0");
  return mantissa + "E" + (negative ? "-" : "") + (digits == std::string::npos ? "0" : exponent.substr(digits));
}

// Days since 1899-12-30 as "yyyy-mm-dd", "hh:mm:ss" or both.
std::string DateText(double days) {
  // floor keeps the time of day positive before the epoch too: -0.25 is day -1 at 18:00:00.
  double whole = std::floor(days);
  long seconds = std::lround((days - whole) * 86400.0);
  // Rounding to whole seconds can reach 86400, which would print as 24:00:00; it is carried into
  // the next day instead.
  if (seconds >= 86400) {
    whole += 1;
    seconds -= 86400;
  }
  // Civil date from a day count (days since 1970-01-01 = days since 1899-12-30 - 25569).
  long z = static_cast<long>(whole) - 25569 + 719468;
  // Years are counted from 1 March, so the leap day comes last, in eras of 400 years or 146097
  // days. Day 25569 gives z = 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, hence
  // 1970-01-01.
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  long d = doy - (153 * mp + 2) / 5 + 1;
  long m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  long y = yoe + era * 400 + (m <= 2);
  char date[64], time[64];
  std::snprintf(date, sizeof date, "%04ld-%02ld-%02ld", y, m, d);
  std::snprintf(time, sizeof time, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  // The order matters for day 0: at midnight it still prints its date, 1899-12-30, while 0.5
  // prints only 12:00:00.
  if (seconds == 0) return date;
  if (whole == 0) return time;
  return std::string(date) + " " + time;
}

// Succeeds only when the whole trimmed text is a number, so "12abc" fails, as do blank text and
// values out of range. from_chars ignores the locale; it accepts neither leading blanks nor a plus
// sign, hence the trimming.
bool ParseNumber(std::string_view text, double& value) {
  std::size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
  if (b == std::string_view::npos) return false;
  text = text.substr(b, e - b + 1);
  if (text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return SameName(a, b); }

}  // namespace

Variant::Variant(int value) : type_(VarType::Integer), number_(value) {}
// 3000000000 becomes a Double. Beyond 2^53 the double can no longer hold every integer exactly.
Variant::Variant(std::int64_t value)
    : type_(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()
                ? VarType::Integer
                : VarType::Double),
      number_(static_cast<double>(value)) {}
Variant::Variant(double value) : type_(VarType::Double), number_(value) {}
Variant::Variant(bool value) : type_(VarType::Boolean), number_(value ? 1 : 0) {}
// Without this overload a text literal would pick the bool constructor, since pointer to bool is a
// built-in conversion. A null pointer becomes empty text.
Variant::Variant(const char* text) : type_(VarType::String), text_(text ? text : "") {}
Variant::Variant(std::string text) : type_(VarType::String), text_(std::move(text)) {}
Variant::Variant(std::string_view text) : type_(VarType::String), text_(text) {}
Variant::Variant(std::shared_ptr<Dispatch> object) : type_(VarType::Dispatch), object_(std::move(object)) {}

Variant Variant::Null() {
  Variant v;
  v.type_ = VarType::Null;
  return v;
}

Variant Variant::Date(double days) {
  Variant v(days);
  v.type_ = VarType::Date;
  return v;
}

// A double holds every 32-bit integer exactly, so ErrorCode gets the same code back.
Variant Variant::Error(std::int32_t code) {
  Variant v(static_cast<double>(code));
  v.type_ = VarType::Error;
  return v;
}

// Puts the cell error number in the low 16 bits: 2007 is 0x7D7, giving 0x800A07D7. CellErrorCode
// undoes this.
Variant Variant::CellError(int excelCode) {
  return Error(static_cast<std::int32_t>(0x800A0000u | static_cast<std::uint32_t>(excelCode)));
}

bool Variant::IsNumeric() const {
  return type_ == VarType::Integer || type_ == VarType::Double || type_ == VarType::Boolean ||
         type_ == VarType::Date;
}

std::string Variant::ToString() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null: return "";
    case VarType::Integer:
    case VarType::Double: return NumberText(number_);
    case VarType::String: return text_;
    case VarType::Boolean: return number_ != 0 ? "True" : "False";
    case VarType::Date: return DateText(number_);
    default: CannotConvert(type_, "String");
  }
}

double Variant::ToDouble() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null: return 0;
    case VarType::Integer:
    case VarType::Double:
    case VarType::Date: return number_;
    // True is stored as 1 but converts to -1, so ToInt also gives -1 for it.
    case VarType::Boolean: return number_ != 0 ? -1 : 0;
    case VarType::String: {
      double value = 0;
      if (ParseNumber(text_, value)) return value;
      if (EqualsIgnoringCase(text_, "True")) return -1;
      if (EqualsIgnoringCase(text_, "False")) return 0;
      CannotConvert(type_, "Double");
    }
    default: CannotConvert(type_, "Double");
  }
}

// Rounds in the current floating-point mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Variant::ToInt() const {
  double value = ToDouble();
  double rounded = std::nearbyint(value);
  // The negated test also catches NaN, for which both comparisons are false; casting it to an
  // integer would be undefined.
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
    throw EVariantError("Overflow while converting variant of type (" + std::string(TypeName(type_)) +
                        ") into type (Integer)");
  return static_cast<std::int32_t>(rounded);
}

// Text other than True or False must parse as a number: "0" is false, "2" is true, and "abc"
// raises EVariantError.
bool Variant::ToBool() const {
  if (type_ == VarType::String) {
    if (EqualsIgnoringCase(text_, "True")) return true;
    if (EqualsIgnoringCase(text_, "False")) return false;
  }
  return ToDouble() != 0;
}

std::int32_t Variant::ErrorCode() const {
  if (type_ != VarType::Error) CannotConvert(type_, "Error");
  return static_cast<std::int32_t>(number_);
}

// Other error values give 0 as well: 0x80020004 has a different upper half.
int Variant::CellErrorCode() const {
  if (type_ != VarType::Error) return 0;
  std::uint32_t code = static_cast<std::uint32_t>(ErrorCode());
  return (code & 0xFFFF0000u) == 0x800A0000u ? static_cast<int>(code & 0xFFFFu) : 0;
}

std::shared_ptr<Dispatch> Variant::Object() const {
  if (type_ != VarType::Dispatch) CannotConvert(type_, "Dispatch");
  return object_;
}

Variant Variant::Array(int lowRow, int highRow, int lowCol, int highCol) {
  Variant v;
  v.type_ = VarType::Array;
  v.array_ = std::make_shared<ArrayData>();
  v.array_->dims = 2;
  v.array_->low[0] = lowRow;
  v.array_->low[1] = lowCol;
  // A high bound below the low one gives an empty dimension, not a negative count.
  v.array_->count[0] = std::max(0, highRow - lowRow + 1);
  v.array_->count[1] = std::max(0, highCol - lowCol + 1);
  v.array_->items.resize(static_cast<std::size_t>(v.array_->count[0]) * v.array_->count[1]);
  return v;
}

// The extra column range 0 to 0 has one column, so an element's offset is simply index - low.
Variant Variant::Array(int low, int high) {
  Variant v = Array(low, high, 0, 0);
  v.array_->dims = 1;
  return v;
}

const Variant::ArrayData& Variant::ReadArray() const {
  if (type_ != VarType::Array) throw EVariantError("Variant is not an array");
  return *array_;
}

// Copies the array when another variant shares it, so the write stays invisible there. Nested
// arrays remain shared until they are written in turn. Each writer must get its reference here and
// not from ReadArray.
Variant::ArrayData& Variant::WritableArray() {
  ReadArray();
  if (array_.use_count() > 1) array_ = std::make_shared<ArrayData>(*array_);
  return *array_;
}

int Variant::DimCount() const { return type_ == VarType::Array ? array_->dims : 0; }

int Variant::LowBound(int dimension) const {
  const ArrayData& a = ReadArray();
  if (dimension < 1 || dimension > a.dims) throw EVariantError("Variant array dimension out of range");
  return a.low[dimension - 1];
}

// An empty dimension reports low - 1, so a loop from LowBound to HighBound runs zero times.
int Variant::HighBound(int dimension) const {
  const ArrayData& a = ReadArray();
  if (dimension < 1 || dimension > a.dims) throw EVariantError("Variant array dimension out of range");
  return a.low[dimension - 1] + a.count[dimension - 1] - 1;
}

const Variant& Variant::At(int index) const {
  const ArrayData& a = ReadArray();
  if (a.dims != 1) throw EVariantError("Variant array has two dimensions");
  return a.items[a.Offset(index, a.low[1])];
}

const Variant& Variant::At(int row, int col) const {
  const ArrayData& a = ReadArray();
  if (a.dims != 2) throw EVariantError("Variant array has one dimension");
  return a.items[a.Offset(row, col)];
}

void Variant::Set(int index, const Variant& value) {
  // Checked before WritableArray, so a call with the wrong number of dimensions never copies a
  // shared array.
  if (ReadArray().dims != 1) throw EVariantError("Variant array has two dimensions");
  ArrayData& a = WritableArray();
  a.items[a.Offset(index, a.low[1])] = value;
}

void Variant::Set(int row, int col, const Variant& value) {
  if (ReadArray().dims != 2) throw EVariantError("Variant array has one dimension");
  ArrayData& a = WritableArray();
  a.items[a.Offset(row, col)] = value;
}

namespace {
// Tests the type before calling Object(), so a value without an object raises EOleException naming
// the member, not a conversion error. The reference relies on the variant keeping its object alive
// during the call.
Dispatch& Target(const Variant& v, std::string_view member) {
  if (v.Type() != VarType::Dispatch || !v.Object())
    throw EOleException(codes::kException, "",
                        "Object required: '" + std::string(member) + "' called on a value that is no object");
  return *v.Object();
}
}  // namespace

Variant Variant::Get(std::string_view member, const Arguments& args) const {
  return Target(*this, member).Invoke(member, InvokeKind::Get, args);
}

void Variant::Put(std::string_view member, const Variant& value) const {
  Target(*this, member).Invoke(member, InvokeKind::Put, {value});
}

// The value travels as the last argument, after the indexes; a server splits them again by that
// position.
void Variant::Put(std::string_view member, const Arguments& index, const Variant& value) const {
  Arguments args = index;
  args.emplace_back(value);
  Target(*this, member).Invoke(member, InvokeKind::Put, args);
}

Variant Variant::Call(std::string_view member, const Arguments& args) const {
  return Target(*this, member).Invoke(member, InvokeKind::Method, args);
}

// Compares without converting: Integer 1 and Double 1.0 differ. Objects are equal only when they
// are the same instance, text is compared with case, and arrays need equal bounds as well as equal
// elements.
bool operator==(const Variant& a, const Variant& b) {
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case VarType::String: return a.text_ == b.text_;
    case VarType::Dispatch: return a.object_ == b.object_;
    case VarType::Array: {
      const auto &x = *a.array_, &y = *b.array_;
      return x.dims == y.dims && x.low[0] == y.low[0] && x.low[1] == y.low[1] && x.count[0] == y.count[0] &&
             x.count[1] == y.count[1] && x.items == y.items;
    }
    default: return a.number_ == b.number_;
  }
}

// Folds A to Z only, whatever the locale, and leaves other bytes alone. SameName folds the same
// range, so a map keyed by LowerName agrees with it; change both together.
std::string LowerName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace automation
