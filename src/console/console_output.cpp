#include "console/console_output.h"

#include <algorithm>
#include <cstddef>

#include "numbers/number_format.h"

namespace meruk {

namespace {

constexpr unsigned char blank = ' ';

}  // namespace

ConsoleOutput::ConsoleOutput() {
  clearScreen();
}

void ConsoleOutput::clearScreen() {
  for (Row& row : cells_) row.fill(blank);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  wrapPending_ = false;
}

void ConsoleOutput::printText(std::string_view text) {
  // While a wrap is pending the cursor counts as column 0, so every item of a row's length fits.
  const std::size_t column = wrapPending_ ? 0 : static_cast<std::size_t>(cursorColumn_);
  const std::size_t length = text.size();
  const bool longerThanRow = length > static_cast<std::size_t>(screenColumns);
  if (!longerThanRow && column + length > static_cast<std::size_t>(screenColumns) + 1) endLine();
  putCharacters(text);
}

void ConsoleOutput::printNumber(float value) {
  printText(formatNumber(value));
}

void ConsoleOutput::endLine() {
  scrollIfWrapPending();
  cursorColumn_ = 1;
  if (cursorRow_ < windowRows) {
    ++cursorRow_;
  } else {
    scrollWindow();
  }
}

void ConsoleOutput::putCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    putCharacter(static_cast<unsigned char>(text[i]), i + 1 < text.size());
  }
}

void ConsoleOutput::scrollIfWrapPending() {
  if (!wrapPending_) return;
  scrollWindow();
  wrapPending_ = false;
}

void ConsoleOutput::eraseBackward() {
  // A character that filled the last cell of row 24 still owes its scroll: make it first, so the
  // erased character is found where the next character would have pushed it.
  scrollIfWrapPending();
  if (cursorColumn_ > 1) {
    --cursorColumn_;
  } else if (cursorRow_ > 1) {
    --cursorRow_;
    cursorColumn_ = screenColumns;
  }
  cells_[static_cast<std::size_t>(cursorRow_ - 1)][static_cast<std::size_t>(cursorColumn_ - 1)] =
      blank;
}

unsigned char ConsoleOutput::cell(int row, int column) const {
  return cells_.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
}

std::string ConsoleOutput::rowText(int row) const {
  const Row& cells = this->row(row);
  return std::string(cells.begin(), cells.end());
}

const ConsoleOutput::Row& ConsoleOutput::row(int row) const {
  return cells_.at(static_cast<std::size_t>(row - 1));
}

void ConsoleOutput::scrollWindow() {
  const auto windowEnd = cells_.begin() + windowRows;
  std::rotate(cells_.begin(), cells_.begin() + 1, windowEnd);
  (windowEnd - 1)->fill(blank);
  cursorRow_ = windowRows;
  cursorColumn_ = 1;
}

void ConsoleOutput::putCharacter(unsigned char code, bool moreFollow) {
  scrollIfWrapPending();
  cells_[static_cast<std::size_t>(cursorRow_ - 1)][static_cast<std::size_t>(cursorColumn_ - 1)] =
      code;
  if (++cursorColumn_ <= screenColumns) return;
  cursorColumn_ = 1;
  if (cursorRow_ < windowRows) {
    ++cursorRow_;
  } else if (moreFollow) {
    scrollWindow();
  } else {
    wrapPending_ = true;
  }
}

}  // namespace meruk
