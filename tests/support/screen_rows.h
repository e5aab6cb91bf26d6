// Row-by-row views of the screen model for assertions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console_output.h"

namespace meruk::test {

// A row as it should stand on the screen: the text padded with blanks to 80 columns.
inline std::string padded(std::string_view text) {
  std::string row(text);
  row.resize(screenColumns, ' ');
  return row;
}

// Rows 1 to 24 as a session transcript leaves them: its last 24 lines, the cursor row last;
// a transcript shorter than the window leaves blank rows below it.
inline std::vector<std::string> windowAfter(const std::vector<std::string>& transcript) {
  std::vector<std::string> rows;
  const std::size_t first = transcript.size() > windowRows ? transcript.size() - windowRows : 0;
  for (std::size_t i = first; i < transcript.size(); ++i) rows.push_back(padded(transcript[i]));
  rows.resize(windowRows, padded(""));
  return rows;
}

inline std::vector<std::string> windowRowsOf(const ConsoleOutput& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= windowRows; ++row) rows.push_back(screen.rowText(row));
  return rows;
}

}  // namespace meruk::test
