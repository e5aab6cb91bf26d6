// The civil date on 1 January: the worked examples and the entries at the edges of the count.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "convert/calendar.h"
#include "convert_test_support.h"

namespace meruk::test {
namespace {

struct JanFirstCase {
  const char* name;
  YearEntry year;
  float yearIndex;
  float cycleDay;
  EgyptianDate janFirst;
};

void PrintTo(const JanFirstCase& c, std::ostream* out) {
  *out << c.name;
}

// clang-format off
const JanFirstCase WorkedExamples[] = {
    {"bc4299", bcEntry(4299), 114,  28,  {6, 2}},
    {"bc747",  bcEntry(747),  3666, 186, {11, 10}},
    {"bc1",    bcEntry(1),    4412, 7,   {5, 11}},
    {"ad1",    adEntry(1),    4413, 8,   {5, 12}},
    {"ad139",  adEntry(139),  4551, 42,  {6, 16}},
    {"ad1582", adEntry(1582), 5994, 38,  {6, 12}},
    {"ad1600", adEntry(1600), 6012, 42,  {6, 16}},
    {"ad1900", adEntry(1900), 6312, 117, {9, 1}},
    {"ad2199", adEntry(2199), 6611, 192, {11, 16}},
};

const JanFirstCase EdgeCases[] = {
    // A negative B.C. entry is the A.D. year 1 - bcYear; a negative A.D. entry leaves the B.C.
    // formula standing with bcYear 0, which gives 1 A.D.
    {"bcMinus5",            bcEntry(-5),        4418,     9,   {5, 13}},
    {"adMinus5",            adEntry(-5),        4413,     8,   {5, 12}},
    // Fractional years keep their fraction in the index; the count takes the whole years.
    {"ad1600Half",          adEntry(1600.5f),   6012.5f,  42,  {6, 16}},
    {"bc4299Half",          bcEntry(4299.5f),   113.5f,   28,  {6, 2}},
    {"ad1599Quarter",       adEntry(1599.25f),  6011.25f, 42,  {6, 16}},
    {"ad1600ThreeQuarters", adEntry(1600.75f),  6012.75f, 42,  {6, 16}},
    {"ad1601",              adEntry(1601),      6013,     43,  {6, 17}},
    // The count is 0 only before the first leap year and 365 after a whole turn; both give
    // I Peret 4, the anchor's date. One more leap year starts the next turn.
    {"countZero",           bcEntry(4409),      4,        0,   {5, 4}},
    {"countOne",            bcEntry(4408),      5,        1,   {5, 5}},
    {"wholeTurn",           bcEntry(2952),      1461,     365, {5, 4}},
    {"wholeTurnLastYear",   bcEntry(2949),      1464,     365, {5, 4}},
    {"nextTurn",            bcEntry(2948),      1465,     1,   {5, 5}},
    // Around the epagomenal days and the new civil year.
    {"lastOfIVShemu",       bcEntry(3468),      945,      236, {12, 30}},
    {"firstEpagomenal",     bcEntry(3464),      949,      237, {13, 1}},
    {"lastEpagomenal",      bcEntry(3448),      965,      241, {13, 5}},
    {"firstOfIAkhet",       bcEntry(3444),      969,      242, {1, 1}},
};
// clang-format on

class JanFirstTest : public ::testing::TestWithParam<JanFirstCase> {};

TEST_P(JanFirstTest, FindsIndexCountAndCivilDate) {
  const JanFirstCase& c = GetParam();
  const JanFirst jan = findJanFirst(c.year);
  EXPECT_PRED_FORMAT2(sameFloat, jan.yearIndex, c.yearIndex);
  EXPECT_PRED_FORMAT2(sameFloat, jan.cycleDay, c.cycleDay);
  EXPECT_PRED_FORMAT2(sameFloat, jan.civilDate.month, c.janFirst.month);
  EXPECT_PRED_FORMAT2(sameFloat, jan.civilDate.day, c.janFirst.day);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, JanFirstTest, ::testing::ValuesIn(WorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EdgeCases, JanFirstTest, ::testing::ValuesIn(EdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace meruk::test
