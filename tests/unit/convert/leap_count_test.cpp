// The closed-form leap-year count behind cycleDay, against the literal counting loop below 2^24
// and against exact 128-bit arithmetic for the huge limits of very negative B.C. entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "convert/calendar.h"
#include "convert_test_support.h"
#include "literal_leap_count.h"

namespace meruk::test {
namespace {

using literal::literalCycleDay;
using literal::literalLeapCount;

// The limit N of the count (the years before the entered one) that findJanFirst works with.
float limitOf(const JanFirst& jan) {
  return static_cast<float>(jan.yearIndex - 1.0);
}

// A B.C. entry whose count runs over the whole numbers 1 to limit (limit + 1 must be a float).
YearEntry entryWithLimit(float limit) {
  return bcEntry(4412 - limit);
}

// The reference itself: the multiples of 4 among 1 to limit, then reduced into 1 to 365. The
// limits are the years before 4299 B.C., 747 B.C., 1 B.C., 139 A.D. and 2199 A.D., and the
// first turns of the count.
struct LiteralCountCase {
  float limit;
  float leapCount;
  float cycleDay;
};

class LiteralLeapCountTest : public ::testing::TestWithParam<LiteralCountCase> {};

TEST_P(LiteralLeapCountTest, CountsTheMultiplesOf4UpToTheLimitAndReducesThem) {
  const LiteralCountCase& c = GetParam();
  EXPECT_PRED_FORMAT2(sameFloat, literalLeapCount(c.limit), c.leapCount);
  EXPECT_PRED_FORMAT2(sameFloat, literalCycleDay(c.limit), c.cycleDay);
}

INSTANTIATE_TEST_SUITE_P(
    CountedByHand, LiteralLeapCountTest,
    ::testing::Values(LiteralCountCase{3, 0, 0}, LiteralCountCase{4, 1, 1},
                      LiteralCountCase{113, 28, 28}, LiteralCountCase{1460, 365, 365},
                      LiteralCountCase{1464, 366, 1}, LiteralCountCase{3665, 916, 186},
                      LiteralCountCase{4411, 1102, 7}, LiteralCountCase{4550, 1137, 42},
                      LiteralCountCase{4550.5f, 1137, 42}, LiteralCountCase{6610, 1652, 192}));

std::vector<float> limitsBelow2To24() {
  std::vector<float> limits;
  for (float limit = 0; limit <= 40; limit += 0.25f) {
    limits.push_back(limit);
  }
  // Either side of the first whole turn of 365 leap years (limit 1460).
  for (float limit = 1455; limit <= 1470; limit += 0.5f) {
    limits.push_back(limit);
  }
  for (int power = 6; power <= 18; ++power) {
    const float p = std::ldexp(1.0f, power);
    limits.insert(limits.end(), {p - 1, p - 0.5f, p, p + 0.5f, p + 1, p + 2, p + 3});
  }
  // The last fractional limit that an entry reaches, and the last whole one before the float
  // counter stalls.
  limits.insert(limits.end(), {8388606.5f, 16777215.0f});
  return limits;
}

TEST(ClosedFormLeapCountTest, MatchesTheLiteralLoopBelow2To24) {
  for (const float limit : limitsBelow2To24()) {
    const JanFirst jan = findJanFirst(entryWithLimit(limit));
    ASSERT_PRED_FORMAT2(sameFloat, limitOf(jan), limit);
    EXPECT_PRED_FORMAT2(sameFloat, jan.cycleDay, literalCycleDay(limit)) << "limit " << limit;
  }
}

__extension__ using Uint128 = unsigned __int128;

// The count worked out exactly in 128 bits (every finite float below 2^128 fits), then reduced.
float exactCycleDay(float limit) {
  if (!(limit >= 1)) return 0;
  const Uint128 count = static_cast<Uint128>(std::floor(limit)) / 4;
  if (count == 0) return 0;
  return static_cast<float>(static_cast<std::uint32_t>((count - 1) % 365 + 1));
}

TEST(ClosedFormLeapCountTest, VeryNegativeBcEntryFinishesWithTheExactCount) {
  const JanFirst jan = findJanFirst(bcEntry(-1e30f));
  ASSERT_PRED_FORMAT2(sameFloat, limitOf(jan), 1e30f);
  EXPECT_GE(jan.cycleDay, 1);
  EXPECT_LE(jan.cycleDay, 365);
  EXPECT_PRED_FORMAT2(sameFloat, jan.cycleDay, exactCycleDay(limitOf(jan)));
}

TEST(ClosedFormLeapCountTest, MatchesExactArithmeticFrom2To24Up) {
  // Every power of 2 up to the largest float, with significands of different residues mod 365.
  const float lowestBcYear = std::numeric_limits<float>::lowest();
  std::vector<YearEntry> entries = {bcEntry(lowestBcYear), bcEntry(-3.4e38f), bcEntry(-1e20f)};
  for (int power = 24; power <= 127; ++power) {
    for (const float significand : {1.0f, 1.5f, 1.0f + 0x1p-23f, 2.0f - 0x1p-23f, 1.2345678f}) {
      entries.push_back(bcEntry(-std::ldexp(significand, power)));
    }
  }
  for (const YearEntry& entry : entries) {
    const JanFirst jan = findJanFirst(entry);
    const float limit = limitOf(jan);
    ASSERT_GE(limit, 0x1p24f);
    EXPECT_PRED_FORMAT2(sameFloat, jan.cycleDay, exactCycleDay(limit))
        << "limit " << describeFloat(limit);
  }
}

TEST(ClosedFormLeapCountTest, LimitJustAbove2To24MatchesTheCountBelowIt) {
  // Where the literal loop would no longer end, the count keeps growing by one per four years.
  // Above 2^24 the limit is yearIndex - 1 rounded to an even float.
  const JanFirst below = findJanFirst(entryWithLimit(16777212));     // count 4194303
  const JanFirst at = findJanFirst(bcEntry(4413 - 16777218.0f));     // count 4194304
  const JanFirst above = findJanFirst(bcEntry(4413 - 16777222.0f));  // count 4194305
  ASSERT_PRED_FORMAT2(sameFloat, limitOf(at), 16777216.0f);
  ASSERT_PRED_FORMAT2(sameFloat, limitOf(above), 16777220.0f);
  const float belowCycleDay = literalCycleDay(16777212);
  EXPECT_PRED_FORMAT2(sameFloat, below.cycleDay, belowCycleDay);
  EXPECT_PRED_FORMAT2(sameFloat, at.cycleDay, belowCycleDay + 1);
  EXPECT_PRED_FORMAT2(sameFloat, above.cycleDay, belowCycleDay + 2);
}

}  // namespace
}  // namespace meruk::test
