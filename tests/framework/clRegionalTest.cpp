/*
 * Checks the conversions between numbers and text in both directions, with the decimal point as
 * separator, and the numeric helpers beside them. Most tests run a table of inputs against exact
 * expected values, so a change in rounding, exponent form or accepted syntax shows up as a failure
 * on the text concerned.
 */
#include "framework/clRegional.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <limits>

namespace {
const double kInf = std::numeric_limits<double>::infinity();
}

TEST(NumberText, GeneralForm) {
  struct Case { double x; const char* text; };
  // At most fifteen significant digits are written, so 2.0 / 3 ends in a rounded 7. The exponent
  // form starts at 1E15, where a whole number needs a sixteenth digit, and below 0.00001.
  const Case cases[] = {
      {0.1, "0.1"}, {1.0 / 3, "0.333333333333333"}, {1E20, "1E20"}, {-2.5, "-2.5"},
      {100, "100"}, {0.00000015, "1.5E-7"}, {0, "0"}, {0.00001, "0.00001"},
      {0.000001, "1E-6"}, {123456789012345, "123456789012345"}, {1E15, "1E15"},
      {-1.25E-300, "-1.25E-300"}, {2.0 / 3, "0.666666666666667"}, {kInf, "+INF"}, {-kInf, "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToTexto(c.x), c.text) << c.x;
}

TEST(NumberText, DigitsAndAuto) {
  EXPECT_EQ(FloatToTextoDigitos(3.14159, 2), "3.14");
  // In exponent form the argument counts significant digits, not decimals: 3 gives 2.00E+10. The
  // negative number of the same size below stays in fixed form, where 1 means one decimal.
  EXPECT_EQ(FloatToTextoDigitos(2E10, 3), "2.00E+10");
  EXPECT_EQ(FloatToTextoDigitos(12345678901.0, 5), "1.2346E+10");
  EXPECT_EQ(FloatToTextoDigitos(-2E10, 1), "-20000000000.0");
  EXPECT_EQ(FloatToTextoDigitos(kInf, 3), "+INF");
  EXPECT_EQ(FloatToTextoAuto(2.5, 3, true), "2.5");
  EXPECT_EQ(FloatToTextoAuto(2.5, 3, false), "2.500");
  // 2.125 is exact in binary, so this is a true tie, and it goes away from zero; rounding to even
  // would give 2.12.
  EXPECT_EQ(FloatToTextoAuto(2.125, 2, true), "2.13");  // fewer digits than it has: rounded
}

TEST(NumberText, Reading) {
  struct Case { const char* text; double value; bool number; };
  // Text that is no number reads as 0, so only IsNumero tells it from a real zero. Too large a
  // value (1E400) is refused, while one too small (1e-400) is a number that reads as 0.
  const Case cases[] = {
      {"1.5", 1.5, true},   {" -2.5E3 ", -2500, true}, {"+7", 7, true},   {".5", 0.5, true},
      {"5.", 5, true},      {"1,5", 0, false},         {"", 0, false},    {"1e", 0, false},
      {"1.2.3", 0, false},  {"1 000", 0, false},       {"abc", 0, false}, {"1E400", 0, false},
      {"0x10", 0, false},   {"nan", 0, false},         {"1e-400", 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumero(c.text), c.number) << c.text;
    EXPECT_EQ(TextoToFloat(c.text), c.value) << c.text;
  }
  // The infinity is recognised even with other text before it.
  EXPECT_EQ(TextoToFloat("x+INF"), kInf);
  EXPECT_EQ(TextoToFloat("-INF"), -kInf);
}

// Short decimals (a study's settings) are read exactly as the library's conversion reads them, to
// the last bit, as are the longer ones the library is left to read.
TEST(NumberText, ShortDecimalsReadAsTheLibraryReadsThem) {
  // std::from_chars takes neither a leading plus nor spaces, so no text here has them.
  // 9007199254740993 is 2^53 + 1, which no double holds, so it tests the rounding too.
  for (const char* texto : {"0", "-0", "1", "-1", "0.0001", "0.1", "0.3", "2.675", "-3.14159", "007.50",
                            "0.000000000000001", "123456789012345", "99999999999999.9", "9007199254740993",
                            "1.0000000000000002", "0.30000000000000004", "1234567.1234567"}) {
    const std::string_view t = texto;
    double esperado = 0;
    ASSERT_EQ(std::from_chars(t.data(), t.data() + t.size(), esperado).ec, std::errc()) << texto;
    const double lido = TextoToFloat(texto);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(lido), std::bit_cast<std::uint64_t>(esperado)) << texto;
  }
}

TEST(NumberText, IntegersAndFlags) {
  EXPECT_EQ(TextoToInt("2.5"), 2);
  EXPECT_EQ(TextoToInt("3.5"), 4);
  EXPECT_EQ(TextoToInt("-2.5"), -2);
  // Values beyond the int range stop at its nearest limit instead of wrapping.
  EXPECT_EQ(TextoToInt("+INF"), 2147483647);
  EXPECT_EQ(TextoToInt("-1E12"), -2147483647 - 1);
  EXPECT_EQ(IntToTexto(-42), "-42");
  EXPECT_TRUE(IsInteiro("-2147483648"));
  EXPECT_TRUE(IsInteiro("+12"));
  EXPECT_FALSE(IsInteiro("2147483648"));
  EXPECT_FALSE(IsInteiro("1.0"));
  EXPECT_FALSE(IsInteiro(""));
  // One sign at most: what TextoToInt reads as no number is no integer either.
  for (const char* t : {"+-1", "++1", "--1", "-+1", "+", "-"}) EXPECT_FALSE(IsInteiro(t)) << t;
  for (const char* t : {"True", "Sim", "1"}) EXPECT_TRUE(TextoToBool(t)) << t;
  // The match is exact, in case and in spaces.
  for (const char* t : {"sim", "true", "Sim ", "Não", "False", "0", ""}) EXPECT_FALSE(TextoToBool(t)) << t;
  EXPECT_EQ(BoolToTexto(true), "True");
  EXPECT_EQ(BoolToTexto(false), "False");
}

TEST(NumberText, DecimalPlacesAndMagnitude) {
  EXPECT_EQ(ContarCasasDecimais(2.5), 1);
  EXPECT_EQ(ContarCasasDecimais(3), 0);
  EXPECT_EQ(ContarCasasDecimais(0.125), 3);
  struct Case { double x; int order; };
  // From 1 upwards the order is the base-ten logarithm rounded up: 10 gives 1 and 10.5 gives 2.
  // The sign is ignored, and 0, which has no logarithm, gives 0.
  const Case cases[] = {{0, 0}, {1, 0}, {0.1, -2}, {0.001, -4}, {0.01, -2}, {0.5, -1},
                        {5, 1}, {10, 1}, {10.5, 2}, {123.4, 3}, {-123.4, 3}};
  for (const Case& c : cases) EXPECT_EQ(GetOrdemGrandeza(c.x), c.order) << c.x;
  EXPECT_FLOAT_EQ(GetToleranciaRelativa(0.01, 5, 123.4), 10);
}

TEST(NumberText, Resolution) {
  // A resolution must divide the range into whole steps: 0.25 fits four times between 0 and 1, 0.3
  // leaves a remainder, and 2 is wider than the range.
  EXPECT_TRUE(IsResolucaoValida(0, 1, 0.25));
  EXPECT_FALSE(IsResolucaoValida(0, 1, 0.3));
  EXPECT_FALSE(IsResolucaoValida(0, 1, 2));
  EXPECT_FALSE(IsResolucaoValida(0, 1, 0));
}

TEST(NumberText, FormatObjectKeepsItsSeparators) {
  TRegional format(',', '.');
  EXPECT_EQ(format.Formato.DecimalSeparator, ',');
  format.Configurar('.', ',');
  EXPECT_EQ(format.Formato.DecimalSeparator, '.');
  EXPECT_EQ(format.Formato.ThousandSeparator, ',');
}
