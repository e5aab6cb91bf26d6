#include "terminal/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>  // defines macros such as `lines` and `columns`: avoid those names
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "terminal/cp437.h"
#include "terminal/key_decoding.h"

namespace meruk {
namespace {

constexpr int escapeDelayMilliseconds = 25;
constexpr std::string_view tooSmallNotice =
    "Please make this window at least 80 columns wide and 25 rows high.";

// ---- Signals --------------------------------------------------------------------------------

constexpr std::array terminatingSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void noteSignal(int signalNumber) {
  if (caughtSignal == 0) caughtSignal = signalNumber;
}

std::array<struct sigaction, terminatingSignals.size()> previousActions{};

// Installed before the terminal library starts, which then leaves these signals alone.
void catchTerminatingSignals() {
  for (std::size_t i = 0; i < terminatingSignals.size(); ++i) {
    sigaction(terminatingSignals[i], nullptr, &previousActions[i]);
    if (previousActions[i].sa_handler == SIG_IGN) continue;  // under nohup, or in the background
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait for a key ends when the signal comes
    sigaction(terminatingSignals[i], &action, nullptr);
  }
}

void releaseTerminatingSignals() {
  for (std::size_t i = 0; i < terminatingSignals.size(); ++i) {
    sigaction(terminatingSignals[i], &previousActions[i], nullptr);
  }
}

sigset_t terminatingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : terminatingSignals) sigaddset(&set, signalNumber);
  return set;
}

enum class WaitResult { inputReady, interrupted, inputGone };

// Blocks until standard input has something to read or a signal comes. The terminating signals
// are blocked between the look at the flag and the wait, so that none can slip in between.
WaitResult waitForInput() {
  sigset_t blocked = terminatingSignalSet();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &blocked, &previous);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = caughtSignal != 0 ? -1 : ppoll(&input, 1, nullptr, &previous);
  int waitError = caughtSignal != 0 ? EINTR : errno;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (ready < 0) return waitError == EINTR ? WaitResult::interrupted : WaitResult::inputGone;
  if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return WaitResult::inputGone;
  return WaitResult::inputReady;
}

// ---- Output ---------------------------------------------------------------------------------

std::array<cchar_t, 256> cellPictures{};

