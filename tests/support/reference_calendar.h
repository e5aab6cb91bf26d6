// An independent reference for the conversion, built on Julian Day Numbers (whole days counted
// from 1 January 4713 B.C. of the Julian calendar) rather than on leap-year counts. Years are
// astronomical: 1 B.C. is 0, n B.C. is 1 - n.
//
//   julianToDayNumber({-746, 2, 26}) == CivilEraStart;  // I Akhet 1 of the Nabonassar era
//   dayNumberToGregorian(2299161) == CalendarDate{1582, 10, 15};
#pragma once

#include <cstdint>

namespace meruk::reference {

struct CalendarDate {
  std::int64_t year = 0;
  std::int64_t month = 0;  // 1 to 12
  std::int64_t day = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

struct CivilDate {
  std::int64_t month = 0;  // 1 to 13
  std::int64_t day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// I Akhet 1 of the first year of the Nabonassar era: 26 February 747 B.C. (Julian).
constexpr std::int64_t CivilEraStart = 1448638;
// 15 October 1582 of the Gregorian calendar, the day after 4 October 1582 (Julian).
constexpr std::int64_t GregorianStart = 2299161;

constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) {
  return ((a % b) + b) % b;
}

// Valid for years from -4800 on, where every intermediate value below is not negative.
constexpr std::int64_t julianToDayNumber(const CalendarDate& date) {
  const std::int64_t beforeMarch = date.month <= 2 ? 1 : 0;
  const std::int64_t year = date.year + 4800 - beforeMarch;      // years from March 4801 B.C.
  const std::int64_t month = date.month + 12 * beforeMarch - 3;  // 0 is March
  return date.day + (153 * month + 2) / 5 + 365 * year + year / 4 - 32083;
}

constexpr CalendarDate dayNumberToJulian(std::int64_t dayNumber) {
  const std::int64_t c = dayNumber + 32082;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  return {d - 4800 + m / 10, m + 3 - 12 * (m / 10), e - (153 * m + 2) / 5 + 1};
}

constexpr CalendarDate dayNumberToGregorian(std::int64_t dayNumber) {
  const std::int64_t a = dayNumber + 32044;
  const std::int64_t b = (4 * a + 3) / 146097;
  const std::int64_t c = a - 146097 * b / 4;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  return {100 * b + d - 4800 + m / 10, m + 3 - 12 * (m / 10), e - (153 * m + 2) / 5 + 1};
}

// The civil day of the year (1 to 365) that falls on a day number.
constexpr std::int64_t civilDayOfYear(std::int64_t dayNumber) {
  return floorMod(dayNumber - CivilEraStart, 365) + 1;
}

constexpr CivilDate civilDateOn(std::int64_t dayNumber) {
  const std::int64_t dayOfYear = civilDayOfYear(dayNumber);
  return {(dayOfYear - 1) / 30 + 1, (dayOfYear - 1) % 30 + 1};
}

// The first day on or after fromDay on which the civil date falls.
constexpr std::int64_t nextDayWithCivilDate(const CivilDate& civil, std::int64_t fromDay) {
  const std::int64_t dayOfYear = 30 * (civil.month - 1) + civil.day;
  return fromDay + floorMod(dayOfYear - civilDayOfYear(fromDay), 365);
}

}  // namespace meruk::reference
