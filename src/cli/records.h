// The records of the two commands, each built by one function, and their writers for the three
// output formats.
//
// `meruk convert`: a civil entry through the dialogue's own conversion, with the Julian Day
// Number of the result and, for a double date, of its second day:
//
//   const ConvertedEntry entry = convertEntry({1, 1, 1600, Era::ad});
//   // entry.dayNumber 2305658 (19 July 1600), no second day
//   writeConverted(out, Format::text, 1, entry);
//   // Egyptian Civil date I Akhet (Thoth), day 1 , Julian year  1600 A.D.
//   // is Julian date July 19 , 1600 A.D. (Gregorian: July 29 , 1600 A.D.)
//
// `meruk civil`: a day number with its Julian, Gregorian and civil dates:
//
//   writeCivilDay(out, Format::csv, 1, civilDayOn(2305658));
//   // 1,2305658,1600,AD,7,19,1600,7,29,1,I Akhet (Thoth),1,2349,
//
// Text is the report's lines without trailing blanks; csv is RFC 4180 with the header of
// writeHeader; json is JSON Lines, one object a record, null for missing values. A refused
// entry is a record with only its line number and the reason, in csv and json alone.
#pragma once

#include <optional>
#include <string_view>

#include "cli/entry_parser.h"
#include "cli/output_buffer.h"
#include "convert/calendar.h"
#include "convert/day_count.h"

namespace meruk::cli {

enum class Format { text, csv, json };
enum class Command { convert, civil };

// The second day of a double date: 31 December of a Julian leap year.
struct SecondDay {
  JulianResult julian;
  GregorianResult gregorian;
  int dayNumber = 0;
};

struct ConvertedEntry {
  CivilEntry entry;
  EgyptianDate civil;  // the entry as the dialogue's records hold it
  YearEntry year;
  Conversion conversion;
  int dayNumber = 0;  // of the Julian date
  std::optional<SecondDay> secondDay;
};

// Converts entries one after another. The civil date on 1 January depends on the year alone,
// so it is found once for each run of entries of the same year. The record returned stays
// valid until the next call.
class EntryConverter {
 public:
  const ConvertedEntry& convert(const CivilEntry& entry);

 private:
  ConvertedEntry converted_;
  int year_ = 0;  // of janFirst_; 0 before the first entry
  Era era_ = Era::ad;
  YearEntry yearEntry_;
  JanFirst janFirst_;
  int newYearsDay_ = 0;  // the day number of 1 January of that year
};

// One entry on its own.
ConvertedEntry convertEntry(const CivilEntry& entry);

struct CivilDay {
  int dayNumber = 0;
  CalendarDate julian;
  std::optional<CalendarDate> gregorian;  // from 15 October 1582 (Gregorian)
  NabonassarDate civil;
};

CivilDay civilDayOn(int dayNumber);  // 0 to LastDayNumber

// The csv header row; nothing for the other formats.
void writeHeader(OutputBuffer& out, Format format, Command command);
void writeConverted(OutputBuffer& out, Format format, long line, const ConvertedEntry& entry);
// The text form names the Gregorian date beside the Julian one when that was the day entered.
void writeCivilDay(OutputBuffer& out, Format format, long line, const CivilDay& day,
                   bool gregorianEntered = false);
// A refused entry: a record in csv and json, nothing in text. The reason must be valid UTF-8.
void writeRefusal(OutputBuffer& out, Format format, Command command, long line,
                  std::string_view reason);

}  // namespace meruk::cli