bool localeIsUtf8() {
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// Under another character set the library cannot show the pictures (it sends blanks): "?".
void prepareCellPictures(bool utf8) {
  for (unsigned code = 0; code < cellPictures.size(); ++code) {
    char32_t picture = cp437Picture(static_cast<unsigned char>(code));
    if (!utf8 && picture > U'~') picture = U'?';
    const wchar_t text[] = {static_cast<wchar_t>(picture), L'\0'};
    setcchar(&cellPictures[code], text, A_NORMAL, 0, nullptr);
  }
}

bool isString(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// The library switches to the alternate screen while starting, and switching back at the end
// would take the final screen away. So, once the start is on the terminal, go back to the normal
// screen and empty both switching strings: the library then draws on the normal screen, which
// stays after the end (also after a suspend and resume).
void stayOnNormalScreen() {
  doupdate();  // sends what the library queued while starting, the switch among it
  if (char* leave = tigetstr("rmcup"); isString(leave)) {
    putp(leave);  // putp writes through stdio, behind what doupdate has sent
    std::fflush(stdout);
  }
  for (const char* name : {"smcup", "rmcup"}) {
    if (char* capability = tigetstr(name); isString(capability)) capability[0] = '\0';
  }
  clearok(curscr, TRUE);  // the normal screen still shows what stood there before the program
}

std::string pendingOutput;

int collectOutput(int byte) {
  pendingOutput.push_back(static_cast<char>(byte));
  return byte;
}

// Once the library has ended it has left the cursor in the bottom row; put it where the output
// cursor stands (row and column counted from 0).
void moveCursorAfterEnd(int row, int column) {
  const char* cursorAddress = tigetstr("cup");
  if (!isString(cursorAddress)) return;
  pendingOutput.clear();
  tputs(tiparm(cursorAddress, row, column), 1, collectOutput);
  for (std::string_view rest = pendingOutput; !rest.empty();) {
    ssize_t written = write(STDOUT_FILENO, rest.data(), rest.size());
    if (written <= 0 && errno != EINTR) break;
    if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

// ---- Giving the terminal back -------------------------------------------------------------

termios savedModes{};
bool modesSaved = false;
std::terminate_handler previousTerminateHandler = nullptr;

// The library's screen while it runs, and where its cursor is to stay after the end.
::screen* activeScreen = nullptr;
std::pair<int, int> finalCursor{0, 0};

// Ends the library's screen: the screen stays as drawn, the cursor is shown where the output
// ended, the modes are those from before the program.
void endScreen() {
  if (activeScreen == nullptr) return;
  endwin();
  moveCursorAfterEnd(finalCursor.first, finalCursor.second);
  delscreen(activeScreen);
  activeScreen = nullptr;
}

// For exit() and uncaught exceptions: whatever state the program is in, give the terminal back.
void restoreEverything() {
  endScreen();
  restoreTerminalModes();
}

void restoreThenTerminate() {
  restoreEverything();
  if (previousTerminateHandler != nullptr) previousTerminateHandler();
  std::abort();
}

void restoreAtEveryEnd() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit(restoreEverything);
  previousTerminateHandler = std::set_terminate(restoreThenTerminate);
}

// ---- Input ----------------------------------------------------------------------------------

// Before keypad mode is on (keys typed while the program starts) the cursor keys come in their
// ESC [ form, while the terminal description lists the ESC O form of keypad mode; know both.
void defineBothCursorKeyForms() {
  struct Sequence {
    const char* text;
    int key;
  };
  static constexpr std::array sequences = {
      Sequence{"\033[A", KEY_UP},   Sequence{"\033[B", KEY_DOWN}, Sequence{"\033[C", KEY_RIGHT},
      Sequence{"\033[D", KEY_LEFT}, Sequence{"\033[H", KEY_HOME}, Sequence{"\033[F", KEY_END},
      Sequence{"\033OA", KEY_UP},   Sequence{"\033OB", KEY_DOWN}, Sequence{"\033OC", KEY_RIGHT},
      Sequence{"\033OD", KEY_LEFT}, Sequence{"\033OH", KEY_HOME}, Sequence{"\033OF", KEY_END},
  };
  for (const Sequence& sequence : sequences) {
    if (key_defined(sequence.text) == 0) define_key(sequence.text, sequence.key);
  }
}

constexpr bool isParameterOrIntermediate(unsigned c) {
  return c >= 0x20 && c <= 0x3F;
}
constexpr bool isFinalByte(unsigned c) {
  return c >= 0x40 && c <= 0x7E;
}

}  // namespace

// ---- Free functions -------------------------------------------------------------------------

bool switchInputToRaw() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return false;
  savedModes = modes;
  modesSaved = true;
  restoreAtEveryEnd();
  termios raw = modes;
  cfmakeraw(&raw);
  raw.c_oflag = modes.c_oflag;  // the terminal library expects the output processing unchanged
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;  // TCSANOW: what was typed stays
}

void restoreTerminalModes() {
  if (modesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void raiseAgain(int signalNumber) {
  std::signal(signalNumber, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signalNumber);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  std::raise(signalNumber);
}

// ---- Terminal -------------------------------------------------------------------------------

Terminal::Terminal() {
  std::setlocale(LC_CTYPE, "");
  utf8_ = localeIsUtf8();
  catchTerminatingSignals();
  restoreAtEveryEnd();
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr || !isString(tigetstr("cup"))) {
    if (screen_ != nullptr) {
      endwin();
      delscreen(screen_);
    }
    releaseTerminatingSignals();
    throw TerminalUnavailable(
        "cannot drive this terminal: TERM is unset, unknown, or without cursor addressing");
  }
  activeScreen = screen_;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  typeahead(-1);  // a refresh always completes, whatever has been typed ahead
  set_escdelay(escapeDelayMilliseconds);
  wtimeout(stdscr, 0);  // reads never block: waiting is waitForInput's
  curs_set(0);
  stayOnNormalScreen();
  defineBothCursorKeyForms();
  prepareCellPictures(utf8_);
  inputClosed_ = isatty(STDIN_FILENO) == 0;
  redraw();
}

Terminal::~Terminal() {
  if (finished_) return;
  cursorShown_ = true;
  finalScreen_ = true;
  redraw();
  shutDown();
}

void Terminal::present(const ConsoleOutput& screen, bool showCursor) {
  if (finished_) return;
  shown_ = screen;
  cursorShown_ = showCursor;
  redraw();
}

void Terminal::finish(const ConsoleOutput& screen) {
  if (finished_) return;
  finalScreen_ = true;
  present(screen, true);
  shutDown();
}

int Terminal::endingSignal() const {
  return caughtSignal;
}

void Terminal::redraw() {
  werase(stdscr);
  bool tooSmall = LINES < screenRows || COLS < screenColumns;
  if (tooSmall && !finalScreen_) {
    drawNotice();
  } else {
    drawModel();  // the final screen, even in a small window, shows what fits
  }
  finalCursor = terminalCursor();
  bool showCursor = cursorShown_ && !(tooSmall && !finalScreen_);
  if (!showCursor && terminalCursorVisible_) curs_set(0);
  wrefresh(stdscr);
  if (showCursor && !terminalCursorVisible_) curs_set(1);
  terminalCursorVisible_ = showCursor;
}

// The library has taken the new size; what the terminal shows after a resize is not known.
void Terminal::redrawAfterResize() {
  clearok(curscr, TRUE);
  redraw();
}

void Terminal::drawModel() {
  int visibleRows = std::min(screenRows, LINES);
  int visibleColumns = std::min(screenColumns, COLS);
  std::array<cchar_t, screenColumns> line{};
  for (int row = 0; row < visibleRows; ++row) {
    for (int column = 0; column < visibleColumns; ++column) {
      line[static_cast<std::size_t>(column)] = cellPictures[shown_.cell(row + 1, column + 1)];
    }
    mvwadd_wchnstr(stdscr, row, 0, line.data(), visibleColumns);
  }
  placeCursor();
}

void Terminal::drawNotice() {
  mvwaddnstr(stdscr, 0, 0, tooSmallNotice.data(), static_cast<int>(tooSmallNotice.size()));
  wmove(stdscr, 0, 0);
}

void Terminal::placeCursor() {
  auto [row, column] = terminalCursor();
  wmove(stdscr, row, column);
}

// The output cursor, counted from 0 and kept inside the window. While a wrap is pending the fresh
// row does not exist yet: the cursor stays on the cell just filled.
std::pair<int, int> Terminal::terminalCursor() const {
  int row = shown_.cursorRow();
  int column = shown_.wrapPending() ? screenColumns : shown_.cursorColumn();
  return {std::min(row, LINES) - 1, std::min(column, COLS) - 1};
}

Key Terminal::nextKey() {
  bool inputWasReady = false;
  while (!inputClosed_ && caughtSignal == 0) {
    wint_t typed = 0;
    int result = wget_wch(stdscr, &typed);
    if (result == OK) return typedKey(typed);
    if (result == KEY_CODE_YES && typed == KEY_RESIZE) {
      redrawAfterResize();
      continue;
    }
    if (result == KEY_CODE_YES) return decodeCursesKey(static_cast<int>(typed));
    // Nothing to read: after a hang-up every read fails at once, so never simply try again.
    if (inputWasReady && isatty(STDIN_FILENO) == 0) break;
    WaitResult wait = waitForInput();
    if (wait == WaitResult::inputGone) break;
    inputWasReady = wait == WaitResult::inputReady;
  }
  inputClosed_ = true;
  return Key::inputClosed();
}

Key Terminal::typedKey(unsigned typed) {
  if (typed == escapeCode) return escapeOrSequence();
  return decodeTypedCharacter(static_cast<char32_t>(typed), utf8_);
}

// The library has waited the escape delay for a known sequence. What came with the Esc in the
// same moment makes one key without a character code: Alt with a key, or a sequence that the
// terminal description does not list. An Esc alone is Esc.
Key Terminal::escapeOrSequence() {
  wint_t next = 0;
  int result = wget_wch(stdscr, &next);
  if (result == ERR) return Key::character(escapeCode);
  if (result == KEY_CODE_YES && next == KEY_RESIZE) {
    redrawAfterResize();
    return Key::character(escapeCode);
  }
  if (result == OK && (next == '[' || next == 'O')) skipRestOfSequence(next);
  return Key::noCharacter();
}

// Reads the rest of an ESC [ or ESC O sequence up to its final byte; anything else goes back.
void Terminal::skipRestOfSequence(unsigned introducer) {
  wtimeout(stdscr, escapeDelayMilliseconds);
  for (;;) {
    wint_t next = 0;
    int result = wget_wch(stdscr, &next);
    if (result == ERR) break;
    if (result == KEY_CODE_YES) {
      ungetch(static_cast<int>(next));
      break;
    }
    if (isFinalByte(next)) break;
    if (introducer == 'O' || !isParameterOrIntermediate(next)) {
      unget_wch(static_cast<wchar_t>(next));
      break;
    }
  }
  wtimeout(stdscr, 0);
}

void Terminal::shutDown() {
  finished_ = true;
  endScreen();
  screen_ = nullptr;
  restoreTerminalModes();
}

}  // namespace meruk
