#include "framework/clRegional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
// the same whatever the user's regional settings. The texts are built in a buffer on the stack
// and copied once into the result: tables and monitors convert every value of a run's history.

namespace {

constexpr int kSignificantDigits = 15;

// A positive finite value rounded to 15 significant digits: its digits without trailing zeros
// and the exponent e of the form 0.d1d2... x 10^e.
struct DecimalDigits {
  char digits[kSignificantDigits + 2];
  int count = 0;
  int exponent = 0;
};

// Reads the digits and the exponent of std::to_chars' scientific text "d.ddde+XX".
void ReadScientific(const char* text, const char* end, DecimalDigits& result) {
  result.count = 0;
  const char* p = text;
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.' && result.count < kSignificantDigits + 2) result.digits[result.count++] = *p;
  ++p;  // the 'e'
  const bool negative = *p == '-';
  int exponent = 0;
  for (++p; p != end; ++p) exponent = exponent * 10 + (*p - '0');
  result.exponent = (negative ? -exponent : exponent) + 1;
}

void DropTrailingZeros(DecimalDigits& d) {
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// The shortest digits that read back as the value are found much faster than a correctly rounded
// 15-digit text. For a normal double (53 bits, more than 15 digits' worth) they round to the
// same 15 digits as the exact value unless they end exactly in a 16th digit 5, the halfway
// point between two 15-digit texts: then the exact value decides, through the slow conversion.
// (A halfway point between the value and the shortest digits would itself be a shorter, closer
// text that reads back as the value, so it cannot lie there.)
bool ShortestRoundsExactly(double a, DecimalDigits& d) {
  if (a < std::numeric_limits<double>::min()) return false;  // subnormal: fewer bits
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
  if (error != std::errc()) return false;
  ReadScientific(buffer, end, d);
  if (d.count <= kSignificantDigits) return true;
  if (d.count == kSignificantDigits + 1 && d.digits[kSignificantDigits] == '5') return false;
  const bool up = d.digits[kSignificantDigits] >= '5';  // 17 digits never end in exactly "50"
  d.count = kSignificantDigits;
  if (up) {
    int i = kSignificantDigits - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {  // 999...9 carried into 1000...0
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
  }
  DropTrailingZeros(d);
  return true;
}

DecimalDigits ToDecimalDigits(double a) {
  DecimalDigits result;
  if (ShortestRoundsExactly(a, result)) return result;
  char buffer[40];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, kSignificantDigits - 1);
  ReadScientific(buffer, end, result);
  DropTrailingZeros(result);
  return result;
}

char* Repeat(char* out, char c, int count) {
  for (int i = 0; i < count; ++i) *out++ = c;
  return out;
}

char* Copy(char* out, const char* from, int count) {
  for (int i = 0; i < count; ++i) *out++ = from[i];
  return out;
}

const char* InfinityText(double x) { return x > 0 ? "+INF" : "-INF"; }

bool IsBlank(char c) { return c == ' '; }

// Number text rounds a value that lies exactly halfway between two texts away from zero (2.125
// with two decimals is 2.13), where printf would take the even one. Such a value is nudged by
// one unit in the last place away from zero before printing.
double AwayFromZeroOnTies(double x, int decimals) {
  static constexpr double kPowersOfTen[] = {1E0,  1E1,  1E2,  1E3,  1E4,  1E5,  1E6,  1E7,
                                            1E8,  1E9,  1E10, 1E11, 1E12, 1E13, 1E14, 1E15,
                                            1E16, 1E17, 1E18, 1E19, 1E20, 1E21, 1E22};  // all exact
  if (decimals > 22 || !std::isfinite(x)) return x;
  const double scale = kPowersOfTen[decimals];
  double scaled = x * scale;
  bool exact = std::fma(x, scale, -scaled) == 0;
  if (exact && std::fabs(scaled - std::trunc(scaled)) == 0.5)
    return std::nextafter(x, x > 0 ? HUGE_VAL : -HUGE_VAL);
  return x;
}

// The length of FloatToTexto's text for a whole number: its digits and sign below 1E15, where
// the general form writes every digit.
int WholeNumberTextLength(double whole) {
  const double a = std::fabs(whole);
  if (!(a < 1E15)) return static_cast<int>(FloatToTexto(whole).size());
  if (a == 0) return 1;  // "0", also for -0
  int length = whole < 0 ? 1 : 0;
  for (auto n = static_cast<unsigned long long>(a); n != 0; n /= 10) ++length;
  return length;
}

}  // namespace

std::string FloatToTexto(double x) {
  if (std::isinf(x)) return InfinityText(x);
  if (std::isnan(x)) return "NAN";
  if (x == 0) return "0";
  const DecimalDigits d = ToDecimalDigits(std::fabs(x));
  const char* digits = d.digits;
  const int size = d.count;
  char text[40];
  char* out = text;
  if (x < 0) *out++ = '-';
  if (d.exponent <= 15 && d.exponent >= -4) {
    if (d.exponent <= 0) {
      *out++ = '0';
      *out++ = '.';
      out = Repeat(out, '0', -d.exponent);
      out = Copy(out, digits, size);
    } else if (size <= d.exponent) {
      out = Copy(out, digits, size);
      out = Repeat(out, '0', d.exponent - size);
    } else {
      out = Copy(out, digits, d.exponent);
      *out++ = '.';
      out = Copy(out, digits + d.exponent, size - d.exponent);
    }
  } else {
    *out++ = digits[0];
    if (size > 1) {
      *out++ = '.';
      out = Copy(out, digits + 1, size - 1);
    }
    *out++ = 'E';
    out = std::to_chars(out, text + sizeof text, d.exponent - 1).ptr;
  }
  return std::string(text, out);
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
    for (char* c = buffer; c != fim; ++c)
      if (*c == 'e') *c = 'E';
    return std::string(buffer, fim);
  }
  // Fixed notation with nDigitos decimals, within the 15 significant digits a double carries.
  int precision = WholeNumberTextLength(RoundToEven(x)) + nDigitos;
  int decimals = nDigitos;
  if (precision > kMaxPrecision) {
    int integerDigits = std::fabs(x) < 1 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1;
    if (integerDigits + nDigitos > kMaxPrecision) decimals = std::max(0, kMaxPrecision - integerDigits);
  }
  auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, AwayFromZeroOnTies(x, decimals),
                                   std::chars_format::fixed, decimals);
  std::string text;
  const int padding = decimals < nDigitos ? nDigitos - decimals + (decimals == 0 ? 1 : 0) : 0;
  text.reserve(static_cast<std::size_t>(fim - buffer + padding));
  text.append(buffer, fim);
  if (decimals < nDigitos) {
    if (decimals == 0) text += '.';
    text.append(static_cast<std::size_t>(nDigitos - decimals), '0');
  }
  return text;
}

