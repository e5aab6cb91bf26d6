#include "terminal/key_decoding.h"

#include <curses.h>

#include <algorithm>
#include <array>

#include "terminal/cp437.h"

namespace meruk {
namespace {

constexpr unsigned char deleteCode = 127;

constexpr auto asciiKeys = [] {
  std::array<Key, 128> table{};
  for (unsigned code = 1; code < table.size(); ++code) {
    table[code] = Key::character(static_cast<unsigned char>(code));
  }
  table[0] = Key::noCharacter();
  table[deleteCode] = Key::character(backspaceCode);
  return table;
}();

struct CursesKeyMeaning {
  int cursesKey;
  Key key;
};

// Every function key not listed here has no character code.
constexpr std::array cursesKeyMeanings = {
    CursesKeyMeaning{KEY_BACKSPACE, Key::character(backspaceCode)},
    CursesKeyMeaning{KEY_ENTER, Key::character(enterCode)},
    CursesKeyMeaning{KEY_LEFT, Key::leftArrow()},
};

}  // namespace

Key decodeTypedCharacter(char32_t typed, bool utf8Locale) {
  if (typed < asciiKeys.size()) return asciiKeys[typed];
  if (!utf8Locale) return Key::noCharacter();
  auto code = cp437CodeOf(typed);
  return code ? Key::character(*code) : Key::noCharacter();
}

Key decodeCursesKey(int cursesKey) {
  auto meaning = std::ranges::find(cursesKeyMeanings, cursesKey, &CursesKeyMeaning::cursesKey);
  return meaning == cursesKeyMeanings.end() ? Key::noCharacter() : meaning->key;
}

}  // namespace meruk
