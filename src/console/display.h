// Where the screen model is shown: the terminal, or nothing at all in the tests.
//
// The line editor calls present before it waits for each key (cursor shown) and once after the
// line (cursor hidden); a display copies the model out and never changes it. It may draw it later
// (the terminal draws once no key waits): a model changed again before that is never seen.
//
//   class Recorder final : public Display {
//     void present(const ConsoleOutput& screen, bool showCursor) override { rows.push_back(...); }
//   };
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
