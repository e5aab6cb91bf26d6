#include "cli/entry_parser.h"

#include <array>
#include <string>

#include "cli/input_text.h"
#include "cli/year_fields.h"
#include "dialogue/dialogue.h"

namespace meruk::cli {
namespace {

// The ways to name a month, taken apart from the report's month names ("I Akhet (Thoth)"), so
// that the commands accept exactly what the program shows.
struct MonthSpelling {
  std::string_view number;         // "I"
  std::string_view season;         // "Akhet"
  std::string greekInParentheses;  // "(Thoth)"
  std::string_view greek;          // "Thoth"
};

std::array<MonthSpelling, 12> seasonMonths() {
  std::array<MonthSpelling, 12> spellings;
  for (int month = 1; month <= 12; ++month) {
    const std::string_view label = egyptianMonthName(static_cast<float>(month));
    const std::size_t blank = label.find(' ');
    const std::size_t parenthesis = label.find(" (");
    MonthSpelling& spelling = spellings[static_cast<std::size_t>(month - 1)];
    spelling.number = label.substr(0, blank);
    spelling.season = label.substr(blank + 1, parenthesis - blank - 1);
    spelling.greekInParentheses = std::string(label.substr(parenthesis + 1));
    spelling.greek = label.substr(parenthesis + 2, label.size() - parenthesis - 3);
  }
  return spellings;
}

// Month 13, "The 5 Epagomenal Days" in the report, goes by its one distinctive word.
constexpr std::string_view EpagomenalName = "Epagomenal";

Parsed<CivilEntry> refused(std::string reason) {
  return Parsed<CivilEntry>::refused(std::move(reason));
}

Parsed<NamedMonth> readMonth(const Fields& fields) {
  const std::string_view field = fields[0];
  if (!isDigit(field[0])) {
    if (const std::optional<NamedMonth> named = civilMonthAt(fields)) return {*named, {}};
    return Parsed<NamedMonth>::refused("unknown month " + inQuotes(field));
  }
  const std::optional<int> month = fields.number(0);
  if (!month)
    return Parsed<NamedMonth>::refused("month " + inQuotes(field) + " is not a whole number");
  if (*month < 1 || *month > 13) {
    return Parsed<NamedMonth>::refused("month " + shownNumber(*month, field) + " is not 1 to 13");
  }
  return {NamedMonth{*month, 1}, {}};
}

}  // namespace

std::optional<NamedMonth> civilMonthAt(const Fields& fields) {
  static const std::array<MonthSpelling, 12> spellings = seasonMonths();
  for (int month = 1; month <= 12; ++month) {
    const MonthSpelling& spelling = spellings[static_cast<std::size_t>(month - 1)];
    if (equalIgnoringCase(fields[0], spelling.greek)) return NamedMonth{month, 1};
    if (!equalIgnoringCase(fields[0], spelling.number) ||
        !equalIgnoringCase(fields[1], spelling.season)) {
      continue;
    }
    const bool withGreek = equalIgnoringCase(fields[2], spelling.greekInParentheses);
    return NamedMonth{month, withGreek ? 3u : 2u};
  }
  if (equalIgnoringCase(fields[0], EpagomenalName)) return NamedMonth{13, 1};
  return std::nullopt;
}

bool beginsWithCivilMonthName(std::string_view text) {
  const Parsed<Fields> fields = splitFields(text);
  return fields.value && fields.value->count > 0 && civilMonthAt(*fields.value).has_value();
}

Parsed<CivilEntry> parseCivilEntry(std::string_view line) {
  Fields fields;
  const std::string_view problem = splitFieldsInto(line, fields);
  if (!problem.empty()) return refused(std::string(problem));
  if (fields.count == 0) return refused("no date given");

  Parsed<NamedMonth> month = readMonth(fields);
  if (!month.value) return refused(std::move(month.error));
  const std::size_t dayField = month.value->fields;
  if (dayField >= fields.count) return refused("missing day");
  const std::optional<int> day = fields.number(dayField);
  if (!day) return refused("day " + inQuotes(fields[dayField]) + " is not a whole number");
  const int lastDay = month.value->month == 13 ? 5 : 30;
  if (*day < 1 || *day > lastDay) {
    return refused("day " + shownNumber(*day, fields[dayField]) + " is not 1 to " +
                   std::to_string(lastDay) + (lastDay == 5 ? " in month 13" : ""));
  }

  Parsed<YearOfEra> year = readYear(fields, dayField + 1);
  if (!year.value) return refused(std::move(year.error));
  const int lastYear = year.value->era == Era::bc ? LastBcYear : LastAdYear;
  if (year.value->year > lastYear) {
    return refused("year " + shownNumber(year.value->year, fields[dayField + 1]) + " " +
                   std::string(eraLabel(year.value->era)) + " is out of range (1-" +
                   std::to_string(LastBcYear) + " B.C., 1-" + std::to_string(LastAdYear) +
                   " A.D.)");
  }
  return {CivilEntry{month.value->month, *day, year.value->year, year.value->era}, {}};
}

}  // namespace meruk::cli
