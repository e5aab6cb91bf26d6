// The checks on the bytes of a line: UTF-8 validity, skipped lines, and quoting in messages.
#include "cli/input_text.h"

#include <gtest/gtest.h>

#include <string>

namespace meruk::cli {
namespace {

TEST(InputTextTest, Utf8IsWellFormedOrRefused) {
  const std::string_view valid[] = {"",
                                    "1 1 1600",
                                    "\xC3\xA9t\xC3\xA9",
                                    "\xE2\x82\xAC",
                                    "\xF0\x9F\x98\x80 emoji",
                                    "\xED\x9F\xBF",
                                    "\xF4\x8F\xBF\xBF"};
  const std::string_view invalid[] = {
      "\xC3",              // cut short
      "\xC3(",             // no continuation
      "\xC0\xAF",          // overlong '/'
      "\xE0\x80\xAF",      // overlong, three bytes
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF5\x80\x80\x80",  // no such lead byte
      "\x80",              // a continuation alone
      "ok \xFF",
  };
  for (const std::string_view text : valid) EXPECT_TRUE(isValidUtf8(text)) << text;
  for (const std::string_view text : invalid) EXPECT_FALSE(isValidUtf8(text)) << text;
}

// The check takes plain ASCII several bytes at a time: a stray byte or a character must be
// seen at every position, whatever the length of the line around it.
TEST(InputTextTest, Utf8IsCheckedAtEveryPosition) {
  for (std::size_t length = 1; length <= 25; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      std::string stray(length, 'x');
      stray[at] = '\xFF';
      EXPECT_FALSE(isValidUtf8(stray)) << length << " " << at;
      std::string character(length, 'x');
      character.replace(at, 1, "\xC3\xA9");
      EXPECT_TRUE(isValidUtf8(character)) << length << " " << at;
      EXPECT_FALSE(isValidUtf8(character.substr(0, at + 1))) << length << " " << at;  // cut short
    }
  }
}

TEST(InputTextTest, BlankLinesAndCommentsAreSkipped) {
  EXPECT_TRUE(isSkippedLine(""));
  EXPECT_TRUE(isSkippedLine(" \t "));
  EXPECT_TRUE(isSkippedLine("# notes"));
  EXPECT_TRUE(isSkippedLine("\t #1 1 1600"));
  EXPECT_FALSE(isSkippedLine("1 1 1600 # notes"));
  EXPECT_FALSE(isSkippedLine(" x"));
}

TEST(InputTextTest, QuotedTextsAreShortAndPrintable) {
  EXPECT_EQ(inQuotes("16OO"), "'16OO'");
  EXPECT_EQ(inQuotes("a\x1b[2Jb\x7f"), "'a?[2Jb?'");
  EXPECT_EQ(inQuotes(std::string(41, 'x')), "'" + std::string(40, 'x') + "...'");
  // Cut before a character that would not fit whole: 39 bytes and a two-byte character.
  EXPECT_EQ(inQuotes(std::string(39, 'x') + "\xC3\xA9"), "'" + std::string(39, 'x') + "...'");
  EXPECT_TRUE(isValidUtf8(inQuotes(std::string(39, 'x') + "\xC3\xA9")));
}

}  // namespace
}  // namespace meruk::cli
