// The floor for bench_keys: about the least an ncurses program can do for meruk's dialogue. It
// draws meruk's first screen (the title and the month prompt, taken from the same screen model)
// in one refresh, then echoes each typed key with addch + refresh, one key per read: a printable
// character is added (up to 255 of them, as meruk's line editor takes), Backspace erases the last
// one, Esc erases them all. It runs until it is killed or its terminal goes away.
#include <curses.h>

#include <clocale>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/console_output.h"
#include "dialogue/dialogue.h"

namespace {

constexpr std::string_view monthPrompt = "Enter Egyptian Civil month number (1-13): ";
constexpr int maxLineLength = 255;
constexpr int escapeCode = 27;

// Where the typed line starts; its characters wrap onto the rows below, and once the line runs
// past the bottom row the window scrolls and the start moves up.
struct TypedLine {
  int startRow = 0;
  int startColumn = 0;
  int length = 0;

  int rowOf(int index) const { return startRow + (startColumn + index) / COLS; }
  int columnOf(int index) const { return (startColumn + index) % COLS; }
};

// meruk's first screen as its model holds it, drawn row by row up to each row's last non-blank.
void drawFirstScreen() {
  meruk::ConsoleOutput screen;
  meruk::showTitleScreen(screen);
  screen.endLine();
  screen.putCharacters(monthPrompt);
  for (int row = 1; row <= meruk::screenRows; ++row) {
    const std::string text = screen.rowText(row);
    const std::size_t end = text.find_last_not_of(' ');
    if (end != std::string::npos) mvaddnstr(row - 1, 0, text.data(), static_cast<int>(end + 1));
  }
  move(screen.cursorRow() - 1, screen.cursorColumn() - 1);
}

void addCharacter(TypedLine& line, int key) {
  if (line.length >= maxLineLength) return;
  addch(static_cast<chtype>(key));
  ++line.length;
  if (line.rowOf(line.length) >= LINES) --line.startRow;  // addch has scrolled the window
}

void eraseLastCharacter(TypedLine& line) {
  if (line.length == 0) return;
  --line.length;
  mvaddch(line.rowOf(line.length), line.columnOf(line.length), ' ');
  move(line.rowOf(line.length), line.columnOf(line.length));
}

void eraseLine(TypedLine& line) {
  line.length = 0;
  move(line.rowOf(0), line.columnOf(0));
  clrtobot();
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  scrollok(stdscr, TRUE);
  set_escdelay(25);  // as meruk waits for the rest of a sequence after Esc

  drawFirstScreen();
  refresh();

  TypedLine line;
  getyx(stdscr, line.startRow, line.startColumn);
  for (;;) {
    const int key = getch();
    if (key == ERR) break;  // the terminal has gone away
    if (key == KEY_BACKSPACE || key == 127 || key == 8) {
      eraseLastCharacter(line);
    } else if (key == escapeCode) {
      eraseLine(line);
    } else if (key >= ' ' && key <= '~') {
      addCharacter(line, key);
    }
    refresh();
  }
  endwin();
  return 0;
}
