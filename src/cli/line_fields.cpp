#include "cli/line_fields.h"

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

std::size_t skipField(std::string_view text, std::size_t position) {
  while (position < text.size() && !isBlank(text[position]) && text[position] != ',') ++position;
  return position;
}

}  // namespace

std::string_view splitFieldsInto(std::string_view line, Fields& fields) {
  fields.count = 0;
  int commas = 0;
  std::size_t position = skipSeparator(line, 0, commas);
  if (commas > 0) return "a comma before the first field";
  while (position < line.size()) {
    if (fields.count == Fields::capacity) return "more than 8 fields";
    const std::size_t end = skipField(line, position);
    fields.items[fields.count++] = line.substr(position, end - position);
    position = skipSeparator(line, end, commas);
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
