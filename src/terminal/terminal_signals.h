// What signals do while the program holds the terminal: the only code that runs in a handler.
//
// holdTerminal() comes first: it puts the handlers in place, then saves the terminal's modes and
// switches to the program's. From then on:
// - a signal whose default action ends the process gives the terminal back at once, from inside
//   the handler (the saved modes with TCSANOW, then the restore bytes last prepared by the
//   drawing, written without blocking and given up after a quarter of a second), resets its
//   handler and is raised again: the process ends by that signal, as the parent should see;
// - SIGTSTP gives the terminal back the same way and stops the process; once it goes on, and on
//   any SIGCONT, the event loop is woken (continued);
// - SIGWINCH only wakes the event loop (resized).
// A signal that was ignored when the program started stays ignored. While a handler runs every
// other signal waits, so that a second signal cannot cut the restore short.
//
//   if (!holdTerminal(rawModes)) ...;            // before anything changes the modes
//   setRestoreBytes("\x18\x1b[25;1H\x1b[?25h");  // after every frame
//   poll({terminal, wakeDescriptor()}); SignalEvents events = takeSignalEvents();
//   giveTerminalBack();                          // the same restore, at the end
#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

namespace meruk {

// Installs the handlers, saves the modes of the terminal on standard input and sets the modes
// that `programModes` makes of them (TCSANOW, so that type-ahead stays). False, with nothing
// changed, when the modes could not be read or set as asked.
bool holdTerminal(termios (*programModes)(const termios&));

// The modes as they were before holdTerminal, when it succeeded.
const termios* savedModes();

// Sets the program's modes again (after a stop). False when the terminal refused them.
bool takeTerminalAgain(const termios& programModes);

// Bytes sent to the terminal when it is given back, before the process ends or stops (at most
// maxRestoreBytes; longer ones are cut). Safe against a signal arriving meanwhile.
inline constexpr std::size_t maxRestoreBytes = 200;
void setRestoreBytes(std::string_view bytes);

// The saved modes and the restore bytes, as a handler does it, with every signal waiting
// meanwhile; false when the terminal was not held. Async-signal-safe.
bool giveTerminalBack();

// Readable whenever takeSignalEvents() may have something; -1 before holdTerminal.
int wakeDescriptor();

struct SignalEvents {
  bool resized = false;
  bool continued = false;
};
// Empties the wake descriptor, then reports and clears what has come since the last call.
SignalEvents takeSignalEvents();

}  // namespace meruk
