/*
 * Checks the fixed-width month/day/year text form in both directions and the same-day comparison
 * built on the parsed values.
 */
#include <gtest/gtest.h>

#include "services/common/common_utilities.h"
#include "services/common/date_time.h"

namespace {

// A failed parse is reported but does not stop the test; the default value avoids reading an empty
// optional.
DateTime At(const char* text) {
  auto parsed = ParseDateTime(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  return parsed.value_or(DateTime{});
}

TEST(DateTime, TextRoundTripsAndMalformedTextIsRejected) {
  EXPECT_EQ(FormatDateTime(At("03/29/2022 15:57:12")), "03/29/2022 15:57:12");
  // 2024 is a leap year, so this date is valid, while the same day in 2023 is among the rejected
  // texts.
  EXPECT_EQ(FormatDateTime(At("02/29/2024 00:00:00")), "02/29/2024 00:00:00");
  for (const char* bad : {"", "3/29/2022 15:57:12", "03/29/2022 15:57", "03-29-2022 15:57:12",
                          "02/29/2023 12:00:00", "13/01/2022 00:00:00", "00/10/2022 00:00:00",
                          "03/29/2022 24:00:00", "03/29/2022 15:60:00", "03/29/2022 15:57:1x",
                          "03/29/2022 15:57:12 "}) {
    EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
  }
}

TEST(DateTime, IsOneDayComparesTheCalendarDayOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool sameDay;
  };
  // Two minutes across midnight are different days, and almost 24 hours within one date are the
  // same day. Equal day numbers in another month or year do not match.
  const Case cases[] = {
      {"03/29/2022 23:59:00", "03/30/2022 00:01:00", false},
      {"03/29/2022 00:00:00", "03/29/2022 23:59:59", true},
      {"03/29/2022 12:00:00", "03/29/2023 12:00:00", false},
      {"03/29/2022 12:00:00", "04/29/2022 12:00:00", false},
      {"12/31/2021 23:59:59", "01/01/2022 00:00:00", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonUtilities::IsOneDay(At(c.a), At(c.b)), c.sameDay) << c.a << " / " << c.b;
    // The answer must not depend on the order of the arguments.
    EXPECT_EQ(CommonUtilities::IsOneDay(At(c.b), At(c.a)), c.sameDay) << c.b << " / " << c.a;
  }
}

}  // namespace
