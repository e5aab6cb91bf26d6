#include "cli/line_fields.h"

#include <string>

#include "cli/input_text.h"

namespace meruk::cli {
namespace {

// The separator at the start of text: its length and the commas it holds.
struct Separator {
  std::size_t length = 0;
  int commas = 0;
};

Separator separatorAt(std::string_view text) {
  Separator separator;
  while (separator.length < text.size()) {
    const char c = text[separator.length];
    if (c == ',') {
      ++separator.commas;
    } else if (!isBlank(c)) {
      break;
    }
    ++separator.length;
  }
  return separator;
}

std::size_t fieldLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && !isBlank(text[length]) && text[length] != ',') ++length;
  return length;
}

}  // namespace

Parsed<Fields> splitFields(std::string_view line) {
  Fields fields;
  Separator separator = separatorAt(line);
  if (separator.commas > 0) return Parsed<Fields>::refused("a comma before the first field");
  line.remove_prefix(separator.length);
  while (!line.empty()) {
    if (fields.count == Fields::capacity) {
      return Parsed<Fields>::refused("more than " + std::to_string(Fields::capacity) + " fields");
    }
    const std::size_t length = fieldLength(line);
    fields.items[fields.count++] = line.substr(0, length);
    line.remove_prefix(length);
    separator = separatorAt(line);
    line.remove_prefix(separator.length);
    if (separator.commas > 1) return Parsed<Fields>::refused("an empty field between two commas");
    if (separator.commas == 1 && line.empty()) {
      return Parsed<Fields>::refused("a comma after the last field");
    }
  }
  return {fields, {}};
}

}  // namespace meruk::cli
