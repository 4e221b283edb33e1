#include "framework/clRegional.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "framework/Rounding.h"

TRegional::TRegional(char pDecimalSeparator, char pThousandSeparator) {
  Configurar(pDecimalSeparator, pThousandSeparator);
}

void TRegional::Configurar(char pDecimalSeparator, char pThousandSeparator) {
  Formato.DecimalSeparator = pDecimalSeparator;
  Formato.ThousandSeparator = pThousandSeparator;
}

// Numbers are formatted with std::to_chars, which never follows the process's locale: the text is
// the same whatever the user's regional settings.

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

bool IsBlank(char c) { return c == ' '; }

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

std::string IntToTexto(long long n) { return std::to_string(n); }

bool IsNumero(std::string_view pTexto) {
  std::size_t i = 0, n = pTexto.size();
  while (i < n && IsBlank(pTexto[i])) ++i;
  while (n > i && IsBlank(pTexto[n - 1])) --n;
  std::string_view t = pTexto.substr(i, n - i);
  std::size_t p = 0;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
  std::size_t digits = 0;
  bool point = false;
  for (; p < t.size(); ++p) {
    if (t[p] >= '0' && t[p] <= '9') ++digits;
    else if (t[p] == '.' && !point) point = true;
    else break;
  }
  if (digits == 0) return false;
  if (p < t.size() && (t[p] == 'E' || t[p] == 'e')) {
    ++p;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    std::size_t expDigits = 0;
    for (; p < t.size() && t[p] >= '0' && t[p] <= '9'; ++p) ++expDigits;
    if (expDigits == 0) return false;
  }
  if (p != t.size()) return false;
  // The value must be representable: an overflowing exponent is no number.
  std::string_view body = t[0] == '+' ? t.substr(1) : t;
  double value = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is refused.
    std::size_t e = body.find_first_of("eE");
    return e != std::string_view::npos && body.find('-', e) != std::string_view::npos;
  }
  return error == std::errc() && end == body.data() + body.size();
}

double TextoToFloat(std::string_view pTexto) {
  if (pTexto.find("+INF") != std::string_view::npos) return std::numeric_limits<double>::infinity();
  if (pTexto.find("-INF") != std::string_view::npos) return -std::numeric_limits<double>::infinity();
  if (!IsNumero(pTexto)) return 0;
  std::size_t i = 0, n = pTexto.size();
  while (i < n && IsBlank(pTexto[i])) ++i;
  while (n > i && IsBlank(pTexto[n - 1])) --n;
  std::string_view body = pTexto.substr(i, n - i);
  if (body[0] == '+') body.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error != std::errc()) return body[0] == '-' ? -0.0 : 0.0;  // an underflow
  return value;
}

int TextoToInt(std::string_view pTexto) {
  double rounded = RoundToEven(TextoToFloat(pTexto));
  if (rounded >= 2147483647.0) return std::numeric_limits<int>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

bool TextoToBool(std::string_view pTexto) {
  return pTexto == "True" || pTexto == "Sim" || pTexto == "1";
}

std::string BoolToTexto(bool b) { return b ? "True" : "False"; }

bool IsInteiro(std::string_view pTexto) {
  std::string_view t = pTexto;
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  if (t.empty() || t[0] == '+') return false;
  int value = 0;
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  return error == std::errc() && end == t.data() + t.size();
}

int ContarCasasDecimais(double x) {
  for (int i = 0; i <= 19; ++i) {
    if (std::fabs(x - RoundToEven(x)) < 1E-8) return i;
    x *= 10;
  }
  return 0;
}

namespace {
// 10 to the power e, rounded to single precision as the order-of-magnitude rule requires.
double SinglePower(int e) { return static_cast<float>(std::pow(10.0, e)); }
}  // namespace

int GetOrdemGrandeza(double x) {
  double a = std::fabs(x);
  if (x == 0 || std::isnan(x)) return 0;
  int e = 0;
  if (a > 1) {
    while (a > SinglePower(e)) ++e;
  } else if (a < 1) {
    while (SinglePower(e) > a) --e;
  }
  return e;
}

double GetToleranciaRelativa(double pTolerancia, double a, double b) {
  return pTolerancia * SinglePower(GetOrdemGrandeza(a > b ? a : b));
}

bool IsResolucaoValida(double pMinimo, double pMaximo, double pResolucao) {
  if (pResolucao > pMaximo - pMinimo) return false;
  if (pResolucao == 0) return false;
  return ContarCasasDecimais((pMaximo - pMinimo) / pResolucao) <= 0;
}
