// Where the screen model is shown: the terminal, or nothing at all in the tests.
#pragma once

namespace meruk {

class ConsoleOutput;

class Display {
 public:
  virtual ~Display() = default;
  // Shows the model as it stands; the terminal cursor is shown at the output cursor when
  // `showCursor` is set and hidden otherwise.
  virtual void present(const ConsoleOutput& screen, bool showCursor) = 0;
};

}  // namespace meruk
