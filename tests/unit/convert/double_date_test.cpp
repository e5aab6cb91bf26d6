// The second day of a double date: in a Julian leap year the civil date on 1 January falls on
// 31 December again; no other result has a second day.
#include <gtest/gtest.h>

#include "convert/calendar.h"
#include "convert_test_support.h"

namespace meruk::test {
namespace {

TEST(DoubleDateTest, OnlyOneJanuaryOfALeapYearFallsTwice) {
  struct Case {
    EgyptianDate entered;
    YearEntry year;
    bool twice;
  };
  const Case cases[] = {
      {{6, 16}, adEntry(1600), true},   // 1 January 1600, a leap year
      {{6, 12}, adEntry(1583), false},  // 1 January 1583, a common year
      {{6, 15}, adEntry(1600), false},  // 30 December 1600
      {{5, 11}, bcEntry(1), true},      // 1 January 1 B.C., a leap year
      {{1, 16}, adEntry(1000), true},   // 1 January 1000
      {{1, 1}, adEntry(1600), false},
  };
  for (const Case& c : cases) {
    const Conversion conversion = convertCivilDate(c.entered, c.year);
    const std::optional<JulianResult> second = findSecondJulianDate(conversion.julian);
    ASSERT_EQ(second.has_value(), c.twice) << c.entered.month << " " << c.entered.day;
    if (!second) continue;
    EXPECT_EQ(conversion.julian.date.month, 1);
    EXPECT_EQ(conversion.julian.date.day, 1);
    EXPECT_EQ(second->date.month, 12);
    EXPECT_EQ(second->date.day, 31);
    EXPECT_EQ(second->date.monthName, "December");
    EXPECT_EQ(second->dayOffset, 365);
  }
}

}  // namespace
}  // namespace meruk::test
