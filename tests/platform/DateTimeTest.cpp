/*
 * Checks that dates count as days from 30 December 1899, with the time as the fraction, and that
 * their texts show the right parts.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace {

TEST(DateTime, DaysSinceTheOriginAndShortTexts) {
  EXPECT_DOUBLE_EQ(platform::EncodeDateTime(1899, 12, 30, 0, 0, 0), 0.0);
  // Two whole days after the origin, plus half a day for noon.
  EXPECT_DOUBLE_EQ(platform::EncodeDateTime(1900, 1, 1, 12, 0, 0), 2.5);
  const platform::TDateTime t = platform::EncodeDateTime(2026, 12, 13, 14, 5, 0);
  const std::string data = platform::DateToStr(t);
  const std::string hora = platform::TimeToStr(t);
  EXPECT_NE(data.find("13"), std::string::npos) << data;
  EXPECT_NE(hora.find("05"), std::string::npos) << hora;
  // 13 is the day, so finding it here would mean the date had leaked into the time text.
  EXPECT_EQ(hora.find("13"), std::string::npos) << hora;
  EXPECT_GT(platform::Now(), t - 365.0);
  // A value a few microseconds before midnight rounds to the next day's midnight.
  const platform::TDateTime quaseMeiaNoite = platform::EncodeDateTime(2026, 12, 13, 0, 0, 0) - 1e-10;
  EXPECT_EQ(platform::DateToStr(quaseMeiaNoite), data);
  EXPECT_EQ(platform::TimeToStr(quaseMeiaNoite), platform::TimeToStr(platform::EncodeDateTime(2026, 12, 13, 0, 0, 0)));
}

}  // namespace
