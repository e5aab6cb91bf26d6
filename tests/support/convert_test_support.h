// Shared pieces of the conversion tests: year entries as the dialogue builds them, the English
// month names and expected Gregorian dates, and a float comparison that tells 0 from -0 and shows
// both values as hex floats and raw bits.
//
//   EXPECT_PRED_FORMAT2(sameFloat, jan.cycleDay, 42.0f);
//   const meruk::YearEntry entry = adEntry(1600);
//   const std::optional<GregorianDate> expected = gregorianOn(7, 29, 1600);
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "convert/calendar.h"

namespace meruk::test {

inline std::string describeFloat(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (bits 0x%08x)", static_cast<double>(value),
                static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
  return text;
}

inline ::testing::AssertionResult sameFloat(const char* actualText, const char* expectedText,
                                            float actual, float expected) {
  if (std::bit_cast<std::uint32_t>(actual) == std::bit_cast<std::uint32_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << actualText << " is " << actual << " = " << describeFloat(actual) << ", expected "
         << expectedText << " = " << expected << " = " << describeFloat(expected);
}

constexpr std::string_view EnglishMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

// A Julian month and day as the tests expect or give them.
struct MonthDay {
  float month;
  float day;
};

// An expected Gregorian date, named from the list above.
inline std::optional<GregorianDate> gregorianOn(int month, float day, float year) {
  return GregorianDate{static_cast<float>(month), day, year, EnglishMonths[month - 1]};
}

// The year fields as the dialogue fills them for a B.C. or an A.D. entry.
inline YearEntry bcEntry(float bcYear) {
  return yearEntryFrom(bcYear, 0);
}
inline YearEntry adEntry(float adYear) {
  return yearEntryFrom(0, adYear);
}

}  // namespace meruk::test
