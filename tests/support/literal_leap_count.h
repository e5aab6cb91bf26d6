// The leap-year count behind the civil date of 1 January, worked the slow way: a float counter
// steps through the whole numbers 1 to limit, and each one whose quotient by 4 (stored as a
// float) is a whole number adds 1. literalCycleDay then takes 365 off while the count exceeds
// 365. Tests use these as the reference for the closed form in meruk_convert, the benchmark as
// the cost that the closed form saves. The loop takes limit steps and never ends from 2^24 on,
// where the counter stops growing, so callers keep limit below that.
//
//   literalLeapCount(4550.5f) == 1137.0f, literalCycleDay(4550.5f) == 42.0f
#pragma once

#include <cassert>
#include <cmath>

namespace meruk::literal {

inline float literalLeapCount(float limit) {
  assert(!(limit >= 0x1p24f));
  float leapDays = 0;
  for (float i = 1; i <= limit; i += 1) {
    const float quotient = i / 4;
    if (quotient == std::trunc(quotient)) leapDays += 1;
  }
  return leapDays;
}

inline float literalCycleDay(float limit) {
  float leapDays = literalLeapCount(limit);
  while (leapDays > 365) leapDays -= 365;
  return leapDays;
}

}  // namespace meruk::literal
