// The byte decoder: what each byte string that a terminal sends gives, in one read, split between
// reads, and after the deadline for the rest has passed.
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace meruk {
namespace {

std::span<const unsigned char> bytesOf(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string tokenOf(Key key) {
  switch (key.kind) {
    case Key::Kind::character:
      return "K:" + std::to_string(key.code);
    case Key::Kind::leftArrow:
      return "LEFT";
    case Key::Kind::noCharacter:
      return "NOCHAR";
    case Key::Kind::inputClosed:
      return "CLOSED";
  }
  return "?";
}

// Decodes reads as the terminal does: each read is added to what is left, decoded up to the
// first unfinished thing; between reads and at the end the deadline passes (when `deadlines`).
std::string decodeReads(const std::vector<std::string_view>& reads, bool utf8, bool deadlines) {
  std::string pending;
  std::string tokens;
  auto decode = [&](bool noMoreBytes) {
    std::size_t taken = 0;
    while (taken < pending.size()) {
      const Decoded decoded = classify(bytesOf(pending).subspan(taken), {utf8, noMoreBytes});
      if (decoded.kind == Decoded::Kind::needMore) break;
      EXPECT_GT(decoded.used, 0u);
      EXPECT_LE(decoded.used, pending.size() - taken);
      taken += decoded.used;
      if (decoded.kind == Decoded::Kind::key) tokens += tokenOf(decoded.key) + " ";
      if (decoded.kind == Decoded::Kind::dropped) tokens += "- ";
    }
    pending.erase(0, taken);
  };
  for (std::string_view read : reads) {
    pending += read;
    decode(false);
    if (deadlines) decode(true);
  }
  decode(true);
  if (!tokens.empty()) tokens.pop_back();
  return tokens;
}

std::string decodeBurst(std::string_view bytes, bool utf8 = true) {
  return decodeReads({bytes}, utf8, false);
}

struct BurstCase {
  std::string_view bytes;
  std::string_view tokens;  // "-" for dropped bytes
};

void expectBursts(const std::vector<BurstCase>& cases, bool utf8) {
  for (const BurstCase& c : cases) {
    EXPECT_EQ(decodeBurst(c.bytes, utf8), c.tokens)
        << "bytes \"" << testing::PrintToString(c.bytes) << "\"";
  }
}

TEST(KeyDecoder, CharactersAndInvalidBytes) {
  expectBursts(
      {
          {"1", "K:49"},
          {"\x7f", "K:8"},                        // DEL, the usual Backspace
          {std::string_view("\0", 1), "NOCHAR"},  // Ctrl-Space
          {"\x1c", "K:28"},                       // Ctrl-\, the break key, is the terminal's
          {"1\xff"
           "2\r",
           "K:49 - K:50 K:13"},  // an invalid byte costs only itself
          {"\xc3\xa9", "K:130"},
          {"\xe2\x98\xba", "K:1"},     // the smiling face
          {"\xe2\x82\xac", "NOCHAR"},  // the euro sign has no code
          {"\xf0\x9f\x98\x80", "NOCHAR"},
          {"\xc3"
           "A",
           "- K:65"},                       // a lead byte without its continuation
          {"\x80\xbf", "- -"},              // continuation bytes alone
          {"\xc0\xaf", "- -"},              // a shorter form than needed
          {"\xe0\x80\xaf", "- - -"},        // likewise, three bytes
          {"\xed\xa0\x80", "- - -"},        // a surrogate
          {"\xf4\x90\x80\x80", "- - - -"},  // beyond U+10FFFF
          {"\xf5\x80", "- -"},
          {"\xe2\x98"
           "1",
           "- - K:49"},
      },
      true);
}

TEST(KeyDecoder, OutsideUtf8EveryHighByteIsAKeyWithoutCode) {
  expectBursts({{"\xc3\xa9", "NOCHAR NOCHAR"}, {"a\xff", "K:97 NOCHAR"}}, false);
}

TEST(KeyDecoder, EscapeWithWhatFollowsItInTheSameBurst) {
  expectBursts(
      {
          {"\x1b", "K:27"},  // alone, once the deadline has passed
          {"44\x1b\r", "K:52 K:52 K:27 K:13"},
          {"\x1b\x7f", "K:27 K:8"},
          {"\x1b\t", "K:27 K:9"},
          {"\x1b\x1b", "K:27 K:27"},
          {"\x1b\x03", "K:27 K:3"},
          {"\x1b\x1c", "K:27 K:28"},
          {"\x1bx", "NOCHAR"},               // Alt-x
          {"\x1b[", "NOCHAR"},               // Alt-[ : nothing came after it
          {"\x1bO", "NOCHAR"},               // Alt-O
          {"\x1b]", "NOCHAR"},               // Alt-]
          {"\x1bP1\r", "NOCHAR K:49 K:13"},  // Alt-P, then typed on: no string has an Enter
          {"\x1b]5\x7f", "NOCHAR K:53 K:8"},
          {"\x1b\xc3\xa9", "NOCHAR"},  // Alt with a character beyond ASCII
          {"\x1b\xff", "K:27 -"},
      },
      true);
}

TEST(KeyDecoder, KeySequencesAreTakenWhole) {
  expectBursts(
      {
          {"\x1b[D", "LEFT"},
          {"\x1bOD", "LEFT"},
          {"\x1bOM", "K:13"},  // keypad Enter
          {"\x1b[A", "NOCHAR"},
          {"\x1bOA", "NOCHAR"},
          {"\x1b[1;5D", "NOCHAR"},  // Ctrl-Left is not Left
          {"\x1b[3~", "NOCHAR"},    // Delete
          {"\x1b[15;2~", "NOCHAR"},
          {"\x1bOP", "NOCHAR"},   // F1
          {"\x1b[[A", "NOCHAR"},  // F1 on the Linux console
          {"\x1b[[E1", "NOCHAR K:49"},
          {"\x1b[[\r", "NOCHAR K:13"},  // not a console key: broken off, the Enter comes next
          {"\x1b[D\x1b[D1", "LEFT LEFT K:49"},
          {"\x1b[1;5", "NOCHAR"},       // cut off: one key all the same
          {"\x1b[1\r", "NOCHAR K:13"},  // broken off by a control code, which comes next
      },
      true);
}

TEST(KeyDecoder, WhatIsNoKeyIsDroppedWhole) {
  expectBursts(
      {
          {"1\x1b[<0;10;5M"
           "2",
           "K:49 - K:50"},  // mouse report, SGR form
          {"\x1b[<0;10;5m", "-"},
          {"\x1b[M !!3", "- K:51"},  // mouse report, three bytes of any value
          {"\x1b[M\xff\x80\x80", "-"},
          {"\x1b]11;rgb:0000/0000/0000\x07"
           "5",
           "- K:53"},  // OSC reply ended by BEL
          {"\x1b]11;rgb:ffff/ffff/ffff\x1b\\"
           "5",
           "- K:53"},                 // ... and by ESC backslash
          {"\x1bP1$r0m\x1b\\", "-"},  // DCS reply
          {"\x1b_abc\x1b\\", "-"},
          {"\x1b[I\x1b[O", "- -"},                           // focus in and out
          {"\x1b[?1;2c", "-"},                               // device attributes
          {"\x1b[200~12\r\x1b[201~", "- K:49 K:50 K:13 -"},  // pasted characters are typed
          {"\x1b]0;title\x1b[A", "- NOCHAR"},  // a string broken off by another sequence
          {"\x1b]0;tit", "-"},                 // cut off
      },
      true);
}

// What a read leaves unfinished waits for the next one (a character, a sequence, a report); once
// the deadline has passed between the two reads, what was there is decided on its own.
TEST(KeyDecoder, SplitBetweenReadsWithAndWithoutTheDeadline) {
  struct Case {
    std::vector<std::string_view> reads;
    bool deadlinePasses;
    std::string_view tokens;
  };
  const Case cases[] = {
      {{"\xc3", "\xa9"}, false, "K:130"},
      {{"\xe2", "\x98", "\xba"}, false, "K:1"},
      {{"1\xe2\x98",
        "\xba"
        "2"},
       false,
       "K:49 K:1 K:50"},
      {{"\x1b", "[D"}, false, "LEFT"},
      {{"\x1b[1;", "5D"}, false, "NOCHAR"},
      {{"\x1b[<0;1", "0;5M"}, false, "-"},
      {{"\x1b[M ", "!!"}, false, "-"},
      {{"\x1b]11;rgb:0", "000/0000/0000\x07"}, false, "-"},
      {{"\x1b]11;x\x1b", "\\"}, false, "-"},
      {{"\x1b", "x"}, true, "K:27 K:120"},
      {{"\x1b", "[D"}, true, "K:27 K:91 K:68"},
      {{"\xc3", "\xa9"}, true, "- -"},
      {{"\x1b[1;", "5D"}, true, "NOCHAR K:53 K:68"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeReads(c.reads, true, c.deadlinePasses), c.tokens)
        << testing::PrintToString(c.reads) << (c.deadlinePasses ? " past the deadline" : "");
  }
}

TEST(KeyDecoder, SaysWhatAnUnfinishedFrontWaitsFor) {
  using Awaiting = Decoded::Awaiting;
  struct Case {
    std::string_view bytes;
    Awaiting awaiting;
  };
  const Case cases[] = {
      {"\x1b", Awaiting::escapeSequence},    {"\x1b[1", Awaiting::escapeSequence},
      {"\x1b]0;", Awaiting::escapeSequence}, {"\x1b[M", Awaiting::escapeSequence},
      {"\xc3", Awaiting::character},         {"\xf0\x9f\x98", Awaiting::character},
      {"\x1b\xc3", Awaiting::character},
  };
  for (const Case& c : cases) {
    const Decoded decoded = classify(bytesOf(c.bytes), {true, false});
    EXPECT_EQ(decoded.kind, Decoded::Kind::needMore) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.awaiting, c.awaiting) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.used, 0u);
  }
}

// A sequence that never ends cannot hold the input for ever.
TEST(KeyDecoder, EndlessSequencesAreCutAtTheLongestLength) {
  for (std::string introducer : {"\x1b[", "\x1b]"}) {
    std::string bytes = introducer + std::string(longestSequence, '1');
    const Decoded decoded = classify(bytesOf(bytes), {true, false});
    EXPECT_EQ(decoded.kind, Decoded::Kind::dropped) << introducer;
    EXPECT_GE(decoded.used, longestSequence);
  }
}

}  // namespace
}  // namespace meruk
