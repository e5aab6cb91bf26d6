// The fields of an input line. Fields are separated by a run of blanks or tabs that may hold one
// comma; blanks and tabs at either end of the line are ignored.
//
//   splitFields("1, 1, 1600 BC")   // "1", "1", "1600", "BC"
//   splitFields("1,1,1600")        // "1", "1", "1600"
//   splitFields("1 ,, 1 1600")     // refused: two commas between two fields
//   splitFields(", 1 1 1600")      // refused: a comma before the first field
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "cli/parsed.h"

namespace meruk::cli {

struct Fields {
  static constexpr std::size_t capacity = 8;  // more than any date needs
  std::array<std::string_view, capacity> items;
  std::size_t count = 0;

  std::string_view operator[](std::size_t index) const {
    return index < count ? items[index] : std::string_view{};
  }
};

// Refused: an empty field (a comma at either end, or two in one separator) or more fields than
// Fields holds. The views point into line.
Parsed<Fields> splitFields(std::string_view line);

// The same without building a result: fills fields and returns why the line was refused, or
// an empty text.
std::string_view splitFieldsInto(std::string_view line, Fields& fields);

}  // namespace meruk::cli
