#include "cli/line_fields.h"

#include <algorithm>
#include <string>

#include "cli/input_text.h"

namespace meruk::cli {
namespace {

// The end of the separator that starts at position, and the commas it holds.
std::size_t skipSeparator(std::string_view text, std::size_t position, int& commas) {
  commas = 0;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (c == ',') {
      ++commas;
    } else if (!isBlank(c)) {
      break;
    }
  }
  return position;
}

// Reads the field that starts at position, with the number its leading digits spell. (Member
// by member: a whole Field built aside and copied in makes a slow store and load of it.)
void readField(std::string_view text, std::size_t position, Fields::Field& field) {
  const std::size_t start = position;
  long long value = 0;
  while (position < text.size() && isDigit(text[position])) {
    value = std::min<long long>(value * 10 + (text[position] - '0'), Fields::tooLarge);
    ++position;
  }
  field.digits = static_cast<std::uint32_t>(position - start);
  field.value = static_cast<int>(value);
  while (position < text.size() && !isBlank(text[position]) && text[position] != ',') ++position;
  field.start = text.data() + start;
  field.length = static_cast<std::uint32_t>(position - start);
}

}  // namespace

std::string_view splitFieldsInto(std::string_view line, Fields& fields) {
  fields.count = 0;
  int commas = 0;
  std::size_t position = skipSeparator(line, 0, commas);
  if (commas > 0) return "a comma before the first field";
  while (position < line.size()) {
    if (fields.count == Fields::capacity) return "more than 8 fields";
    Fields::Field& field = fields.items[fields.count++];
    readField(line, position, field);
    position = skipSeparator(line, position + field.length, commas);
    if (commas > 1) return "an empty field between two commas";
    if (commas == 1 && position == line.size()) return "a comma after the last field";
  }
  return {};
}

Parsed<Fields> splitFields(std::string_view line) {
  Fields fields;
  const std::string_view problem = splitFieldsInto(line, fields);
  if (!problem.empty()) return Parsed<Fields>::refused(std::string(problem));
  return {fields, {}};
}

}  // namespace meruk::cli
