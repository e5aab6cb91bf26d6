// The Julian date of a civil date: the worked examples, the turn of the year and February's end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "convert/calendar.h"
#include "convert_test_support.h"

namespace meruk::test {
namespace {

struct JulianCase {
  const char* name;
  EgyptianDate entered;
  YearEntry year;
  EgyptianDate janFirst;
  float dayOffset;
  float leapFlag;
  MonthDay julian;
};

void PrintTo(const JulianCase& c, std::ostream* out) {
  *out << c.name;
}

// clang-format off
const JulianCase WorkedExamples[] = {
    {"m1d1ad139",    {1, 1},   adEntry(139),  {6, 16},  200, 0, {7, 20}},
    {"m1d1bc747",    {1, 1},   bcEntry(747),  {11, 10}, 56,  0, {2, 26}},
    {"m1d1ad1600",   {1, 1},   adEntry(1600), {6, 16},  200, 1, {7, 19}},
    {"m6d16ad1600",  {6, 16},  adEntry(1600), {6, 16},  0,   1, {1, 1}},
    {"m6d15ad1600",  {6, 15},  adEntry(1600), {6, 16},  364, 1, {12, 30}},
    {"m10d17ad1900", {10, 17}, adEntry(1900), {9, 1},   46,  1, {2, 16}},
    {"m13d5ad930",   {13, 5},  adEntry(930),  {13, 4},  1,   0, {1, 2}},
    {"m1d1ad930",    {1, 1},   adEntry(930),  {13, 4},  2,   0, {1, 3}},
    {"m13d3ad930",   {13, 3},  adEntry(930),  {13, 4},  364, 0, {12, 31}},
};

const JulianCase EdgeCases[] = {
    // The civil date of 1 January itself, in a common year.
    {"janFirstCommon",    {13, 4}, adEntry(930),     {13, 4}, 0,   0, {1, 1}},
    // February's end and 1 March, in a leap year and in a common year.
    {"leapDay",           {8, 15}, adEntry(1600),    {6, 16}, 59,  1, {2, 29}},
    {"marchAfterLeapDay", {8, 16}, adEntry(1600),    {6, 16}, 60,  1, {3, 1}},
    {"februaryEndCommon", {8, 15}, adEntry(1601),    {6, 17}, 58,  0, {2, 28}},
    {"marchCommon",       {8, 16}, adEntry(1601),    {6, 17}, 59,  0, {3, 1}},
    // The civil day before 1 January's date falls on 31 December of a common year.
    {"lastDayCommon",     {6, 16}, adEntry(1601),    {6, 17}, 364, 0, {12, 31}},
    // A fractional year is a common year unless its index divided by 4 is whole.
    {"m1d1ad1600Half",    {1, 1},  adEntry(1600.5f), {6, 16}, 200, 0, {7, 20}},
    // 1 B.C. is a leap year, 1 A.D. is not.
    {"leapDayBc1",        {7, 10}, bcEntry(1),       {5, 11}, 59,  1, {2, 29}},
    {"februaryEndAd1",    {7, 10}, adEntry(1),       {5, 12}, 58,  0, {2, 28}},
};
// clang-format on

class JulianDateTest : public ::testing::TestWithParam<JulianCase> {};

TEST_P(JulianDateTest, FindsOffsetLeapFlagAndDate) {
  const JulianCase& c = GetParam();
  const JanFirst jan = findJanFirst(c.year);
  ASSERT_PRED_FORMAT2(sameFloat, jan.civilDate.month, c.janFirst.month);
  ASSERT_PRED_FORMAT2(sameFloat, jan.civilDate.day, c.janFirst.day);

  const JulianResult result = findJulianDate(c.entered, jan);
  EXPECT_PRED_FORMAT2(sameFloat, result.dayOffset, c.dayOffset);
  EXPECT_PRED_FORMAT2(sameFloat, result.leapFlag, c.leapFlag);
  EXPECT_PRED_FORMAT2(sameFloat, result.date.month, c.julian.month);
  EXPECT_PRED_FORMAT2(sameFloat, result.date.day, c.julian.day);
  EXPECT_EQ(result.date.monthName, EnglishMonths[static_cast<int>(c.julian.month) - 1]);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, JulianDateTest, ::testing::ValuesIn(WorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EdgeCases, JulianDateTest, ::testing::ValuesIn(EdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MonthNameTest, NamesTheTwelveMonthsAndNothingElse) {
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(monthName(month), EnglishMonths[month - 1]) << "month " << month;
  }
  EXPECT_TRUE(monthName(0).empty());
  EXPECT_TRUE(monthName(13).empty());
}

}  // namespace
}  // namespace meruk::test
