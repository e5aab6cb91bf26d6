#include "cli/input_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace meruk::cli {
namespace {

constexpr std::size_t QuotedLimit = 40;

constexpr bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0 (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t sequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[i]))) return 0;
  }
  return length;
}

constexpr std::uint64_t HighBits = 0x8080808080808080;

bool isAsciiWord(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return (word & HighBits) == 0;
}

// The length of the run of ASCII bytes at the start of text, taken eight bytes at a time; the
// last eight bytes of a text of eight or more are taken together, overlapping those before.
std::size_t asciiPrefixLength(std::string_view text) {
  constexpr std::size_t wordSize = sizeof(std::uint64_t);
  std::size_t length = 0;
  while (length + wordSize <= text.size() && isAsciiWord(text.data() + length)) length += wordSize;
  const bool onlyTailLeft = length + wordSize > text.size() && text.size() >= wordSize;
  if (onlyTailLeft && isAsciiWord(text.data() + text.size() - wordSize)) return text.size();
  while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) ++length;
  return length;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  while (!text.empty()) {
    // Plain ASCII is by far the most common: take a run of it at once.
    text.remove_prefix(asciiPrefixLength(text));
    if (text.empty()) return true;
    const std::size_t length = sequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool isSkippedLine(std::string_view line) {
  const auto first = std::find_if_not(line.begin(), line.end(), isBlank);
  return first == line.end() || *first == '#';
}

bool hasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), isDigit);
}

std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}

std::string inQuotes(std::string_view text) {
  const std::string_view kept = cutAtCharacter(text, QuotedLimit);
  std::string shown = "'";
  for (const char c : kept) {
    const auto code = static_cast<unsigned char>(c);
    shown += code < ' ' || code == 0x7f ? '?' : c;
  }
  if (kept.size() < text.size()) shown += "...";
  return shown + "'";
}

}  // namespace meruk::cli
