// The screen model: the character writer, the fit rule, line ends, scrolling and the editor moves.
#include "console/console_output.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace meruk {
namespace {

const std::string blankRow(screenColumns, ' ');

// The row as shown, trailing blanks dropped.
std::string shown(const ConsoleOutput& screen, int row) {
  std::string text = screen.rowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void expectCursor(const ConsoleOutput& screen, int row, int column, bool wrapPending = false) {
  EXPECT_EQ(screen.cursorRow(), row);
  EXPECT_EQ(screen.cursorColumn(), column);
  EXPECT_EQ(screen.wrapPending(), wrapPending);
}

// Rows 1 to 23 labelled "row 1" to "row 23", the cursor in column 1 of the blank row 24.
void labelWindowRows(ConsoleOutput& screen) {
  for (int row = 1; row < windowRows; ++row) {
    screen.printText("row " + std::to_string(row));
    screen.endLine();
  }
}

TEST(Screen, StartsBlankWithTheCursorHome) {
  const ConsoleOutput screen;
  for (int row = 1; row <= screenRows; ++row) EXPECT_EQ(screen.rowText(row), blankRow) << row;
  expectCursor(screen, 1, 1);
}

TEST(Screen, ClearScreenBlanksEverythingAndDropsAPendingWrap) {
  ConsoleOutput screen;
  for (int row = 1; row < windowRows; ++row) screen.endLine();
  screen.putCharacters(std::string(screenColumns, 'x'));
  ASSERT_TRUE(screen.wrapPending());
  screen.clearScreen();
  for (int row = 1; row <= screenRows; ++row) EXPECT_EQ(screen.rowText(row), blankRow) << row;
  expectCursor(screen, 1, 1);
}

TEST(Screen, CellsKeepTheRawCodes) {
  ConsoleOutput screen;
  screen.putCharacters(std::string("\x01\xe9\x7f", 3) + std::string(1, '\0'));
  EXPECT_EQ(screen.cell(1, 1), 1);
  EXPECT_EQ(screen.cell(1, 2), 0xe9);
  EXPECT_EQ(screen.cell(1, 3), 0x7f);
  EXPECT_EQ(screen.cell(1, 4), 0);
  EXPECT_EQ(screen.cell(1, 5), ' ');
  expectCursor(screen, 1, 5);
}

struct FitCase {
  const char* name;
  int startColumn;
  std::string item;
  bool movedToNextRow;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.item.size() << " characters from column " << c.startColumn;
}

class FitRule : public testing::TestWithParam<FitCase> {};

TEST_P(FitRule, MovesOnlyItemsThatWouldRunPastColumn80) {
  const FitCase& c = GetParam();
  ConsoleOutput screen;
  const std::string filler(static_cast<std::size_t>(c.startColumn - 1), '.');
  screen.putCharacters(filler);
  screen.printText(c.item);

  const std::string shownRows = screen.rowText(1) + screen.rowText(2) + screen.rowText(3);
  const std::string expected =
      c.movedToNextRow ? filler + std::string(screenColumns - filler.size(), ' ') + c.item
                       : filler + c.item;
  EXPECT_EQ(shownRows.substr(0, expected.size()), expected);
  EXPECT_EQ(shownRows.find_first_not_of(' ', expected.size()), std::string::npos);
  const int end = static_cast<int>(expected.size());
  expectCursor(screen, end / screenColumns + 1, end % screenColumns + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Items, FitRule,
    testing::Values(FitCase{"EndsInColumn80", 6, std::string(75, '*'), false},
                    FitCase{"WouldEndInColumn81", 7, std::string(75, '*'), true},
                    FitCase{"NumberFiveAtColumn78", 78, " 5 ", false},
                    FitCase{"NumberThirtyOneAtColumn78", 78, " 31 ", true},
                    FitCase{"FullRowFromColumn1", 1, std::string(80, '#'), false},
                    FitCase{"FullRowFromColumn2", 2, std::string(80, '#'), true},
                    FitCase{"LongerThanARowIsNeverMoved", 5, std::string(81, '#'), false},
                    FitCase{"EmptyAtColumn80", 80, "", false}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(Screen, NumberItemsFollowTheFitRuleWithTheirBlanks) {
  ConsoleOutput screen;
  screen.putCharacters(std::string(77, '.'));
  screen.printNumber(5);
  EXPECT_EQ(screen.rowText(1), std::string(77, '.') + " 5 ");
  screen.putCharacters(std::string(77, '.'));
  screen.printNumber(31);
  EXPECT_EQ(shown(screen, 3), " 31");
  expectCursor(screen, 3, 5);
}

TEST(Screen, EmptyItemsChangeNothing) {
  ConsoleOutput screen;
  screen.printText("");
  screen.putCharacters("");
  expectCursor(screen, 1, 1);

  for (int row = 1; row < windowRows; ++row) screen.endLine();
  screen.putCharacters(std::string(screenColumns, 'x'));
  screen.printText("");
  screen.putCharacters("");
  EXPECT_EQ(shown(screen, 24), std::string(screenColumns, 'x'));
  expectCursor(screen, 24, 1, true);
}

struct LineEndCase {
  const char* name;
  std::string text;  // printed before the line ends
  int lineEnds;
  int nextRow;  // where the next item starts; the rows between stay empty
};

void PrintTo(const LineEndCase& c, std::ostream* os) {
  *os << c.text.size() << " characters, " << c.lineEnds << " line ends";
}

class LineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, StartTheNextItemOnTheRowBelowTheCursor) {
  const LineEndCase& c = GetParam();
  ConsoleOutput screen;
  screen.printText(c.text);
  for (int i = 0; i < c.lineEnds; ++i) screen.endLine();
  screen.printText("b");
  for (int row = 2; row < c.nextRow; ++row) EXPECT_EQ(shown(screen, row), "") << "row " << row;
  EXPECT_EQ(shown(screen, c.nextRow), "b");
}

// A full row leaves the cursor in column 1 of the next row already, so its line end makes an
// empty row.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineEnds,
    testing::Values(LineEndCase{"AfterOneCharacter", "a", 1, 2},
                    LineEndCase{"AfterColumn79", std::string(screenColumns - 1, 'a'), 1, 2},
                    LineEndCase{"AfterAFullRow", std::string(screenColumns, 'a'), 1, 3},
                    LineEndCase{"TwoAfterOneCharacter", "a", 2, 3}),
    [](const testing::TestParamInfo<LineEndCase>& info) { return info.param.name; });

TEST(Screen, LineEndInRow24ScrollsTheWindowAlone) {
  ConsoleOutput screen;
  labelWindowRows(screen);
  screen.printText("row 24");
  screen.endLine();
  for (int row = 1; row <= 23; ++row)
    EXPECT_EQ(shown(screen, row), "row " + std::to_string(row + 1));
  EXPECT_EQ(screen.rowText(24), blankRow);
  EXPECT_EQ(screen.rowText(25), blankRow);
  expectCursor(screen, 24, 1);
}

TEST(Screen, RowFilledToColumn80InRow24ScrollsOnlyWithTheNextCharacter) {
  ConsoleOutput screen;
  labelWindowRows(screen);
  screen.putCharacters(std::string(screenColumns, 'x'));
  EXPECT_EQ(shown(screen, 1), "row 1");
  EXPECT_EQ(shown(screen, 24), std::string(screenColumns, 'x'));
  expectCursor(screen, 24, 1, true);

  screen.putCharacters("y");
  EXPECT_EQ(shown(screen, 1), "row 2");
  EXPECT_EQ(shown(screen, 23), std::string(screenColumns, 'x'));
  EXPECT_EQ(shown(screen, 24), "y");
  EXPECT_EQ(screen.rowText(25), blankRow);
  expectCursor(screen, 24, 2);
}

TEST(Screen, LineEndWithAWrapPendingInRow24LeavesAnEmptyRow) {
  ConsoleOutput screen;
  labelWindowRows(screen);
  screen.putCharacters(std::string(screenColumns, 'x'));
  screen.endLine();
  EXPECT_EQ(shown(screen, 1), "row 3");
  EXPECT_EQ(shown(screen, 22), std::string(screenColumns, 'x'));
  EXPECT_EQ(shown(screen, 23), "");
  EXPECT_EQ(shown(screen, 24), "");
  expectCursor(screen, 24, 1);
}

TEST(Screen, TextRunningOnFromRow24ScrollsAtOnce) {
  ConsoleOutput screen;
  labelWindowRows(screen);
  screen.putCharacters(std::string(screenColumns, 'x') + "yz");
  EXPECT_EQ(shown(screen, 23), std::string(screenColumns, 'x'));
  EXPECT_EQ(shown(screen, 24), "yz");
  expectCursor(screen, 24, 3);

  screen.putCharacters(std::string(2 * screenColumns - 2, 'w'));
  EXPECT_EQ(shown(screen, 24), std::string(screenColumns, 'w'));
  expectCursor(screen, 24, 1, true);
}

TEST(Screen, ItemsAfterAPendingWrapStartTheFreshRowWithoutALineEnd) {
  ConsoleOutput screen;
  labelWindowRows(screen);
  screen.putCharacters(std::string(screenColumns, 'x'));
  screen.printText(std::string(screenColumns, 'y'));
  EXPECT_EQ(shown(screen, 23), std::string(screenColumns, 'x'));
  EXPECT_EQ(shown(screen, 24), std::string(screenColumns, 'y'));
  expectCursor(screen, 24, 1, true);

  screen.printNumber(-0.5f);
  EXPECT_EQ(shown(screen, 23), std::string(screenColumns, 'y'));
  EXPECT_EQ(shown(screen, 24), "-.5");
}

// The report's Julian-only line ends with an empty item and runs straight into its 75-asterisk
// rule: the rule must land on a row of its own just as if a line end stood before it.
TEST(Screen, ClosingRuleAfterAnUnendedLineLooksLikeAfterALineEnd) {
  auto printReportLine = [](ConsoleOutput& screen) {
    screen.printText("is Julian date ");
    screen.printNumber(12);
    screen.printText(",");
    screen.printNumber(1600);
    screen.printText("A.D.");
    screen.printText("");
  };
  const std::string rule(75, '*');
  ConsoleOutput unended;
  printReportLine(unended);
  unended.printText(rule);
  unended.endLine();
  ConsoleOutput ended;
  printReportLine(ended);
  ended.endLine();
  ended.printText(rule);
  ended.endLine();

  EXPECT_EQ(shown(unended, 1), "is Julian date  12 , 1600 A.D.");
  EXPECT_EQ(shown(unended, 2), rule);
  for (int row = 1; row <= screenRows; ++row) EXPECT_EQ(unended.rowText(row), ended.rowText(row));
  expectCursor(unended, 3, 1);
  expectCursor(ended, 3, 1);
}

TEST(ScreenEditing, EraseBackwardWithinARowAndAcrossTheRowBoundary) {
  ConsoleOutput screen;
  screen.putCharacters(std::string(screenColumns, 'a') + "b");
  expectCursor(screen, 2, 2);
  screen.eraseBackward();
  expectCursor(screen, 2, 1);
  EXPECT_EQ(shown(screen, 2), "");
  screen.eraseBackward();
  expectCursor(screen, 1, 80);
  EXPECT_EQ(shown(screen, 1), std::string(screenColumns - 1, 'a'));
}

TEST(ScreenEditing, EraseBackwardNeverLeavesTheScreen) {
  ConsoleOutput screen;
  screen.putCharacters("a");
  screen.eraseBackward();
  screen.eraseBackward();
  expectCursor(screen, 1, 1);
  EXPECT_EQ(shown(screen, 1), "");
}

TEST(ScreenEditing, EraseBackwardLeavesTheCursorOnTheBlank) {
  ConsoleOutput screen;
  screen.putCharacters("abc");
  screen.eraseBackward();
  EXPECT_EQ(shown(screen, 1), "ab");
  expectCursor(screen, 1, 3);
  screen.putCharacters("x");
  EXPECT_EQ(shown(screen, 1), "abx");
}

TEST(ScreenEditing, EraseBackwardWithAPendingWrapScrollsFirst) {
  ConsoleOutput screen;
  labelWindowRows(screen);
  screen.putCharacters(std::string(screenColumns, 'x'));
  screen.eraseBackward();
  EXPECT_EQ(shown(screen, 1), "row 2");
  EXPECT_EQ(shown(screen, 23), std::string(screenColumns - 1, 'x'));
  EXPECT_EQ(screen.rowText(24), blankRow);
  expectCursor(screen, 23, 80);

  screen.putCharacters("y");  // back into column 80, and the cursor on to the row below
  EXPECT_EQ(shown(screen, 23), std::string(screenColumns - 1, 'x') + "y");
  expectCursor(screen, 24, 1);
}

}  // namespace
}  // namespace meruk
