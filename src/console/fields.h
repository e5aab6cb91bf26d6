// The typed line and the readers that take it apart field by field.
//
// A line holds up to 255 codes, any of 0 to 255. Each reader starts at the read position and
// moves it on past what it took; blanks are space, tab and line feed.
//
//   InputLine line{"  12abc", 0};
//   readNumberField(line);  // 12; "abc" stays unread
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace meruk {

inline constexpr std::size_t maxLineLength = 255;

struct InputLine {
  std::string characters;
  std::size_t readPosition = 0;
};

// The next field as a number, rounded to the nearest float. Text that is not a number reads as 0.
// Empty when the nearest float would lie beyond the largest one (the entry is then refused).
std::optional<float> readNumberField(InputLine& line);

// The next field as a text: a quoted field, or everything up to the next comma.
std::string readTextField(InputLine& line);

// Negative, zero or positive as `left` orders before, with or after `right`, comparing the codes
// as unsigned 8-bit values; without a difference the shorter text is the lower.
int compareText(std::string_view left, std::string_view right);

}  // namespace meruk
