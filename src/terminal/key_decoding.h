// What the keys that the terminal library reports mean to the line editor.
//
// A typed character: ASCII as its code, except DEL (the Backspace of most terminals), which is
// Backspace, and NUL, which has no code; beyond ASCII the code page 437 code whose picture it is,
// or no code at all. A function key: Backspace, keypad Enter and Left mean what they say, every
// other one has no code.
//
//   decodeTypedCharacter(U'\x7f', true)    // Key::character(8)
//   decodeTypedCharacter(U'\u00e9', true)  // Key::character(130)
//   decodeCursesKey(KEY_LEFT)              // Key::leftArrow()
//   decodeCursesKey(KEY_UP)                // Key::noCharacter()
#pragma once

#include "console/key.h"

namespace meruk {

// `typed` as the terminal library delivered it; outside ASCII it counts only when the locale's
// character set is UTF-8 (otherwise what the bytes meant is unknown).
Key decodeTypedCharacter(char32_t typed, bool utf8Locale);

// A key code of the terminal library (KEY_LEFT, KEY_F(1), ...).
Key decodeCursesKey(int cursesKey);

}  // namespace meruk
