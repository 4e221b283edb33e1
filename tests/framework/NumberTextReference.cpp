#include "tests/framework/NumberTextReference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/Rounding.h"
#include "framework/clRegional.h"

namespace reference {

namespace {

// The value rounded to 15 significant digits: its digits without trailing zeros, and the
// exponent e of the form 0.d1d2... x 10^e.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

DecimalDigits ToDecimalDigits(double x) {
  char buffer[40] = {};
  std::to_chars(buffer, buffer + sizeof buffer - 1, x, std::chars_format::scientific, 14);
  DecimalDigits result;
  const char* p = buffer;
  if (*p == '-') {
    result.negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') result.digits += *p;
  result.exponent = std::atoi(p + 1) + 1;
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

const char* InfinityText(double x) { return x > 0 ? "+INF" : "-INF"; }

// Number text rounds a value that lies exactly halfway between two texts away from zero (2.125
// with two decimals is 2.13), where printf would take the even one. Such a value is nudged by
// one unit in the last place away from zero before printing.
double AwayFromZeroOnTies(double x, int decimals) {
  if (decimals > 22 || !std::isfinite(x)) return x;
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;  // exact up to 1E22
  double scaled = x * scale;
  bool exact = std::fma(x, scale, -scaled) == 0;
  if (exact && std::fabs(scaled - std::trunc(scaled)) == 0.5)
    return std::nextafter(x, x > 0 ? HUGE_VAL : -HUGE_VAL);
  return x;
}

}  // namespace

std::string FloatToTexto(double x) {
  if (std::isinf(x)) return InfinityText(x);
  if (std::isnan(x)) return "NAN";
  if (x == 0) return "0";
  DecimalDigits d = ToDecimalDigits(x);
  const std::string& digits = d.digits;
  const int size = static_cast<int>(digits.size());
  std::string text = d.negative ? "-" : "";
  if (d.exponent <= 15 && d.exponent >= -4) {
    if (d.exponent <= 0) {
      text += "0." + std::string(static_cast<std::size_t>(-d.exponent), '0') + digits;
    } else if (size <= d.exponent) {
      text += digits + std::string(static_cast<std::size_t>(d.exponent - size), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(d.exponent)) + "." +
              digits.substr(static_cast<std::size_t>(d.exponent));
    }
  } else {
    text += digits[0];
    if (size > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(d.exponent - 1);
  }
  return text;
}

std::string FloatToTextoDigitos(double x, int nDigitos) {
  constexpr int kMaxPrecision = 15;
  if (std::isinf(x)) return InfinityText(x);
  // Not a number has no digits to count (its order of magnitude, taken as an int, would be
  // undefined): its text is the fixed form's, whatever the count of decimals.
  if (std::isnan(x)) return std::signbit(x) ? "-nan" : "nan";
  if (nDigitos < 0) nDigitos = 0;
  char buffer[400];
  if (x > 1E10) {
    int precision = nDigitos < 1 ? 1 : (nDigitos > kMaxPrecision ? kMaxPrecision : nDigitos);
    auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision - 1);
    std::string texto(buffer, fim);
    for (char& c : texto)
      if (c == 'e') c = 'E';
    return texto;
  }
  // Fixed notation with nDigitos decimals, within the 15 significant digits a double carries.
  int precision = static_cast<int>(FloatToTexto(RoundToEven(x)).size()) + nDigitos;
  int integerDigits = std::fabs(x) < 1 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1;
  int decimals = nDigitos;
  if (precision > kMaxPrecision && integerDigits + nDigitos > kMaxPrecision)
    decimals = std::max(0, kMaxPrecision - integerDigits);
  auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, AwayFromZeroOnTies(x, decimals),
                                   std::chars_format::fixed, decimals);
  std::string text(buffer, fim);
  if (decimals < nDigitos) {
    if (decimals == 0) text += '.';
    text += std::string(static_cast<std::size_t>(nDigitos - decimals), '0');
  }
  return text;
}

std::string FloatToTextoAuto(double x, int nDigitos, bool pAuto) {
  if (std::isinf(x)) return InfinityText(x);
  if (pAuto && nDigitos >= ContarCasasDecimais(x)) return FloatToTexto(x);
  return FloatToTextoDigitos(x, nDigitos);
}

}  // namespace reference
