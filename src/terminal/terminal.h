// The terminal: the one place of the program that talks to it.
//
// switchInputToRaw() comes first in main, before anything else, so that keys typed while the
// program starts reach it as typed: no echo, no line editing, Ctrl-C as code 3. Then one Terminal
// shows the screen model (80 by 25 cells at the top left) and reads the keys. finish() leaves the
// final screen on the terminal with its cursor shown below the last output, and gives the terminal
// back as it was before the program started. The destructor, exit() and an uncaught exception
// restore it too.
//
//   int main() {
//     meruk::switchInputToRaw();
//     meruk::Terminal terminal;
//     meruk::ConsoleOutput screen;
//     ...  // terminal.present(screen, true); terminal.nextKey(); ...
//     terminal.finish(screen);
//     const int signal = terminal.endingSignal();
//     if (signal == SIGTERM || signal == SIGINT || signal == SIGQUIT)
//       meruk::raiseAgain(signal);  // ends the program as that signal does
//     return terminal.inputClosed() ? 1 : 0;
//   }
#pragma once

#include <stdexcept>
#include <utility>

#include "console/console_output.h"
#include "console/display.h"
#include "console/key.h"

struct screen;  // the terminal library's SCREEN

namespace meruk {

// Saves the modes of the terminal on standard input and switches its input to raw, keeping the
// output processing as it is. Type-ahead is kept. Returns false when standard input is not a
// terminal (nothing is changed then).
bool switchInputToRaw();

// Puts back the modes that switchInputToRaw() saved; does nothing when none were saved.
void restoreTerminalModes();

// Raised by the Terminal constructor when the terminal cannot be driven: TERM unset or unknown,
// or a terminal without cursor addressing.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Ends the program with the default action of `signalNumber` (SIGTERM, SIGINT, SIGQUIT), as if the
// program had never caught it; call it after finish(). Returns only when that action does not
// end the program.
void raiseAgain(int signalNumber);

class Terminal final : public Display, public KeySource {
 public:
  // Takes over the terminal on standard input and output. SIGTERM, SIGINT, SIGHUP and SIGQUIT
  // from then on close the input (see nextKey) instead of ending the program; a signal that was
  // ignored when the program started stays ignored.
  Terminal();
  ~Terminal() override;  // finish() with the model last presented, unless already done

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Sends the cells that differ from what the terminal shows. On a terminal smaller than 80 by 25
  // a short notice asks for a larger window instead, and the model comes back as soon as the
  // window is large enough.
  void present(const ConsoleOutput& screen, bool showCursor) override;

  // Waits, without using the processor, for the next key: Enter and Ctrl-M give 13, Ctrl-J 10,
  // Backspace and Ctrl-H 8, Esc alone 27, Left arrow leftArrow, any other key that sends a
  // sequence (Alt with a key included) noCharacter, a typed character its code page 437 code.
  // Gives inputClosed once the terminal has gone away or one of the signals above has come, and
  // from then on always.
  Key nextKey() override;

  // Shows `screen` as the final screen with the cursor at its output cursor, then gives the
  // terminal back: the screen stays, the cursor is shown, the saved modes are restored.
  // Further calls do nothing.
  void finish(const ConsoleOutput& screen);

  bool inputClosed() const { return inputClosed_; }
  // The signal that closed the input (SIGTERM, SIGINT, SIGHUP, SIGQUIT), or 0.
  int endingSignal() const;

 private:
  void redraw();
  void redrawAfterResize();
  void drawModel();
  void drawNotice();
  void placeCursor();
  std::pair<int, int> terminalCursor() const;
  Key typedKey(unsigned typed);
  Key escapeOrSequence();
  void skipRestOfSequence(unsigned introducer);
  void shutDown();

  ::screen* screen_ = nullptr;
  ConsoleOutput shown_;
  bool cursorShown_ = false;
  bool terminalCursorVisible_ = false;
  bool finalScreen_ = false;
  bool utf8_ = false;
  bool inputClosed_ = false;
  bool finished_ = false;
};

}  // namespace meruk
