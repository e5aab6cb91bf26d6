// The 80 by 25 text screen and its output operations.
//
// The screen is the truth: every cell, the cursor and the pending wrap live here, and a terminal
// only copies them out (see Display). Rows 1 to 24 form the text window that scrolls; row 25 is
// blanked by clearScreen and never written otherwise.
//
// Printed items follow each other with nothing added between them. An item that would run past
// column 80 (and is not itself longer than a row) starts on the next row instead:
//
//   ConsoleOutput out;
//   out.printText("Egyptian Civil date ");  // row 1, columns 1 to 20
//   out.printNumber(5);                       // " 5 " in columns 21 to 23
//   out.endLine();                            // cursor to row 2, column 1
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace meruk {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;
inline constexpr int windowRows = 24;

class ConsoleOutput {
 public:
  using Row = std::array<unsigned char, screenColumns>;

  ConsoleOutput();  // a blank screen with the cursor in row 1, column 1

  void clearScreen();
  void printText(std::string_view text);  // the fit rule, then the characters
  void printNumber(float value);          // printText of formatNumber(value)
  void endLine();
  // The character writer: the characters at the cursor, wrapping at column 80, no fit rule.
  void putCharacters(std::string_view text);

  // Backspace on the screen: the scroll that a pending wrap owes first, then one cell back (from
  // column 1 to column 80 of the row above; never off the screen), and a blank there, where the
  // cursor stays.
  void eraseBackward();

  int cursorRow() const { return cursorRow_; }        // 1 to 24
  int cursorColumn() const { return cursorColumn_; }  // 1 to 80
  bool wrapPending() const { return wrapPending_; }

  // 1-based; a row outside 1 to 25 or a column outside 1 to 80 throws std::out_of_range.
  unsigned char cell(int row, int column) const;
  std::string rowText(int row) const;  // the 80 codes of a row, as they stand
  const Row& row(int row) const;       // the same, without a copy: row(1)[0] == cell(1, 1)

 private:
  void scrollWindow();
  void scrollIfWrapPending();  // the scroll that the next character would make first
  void putCharacter(unsigned char code, bool moreFollow);

  std::array<Row, screenRows> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool wrapPending_ = false;
};

}  // namespace meruk