std::string FloatToTextoAuto(double x, int nDigitos, bool pAuto) {
  if (std::isinf(x)) return InfinityText(x);
  if (pAuto && nDigitos >= ContarCasasDecimais(x)) return FloatToTexto(x);
  return FloatToTextoDigitos(x, nDigitos);
}

std::string IntToTexto(long long n) { return std::to_string(n); }

namespace {
// A number of at most fifteen digits with no exponent and digits on both sides of its point (the
// settings of a study: "0", "1", "0.0001"), worked out without the library's general conversion:
// its digits make a whole number held exactly, and one division by an exact power of ten rounds
// it as the conversion does. False for any other text, which the library converts.
bool DecimalCurto(std::string_view pTexto, double& pValor) {
  static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negativo = !pTexto.empty() && pTexto[0] == '-';
  if (negativo) pTexto.remove_prefix(1);
  if (pTexto.empty() || pTexto.size() > 16) return false;
  std::uint64_t mantissa = 0;
  int digitos = 0, casas = -1;  // the digits after the point; -1 before it
  for (std::size_t k = 0; k < pTexto.size(); ++k) {
    const char c = pTexto[k];
    if (c == '.') {
      if (casas >= 0 || k == 0 || k + 1 == pTexto.size()) return false;
      casas = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    ++digitos;
    if (casas >= 0) ++casas;
  }
  if (digitos > 15) return false;
  const double valor = static_cast<double>(mantissa) / kPotencias[casas > 0 ? casas : 0];
  pValor = negativo ? -valor : valor;
  return true;
}

// The number a text holds, the blanks around it aside: false when it holds none. Checked and
// converted in one pass, since a study's set-up converts the limits of every variable several
// times. An underflow reads as a zero of its sign; an overflowing exponent is no number.
bool LerNumero(std::string_view pTexto, double& pValor) {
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
  std::string_view body = t[0] == '+' ? t.substr(1) : t;
  if (DecimalCurto(body, pValor)) return true;
  double value = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error == std::errc::result_out_of_range) {
    std::size_t e = body.find_first_of("eE");
    if (e == std::string_view::npos || body.find('-', e) == std::string_view::npos) return false;
    pValor = body[0] == '-' ? -0.0 : 0.0;
    return true;
  }
  if (error != std::errc() || end != body.data() + body.size()) return false;
  pValor = value;
  return true;
}
}  // namespace

bool IsNumero(std::string_view pTexto) {
  double valor;
  return LerNumero(pTexto, valor);
}

double TextoToFloat(std::string_view pTexto) {
  if (pTexto.find("+INF") != std::string_view::npos) return std::numeric_limits<double>::infinity();
  if (pTexto.find("-INF") != std::string_view::npos) return -std::numeric_limits<double>::infinity();
  double valor = 0;
  return LerNumero(pTexto, valor) ? valor : 0;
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
  // One sign at most: from_chars takes a minus of its own, so a plus followed by a sign ("+-1",
  // which TextoToInt reads as no number) is refused here.
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  if (t.empty() || t[0] == '+' || (t[0] == '-' && t.size() < pTexto.size())) return false;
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
