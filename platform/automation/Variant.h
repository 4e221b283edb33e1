#pragma once
// The value that travels through late-bound automation: empty, null, numbers, text, booleans,
// dates, error values, arrays of values and references to automation objects. A variant that
// holds an object calls the object's members by name (Get, Put, Call), so code reads as the
// late-bound calls of the components: excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Call("Activate").

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace automation {

class Dispatch;
class Variant;
struct Argument;

enum class VarType { Empty, Null, Integer, Double, String, Boolean, Date, Error, Array, Dispatch };

// The arguments of a call: positional ones first, then named ones (Named("After", sheet)).
using Arguments = std::vector<Argument>;

class Variant {
 public:
  Variant() = default;
  Variant(int value);
  Variant(std::int64_t value);  // kept as a double beyond the 32-bit range
  Variant(double value);
  Variant(bool value);
  Variant(const char* text);
  Variant(std::string text);
  Variant(std::string_view text);
  Variant(std::shared_ptr<Dispatch> object);  // a null pointer is the "Nothing" object

  static Variant Null();
  // A date as the days since 1899-12-30 with the time of day as the fraction.
  static Variant Date(double days);
  // An error value; `code` is the full error code (CVErr(2007) is 0x800A07D7).
  static Variant Error(std::int32_t code);
  // The error value that a spreadsheet cell error shows as: xlErrDiv0 2007, xlErrNA 2042, ...
  static Variant CellError(int excelCode);

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::Empty; }
  bool IsNull() const { return type_ == VarType::Null; }
  bool IsError() const { return type_ == VarType::Error; }
  bool IsArray() const { return type_ == VarType::Array; }
  bool IsObject() const { return type_ == VarType::Dispatch; }
  bool IsNumeric() const;  // integer, double, boolean or date

  // Conversions as a run-time's variant conversions make them; a value that cannot be converted
  // raises EVariantError. Numbers become text with '.' and up to 15 significant digits; empty
  // and null become "" (text), 0 (numbers) and false; booleans become "True"/"False" and -1/0.
  std::string ToString() const;
  double ToDouble() const;
  std::int32_t ToInt() const;  // rounds half to even; out of range raises EVariantError
  bool ToBool() const;
  std::int32_t ErrorCode() const;            // the code of an error value
  std::shared_ptr<Dispatch> Object() const;  // the object (raises EVariantError otherwise)
  int CellErrorCode() const;                 // 2007 for #DIV/0!, ...; 0 when not a cell error

  // Arrays (1 or 2 dimensions, each with its own lower bound). Copies of a variant share the
  // array until one of them writes an element, so a copy never sees another copy's writes.
  static Variant Array(int lowRow, int highRow, int lowCol, int highCol);
  static Variant Array(int low, int high);
  int DimCount() const;
  int LowBound(int dimension) const;  // dimension 1 or 2
  int HighBound(int dimension) const;
  const Variant& At(int index) const;
  const Variant& At(int row, int col) const;
  void Set(int index, const Variant& value);
  void Set(int row, int col, const Variant& value);

  // Late-bound calls on the object this variant holds (EOleException when it holds none, or
  // when the object refuses). Get is a property read (with an index when arguments are given),
  // Put a property write, Call a method call.
  Variant Get(std::string_view member, const Arguments& args = {}) const;
  void Put(std::string_view member, const Variant& value) const;
  void Put(std::string_view member, const Arguments& index, const Variant& value) const;
  Variant Call(std::string_view member, const Arguments& args = {}) const;

  friend bool operator==(const Variant& a, const Variant& b);

 private:
  struct ArrayData;
  ArrayData& WritableArray();
  const ArrayData& ReadArray() const;

  VarType type_ = VarType::Empty;
  double number_ = 0;  // Integer, Double, Boolean (0 or 1), Date, Error
  std::string text_;
  std::shared_ptr<ArrayData> array_;
  std::shared_ptr<Dispatch> object_;
};

// One argument of a call: a value, with a name when it is passed as a named argument.
struct Argument {
  template <class T, class = std::enable_if_t<std::is_constructible_v<Variant, T>>>
  Argument(T&& v) : value(std::forward<T>(v)) {}
  Argument(std::string argName, Variant v) : name(std::move(argName)), value(std::move(v)) {}
  std::string name;  // empty for a positional argument
  Variant value;
};

inline Argument Named(std::string name, Variant value) { return Argument(std::move(name), std::move(value)); }

}  // namespace automation
