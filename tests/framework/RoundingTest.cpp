// RoundToEven gives std::nearbyint's bits: halves to the even neighbour, the sign of zero kept,
// whole numbers, infinities and not-a-numbers unchanged.
#include "framework/Rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// The results are compared as 64-bit patterns because == holds 0.0 and -0.0 equal, so a lost sign
// of zero would pass. Not-a-numbers are checked only for being one, since their bits may differ.
void EsperarMesmosBits(double x) {
  const double esperado = std::nearbyint(x), obtido = RoundToEven(x);
  if (std::isnan(esperado)) {
    EXPECT_TRUE(std::isnan(obtido)) << x;
    return;
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(obtido), std::bit_cast<std::uint64_t>(esperado)) << x;
}

TEST(RoundingTest, RoundToEvenGivesNearbyintsBits) {
  // This is 2^52. From here on neighbouring doubles lie at least 1 apart, so each is whole; just
  // below they lie 0.5 apart, so k2p52 - 0.5 is the largest double with a fraction, a tie that
  // goes up to 2^52.
  constexpr double k2p52 = 4503599627370496.0;
  const double casos[] = {0.0,
                          -0.0,
                          0.3,
                          -0.3,
                          0.5,
                          -0.5,
                          0.5000000000000001,
                          0.49999999999999994,
                          1.5,
                          2.5,
                          -2.5,
                          3.5,
                          -3.5,
                          1e-310,
                          -1e-310,
                          k2p52 - 0.5,
                          k2p52 - 1.5,
                          -(k2p52 - 0.5),
                          k2p52,
                          k2p52 + 1,
                          -k2p52 - 1,
                          2 * k2p52 + 2,
                          1e300,
                          -1e300,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double x : casos) EsperarMesmosBits(x);
  // Values spread over every scale below 2^53, halves among them.
  std::mt19937_64 gerador(7);
  std::uniform_real_distribution<double> expoente(-20, 53), fracao(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    // The factor stays within -1 to 1, so the exponent drawn bounds the magnitude.
    const double x = fracao(gerador) * std::exp2(expoente(gerador));
    EsperarMesmosBits(x);
    // Random values rarely fall on a tie, so x is moved to a multiple of one half: 1.3 gives 2.6,
    // then 3, then 1.5, which must round to 2.
    EsperarMesmosBits(std::nearbyint(2 * x) / 2);
  }
}

}  // namespace
