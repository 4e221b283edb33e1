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
