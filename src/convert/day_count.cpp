#include "convert/day_count.h"

#include <array>
#include <cstddef>

// The Julian and Gregorian conversions count years from 1 March, so that the leap day ends the
// counted year, and split the day count into whole cycles of the leap rule: 4 years (1461 days)
// in the Julian calendar, 400 years (146097 days) in the Gregorian one. Day numbers stay below
// 2^23 and every product below 2^31, so int suffices.

namespace meruk {
namespace {

constexpr int floorDiv(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}
static_assert(floorDiv(-1, 4) == -1 && floorDiv(-4, 4) == -1 && floorDiv(3, 4) == 0);

// Day numbers of 1 March of the year 0 (1 B.C.) in each calendar.
constexpr int JulianMarchFirstOfYearZero = 1721118;
constexpr int GregorianMarchFirstOfYearZero = 1721120;

constexpr int JulianCycleDays = 4 * 365 + 1;                 // 1461
constexpr int GregorianCycleDays = 400 * 365 + 100 - 4 + 1;  // 146097

constexpr std::array<int, 12> CommonMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days from 1 March to the first of the month, the month counted from March as 0.
constexpr int daysBeforeMonthFromMarch(int monthFromMarch) {  // [0, 11]
  return (153 * monthFromMarch + 2) / 5;                      // [0, 337]
}

constexpr int monthFromMarch(int month) {
  return month > 2 ? month - 3 : month + 9;
}  // [0, 11]

// The month and day of a day of the year counted from 1 March as 0.
CalendarDate monthAndDayFromMarch(int dayOfYear) {                      // [0, 365]
  const int fromMarch = (5 * dayOfYear + 2) / 153;                      // [0, 11]
  const int day = dayOfYear - daysBeforeMonthFromMarch(fromMarch) + 1;  // [1, 31]
  const int month = fromMarch < 10 ? fromMarch + 3 : fromMarch - 9;     // [1, 12]
  return {0, month, day};
}

bool isJulianLeapYear(int year) {
  return floorDiv(year, 4) * 4 == year;
}

bool isGregorianLeapYear(int year) {
  return isJulianLeapYear(year) && (year % 100 != 0 || floorDiv(year, 400) * 400 == year);
}

int monthLength(int month, bool leapYear) {
  if (month < 1 || month > 12) return 0;
  return CommonMonthLengths[static_cast<std::size_t>(month - 1)] + (month == 2 && leapYear);
}

}  // namespace

int julianMonthLength(int year, int month) {
  return monthLength(month, isJulianLeapYear(year));
}

int gregorianMonthLength(int year, int month) {
  return monthLength(month, isGregorianLeapYear(year));
}

bool isJulianDate(const CalendarDate& date) {
  return date.day >= 1 && date.day <= julianMonthLength(date.year, date.month);
}

bool isGregorianDate(const CalendarDate& date) {
  return date.day >= 1 && date.day <= gregorianMonthLength(date.year, date.month);
}

int julianToDayNumber(const CalendarDate& date) {
  const int year = date.year - (date.month <= 2 ? 1 : 0);  // the year that began on 1 March
  const int cycle = floorDiv(year, 4);
  const int yearOfCycle = year - 4 * cycle;  // [0, 3]
  const int dayOfYear =
      daysBeforeMonthFromMarch(monthFromMarch(date.month)) + date.day - 1;  // [0, 365]
  const int dayOfCycle = 365 * yearOfCycle + dayOfYear;                     // [0, 1460]
  return JulianMarchFirstOfYearZero + JulianCycleDays * cycle + dayOfCycle;
}

CalendarDate julianDateOn(int dayNumber) {
  const int days = dayNumber - JulianMarchFirstOfYearZero;
  const int cycle = floorDiv(days, JulianCycleDays);
  const int dayOfCycle = days - JulianCycleDays * cycle;           // [0, 1460]
  const int yearOfCycle = (dayOfCycle - dayOfCycle / 1460) / 365;  // [0, 3]
  const int dayOfYear = dayOfCycle - 365 * yearOfCycle;            // [0, 365]
  CalendarDate date = monthAndDayFromMarch(dayOfYear);
  date.year = 4 * cycle + yearOfCycle + (date.month <= 2 ? 1 : 0);
  return date;
}

int gregorianToDayNumber(const CalendarDate& date) {
  const int year = date.year - (date.month <= 2 ? 1 : 0);
  const int cycle = floorDiv(year, 400);
  const int yearOfCycle = year - 400 * cycle;  // [0, 399]
  const int dayOfYear =
      daysBeforeMonthFromMarch(monthFromMarch(date.month)) + date.day - 1;  // [0, 365]
  const int dayOfCycle =                                                    // [0, 146096]
      365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
  return GregorianMarchFirstOfYearZero + GregorianCycleDays * cycle + dayOfCycle;
}

CalendarDate gregorianDateOn(int dayNumber) {
  const int days = dayNumber - GregorianMarchFirstOfYearZero;
  const int cycle = floorDiv(days, GregorianCycleDays);
  const int dayOfCycle = days - GregorianCycleDays * cycle;  // [0, 146096]
  const int yearOfCycle =                                    // [0, 399]
      (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
  const int dayOfYear =  // [0, 365]
      dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
  CalendarDate date = monthAndDayFromMarch(dayOfYear);
  date.year = 400 * cycle + yearOfCycle + (date.month <= 2 ? 1 : 0);
  return date;
}

NabonassarDate nabonassarDateOn(int dayNumber) {
  const int days = dayNumber - NabonassarEpoch;
  const int yearsBefore = floorDiv(days, 365);
  const int dayOfYear = days - 365 * yearsBefore;  // [0, 364], 0 is I Akhet 1
  return {yearsBefore + 1, dayOfYear / 30 + 1, dayOfYear % 30 + 1};
}

int nabonassarToDayNumber(const NabonassarDate& date) {
  return NabonassarEpoch + 365 * (date.year - 1) + 30 * (date.month - 1) + date.day - 1;
}

}  // namespace meruk
