// The Gregorian date: the worked examples from civil entries, then the rules at their edges on
// Julian dates given directly (the fractional days among them cannot come from a civil entry).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "convert/calendar.h"
#include "convert_test_support.h"

namespace meruk::test {
namespace {

constexpr std::nullopt_t none = std::nullopt;

void expectGregorian(const GregorianResult& result, float shift,
                     const std::optional<GregorianDate>& expected) {
  EXPECT_PRED_FORMAT2(sameFloat, result.gregorianShift, shift);
  ASSERT_EQ(result.date.has_value(), expected.has_value());
  if (!expected) return;
  EXPECT_PRED_FORMAT2(sameFloat, result.date->month, expected->month);
  EXPECT_PRED_FORMAT2(sameFloat, result.date->day, expected->day);
  EXPECT_PRED_FORMAT2(sameFloat, result.date->year, expected->year);
  EXPECT_EQ(result.date->monthName, expected->monthName);
}

struct ConversionCase {
  const char* name;
  EgyptianDate entered;
  YearEntry year;
  MonthDay julian;
  float shift;
  std::optional<GregorianDate> gregorian;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
  *out << c.name;
}

// clang-format off
const ConversionCase WorkedExamples[] = {
    {"bc747",      {1, 1},   bcEntry(747),  {2, 26},  0,  none},
    {"ad139",      {1, 1},   adEntry(139),  {7, 20},  0,  none},
    {"oct4_1582",  {3, 13},  adEntry(1582), {10, 4},  0,  none},
    {"oct5_1582",  {3, 14},  adEntry(1582), {10, 5},  10, gregorianOn(10, 15, 1582)},
    {"dec22_1582", {6, 2},   adEntry(1582), {12, 22}, 10, gregorianOn(1, 1, 1583)},
    {"jul19_1600", {1, 1},   adEntry(1600), {7, 19},  10, gregorianOn(7, 29, 1600)},
    {"feb18_1700", {8, 29},  adEntry(1700), {2, 18},  10, gregorianOn(2, 28, 1700)},
    {"feb19_1700", {8, 30},  adEntry(1700), {2, 19},  11, gregorianOn(3, 1, 1700)},
    {"dec25_1700", {7, 5},   adEntry(1700), {12, 25}, 11, gregorianOn(1, 5, 1701)},
    {"feb18_1800", {9, 24},  adEntry(1800), {2, 18},  12, gregorianOn(3, 1, 1800)},
    {"feb16_1900", {10, 17}, adEntry(1900), {2, 16},  12, gregorianOn(2, 28, 1900)},
    {"feb17_1900", {10, 18}, adEntry(1900), {2, 17},  13, gregorianOn(3, 1, 1900)},
    {"feb29_1900", {10, 30}, adEntry(1900), {2, 29},  13, gregorianOn(3, 13, 1900)},
    {"feb16_2000", {11, 12}, adEntry(2000), {2, 16},  13, gregorianOn(2, 29, 2000)},
    {"feb16_2100", {12, 7},  adEntry(2100), {2, 16},  14, gregorianOn(3, 1, 2100)},
    {"dec25_2199", {11, 9},  adEntry(2199), {12, 25}, 14, gregorianOn(1, 8, 2200)},
};
// clang-format on

class GregorianWorkedExampleTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(GregorianWorkedExampleTest, ConvertsTheCivilEntry) {
  const ConversionCase& c = GetParam();
  const JulianResult julian = findJulianDate(c.entered, findJanFirst(c.year));
  ASSERT_PRED_FORMAT2(sameFloat, julian.date.month, c.julian.month);
  ASSERT_PRED_FORMAT2(sameFloat, julian.date.day, c.julian.day);
  expectGregorian(findGregorianDate(c.year, julian), c.shift, c.gregorian);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, GregorianWorkedExampleTest,
                         ::testing::ValuesIn(WorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

struct JulianDayCase {
  const char* name;
  YearEntry year;
  float leapFlag;
  MonthDay julian;
  float shift;
  std::optional<GregorianDate> gregorian;
};

void PrintTo(const JulianDayCase& c, std::ostream* out) {
  *out << c.name;
}

// clang-format off
const JulianDayCase EdgeCases[] = {
    // The first day with a Gregorian date, and the end of 1582.
    {"dec31_1581",      adEntry(1581),    0, {12, 31},   0,  none},
    {"sep30_1582",      adEntry(1582),    0, {9, 30},    0,  none},
    {"oct4Half_1582",   adEntry(1582),    0, {10, 4.5f}, 0,  none},
    {"nov1_1582",       adEntry(1582),    0, {11, 1},    10, gregorianOn(11, 11, 1582)},
    {"dec21_1582",      adEntry(1582),    0, {12, 21},   10, gregorianOn(12, 31, 1582)},
    // Fractional years compare with their fraction: 1581.5 is before the reform, 1582.5 after
    // it in every month, and 1700.5 after the switch of 1700.
    {"dec31_1581Half",  adEntry(1581.5f), 0, {12, 31},   0,  none},
    {"jan1_1582Half",   adEntry(1582.5f), 0, {1, 1},     10, gregorianOn(1, 11, 1582.5f)},
    {"dec31_1699Half",  adEntry(1699.5f), 0, {12, 31},   10, gregorianOn(1, 10, 1700.5f)},
    {"feb1_1700Half",   adEntry(1700.5f), 0, {2, 1},     11, gregorianOn(2, 12, 1700.5f)},
    // The century years: 1600 is a leap year in both calendars; in 1700, 1800, 1900 and 2100
    // Julian February runs to the 29th while the Gregorian one stops at the 28th.
    {"feb19_1600",      adEntry(1600),    1, {2, 19},    10, gregorianOn(2, 29, 1600)},
    {"feb1_1700",       adEntry(1700),    1, {2, 1},     10, gregorianOn(2, 11, 1700)},
    {"feb29_1700",      adEntry(1700),    1, {2, 29},    11, gregorianOn(3, 11, 1700)},
    {"feb17_1800",      adEntry(1800),    1, {2, 17},    11, gregorianOn(2, 28, 1800)},
    {"feb29_1800",      adEntry(1800),    1, {2, 29},    12, gregorianOn(3, 12, 1800)},
    {"jan31_1900",      adEntry(1900),    1, {1, 31},    12, gregorianOn(2, 12, 1900)},
    {"feb15_2100",      adEntry(2100),    1, {2, 15},    13, gregorianOn(2, 28, 2100)},
    {"feb29_2100",      adEntry(2100),    1, {2, 29},    14, gregorianOn(3, 14, 2100)},
    {"mar1_2100",       adEntry(2100),    1, {3, 1},     14, gregorianOn(3, 15, 2100)},
    {"dec31_2199",      adEntry(2199),    0, {12, 31},   14, gregorianOn(1, 14, 2200)},
    // A fractional day is compared with the switch day with its fraction.
    {"feb15Half_2100",  adEntry(2100),    1, {2, 15.5f}, 13, gregorianOn(2, 28.5f, 2100)},
    {"feb16Half_2100",  adEntry(2100),    1, {2, 16.5f}, 14, gregorianOn(3, 1.5f, 2100)},
    // Whatever its number, a B.C. result has no Gregorian date; bcYear -1800 is the Julian
    // year 1801 A.D., and a negative A.D. entry is labelled B.C. as well.
    {"bc1600",          bcEntry(1600),    1, {7, 19},    0,  none},
    {"bcMinus1800",     bcEntry(-1800),   0, {7, 19},    0,  none},
    {"adMinus1800",     adEntry(-1800),   0, {7, 19},    0,  none},
};
// clang-format on

class GregorianEdgeTest : public ::testing::TestWithParam<JulianDayCase> {};

TEST_P(GregorianEdgeTest, ConvertsTheJulianDate) {
  const JulianDayCase& c = GetParam();
  const JulianResult julian = {0, c.leapFlag, {c.julian.month, c.julian.day, {}}};
  expectGregorian(findGregorianDate(c.year, julian), c.shift, c.gregorian);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, GregorianEdgeTest, ::testing::ValuesIn(EdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A Julian result that names no month (as a default record does) gets no Gregorian date.
TEST(GregorianDateTest, JulianResultWithoutAMonthHasNoGregorianDate) {
  const GregorianResult gregorian = findGregorianDate(adEntry(1600), JulianResult{});
  EXPECT_FALSE(gregorian.date.has_value());
  EXPECT_EQ(gregorian.gregorianShift, 0.0f);
}

}  // namespace
}  // namespace meruk::test
