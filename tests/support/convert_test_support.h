// Shared pieces of the conversion tests: year entries as the dialogue builds them, the English
// month names and expected Gregorian dates; floats are compared with float_bits.h's sameFloat.
//
//   EXPECT_PRED_FORMAT2(sameFloat, jan.cycleDay, 42.0f);
//   const meruk::YearEntry entry = adEntry(1600);
//   const std::optional<GregorianDate> expected = gregorianOn(7, 29, 1600);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "convert/calendar.h"
#include "float_bits.h"

namespace meruk::test {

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
