#include "framework/Random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, UniformValuesInTheHalfOpenUnitInterval) {
  RandSeed(1);
  double sum = 0;
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    double x = Random();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    sum += x;
  }
  EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

TEST(Random, IndexesCoverTheRangeEvenly) {
  RandSeed(2);
  for (int n : {1, 2, 7, 1000, 2147483647}) {
    for (int i = 0; i < 1000; ++i) {
      int k = Random(n);
      ASSERT_GE(k, 0) << n;
      ASSERT_LT(k, n) << n;
    }
  }
  std::vector<int> counts(10);
  for (int i = 0; i < 100000; ++i) ++counts[static_cast<std::size_t>(Random(10))];
  for (int count : counts) EXPECT_NEAR(count, 10000, 600);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

TEST(Random, ASeedGivesItsOwnRepeatableSequence) {
  auto sequence = [] {
    std::vector<double> values;
    for (int i = 0; i < 5; ++i) values.push_back(Random());
    values.push_back(Random(1000000));
    return values;
  };
  RandSeed(42);
  std::vector<double> first = sequence();
  RandSeed(42);
  EXPECT_EQ(sequence(), first);
  RandSeed(43);
  EXPECT_NE(sequence(), first);
}

TEST(Random, ReseedingFromTheClockNeverRepeatsASeed) {
  Randomize();
  double a = Random();
  Randomize();  // within the same tick of the clock, most likely
  double b = Random();
  EXPECT_NE(a, b);
}

// A state taken and handed back goes on with the very draws that followed it; handed for a resume,
// it is set once, by the first RetomarSorteios, and a discarded one is never set.
TEST(Random, AStateHandedBackGoesOnWithItsDraws) {
  RandSeed(5);
  for (int i = 0; i < 17; ++i) Random();
  const TEstadoRandom estado = EstadoRandom();
  std::vector<double> seguintes;
  for (int i = 0; i < 5; ++i) seguintes.push_back(Random());
  std::vector<double> depois;

  RandSeed(6);
  RestaurarRandom(estado);
  for (int i = 0; i < 5; ++i) depois.push_back(Random());
  EXPECT_EQ(depois, seguintes);

  RandSeed(6);
  const double semRetomada = Random();
  RandSeed(6);
  GuardarSorteiosRetomada(estado);
  EXPECT_TRUE(RetomarSorteios());
  EXPECT_EQ(Random(), seguintes[0]);
  RandSeed(6);
  EXPECT_FALSE(RetomarSorteios());  // set once only
  EXPECT_EQ(Random(), semRetomada);

  GuardarSorteiosRetomada(estado);
  DescartarSorteiosRetomada();
  RandSeed(6);
  EXPECT_FALSE(RetomarSorteios());
  RestaurarRandom(TEstadoRandom{});  // no state of the generator: nothing changes
  EXPECT_EQ(Random(), semRetomada);
}
