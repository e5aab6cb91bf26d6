#include "terminal/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>  // defines macros such as `lines` and `columns`: avoid those names
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/cp437.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_signals.h"

namespace meruk {
namespace {

using Clock = std::chrono::steady_clock;

// A lone Esc is Esc once this much time has passed without a further byte; the rest of a
// character split between reads may take longer (it only ever waits when nothing else comes).
constexpr auto escapeDelay = std::chrono::milliseconds(25);
constexpr auto splitCharacterDelay = std::chrono::milliseconds(500);
constexpr std::size_t readChunk = 4096;
constexpr std::size_t mostBytesPerWakeUp = 256 * 1024;

constexpr std::string_view tooSmallNotice =
    "Please make this window at least 80 columns wide and 25 rows high.";

bool localeIsUtf8() {
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

bool isString(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// A capability as bytes to send, its padding ($<...>) left out; empty when the terminal has none.
std::string capabilityText(const char* text) {
  std::string result;
  if (!isString(text)) return result;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t padding = rest.find("$<");
    const std::size_t paddingEnd = rest.find('>', padding);
    if (padding == std::string_view::npos || paddingEnd == std::string_view::npos) {
      result.append(rest);
      break;
    }
    result.append(rest.substr(0, padding));
    rest.remove_prefix(paddingEnd + 1);
  }
  return result;
}

std::string capability(const char* name) {
  return capabilityText(tigetstr(name));
}

std::string withParameters(const char* name, int first, int second) {
  const char* text = tigetstr(name);
  return isString(text) ? capabilityText(tiparm(text, first, second)) : std::string();
}

termios rawInput(const termios& modes) {
  termios raw = modes;
  cfmakeraw(&raw);
  raw.c_oflag = modes.c_oflag;  // the terminal library expects the output processing unchanged
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// For exit() and uncaught exceptions: whatever state the program is in, give the terminal back.
void restoreAtExit() {
  giveTerminalBack();
}

std::terminate_handler& previousTerminateHandler() {
  static std::terminate_handler previous = nullptr;
  return previous;
}

void restoreThenTerminate() {
  giveTerminalBack();
  if (previousTerminateHandler() != nullptr) previousTerminateHandler()();
  std::abort();
}

void restoreAtEveryEnd() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit(restoreAtExit);
  previousTerminateHandler() = std::set_terminate(restoreThenTerminate);
}

struct WindowSize {
  int rows = 0;   // 0 when the terminal does not say
  int width = 0;  // columns
};

WindowSize currentWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_row, size.ws_col};
}

// What the library is told of the window: never more than the 80 by 25 cells it draws, never
// less than one.
std::pair<int, int> libraryWindow(WindowSize window) {
  return {std::clamp(window.rows, 1, screenRows), std::clamp(window.width, 1, screenColumns)};
}

// The library takes its size from LINES and COLUMNS when they are set: set them, for the start
// only, to what it is to be told.
::screen* startLibraryAtMost80By25(WindowSize window) {
  struct Variable {
    const char* name;
    std::optional<std::string> value;
  };
  std::array<Variable, 2> variables = {Variable{"LINES", {}}, Variable{"COLUMNS", {}}};
  const auto [rows, width] = libraryWindow(window);
  for (Variable& variable : variables) {
    if (const char* value = std::getenv(variable.name)) variable.value = value;
  }
  setenv("LINES", std::to_string(rows).c_str(), 1);
  setenv("COLUMNS", std::to_string(width).c_str(), 1);
  use_env(TRUE);
  ::screen* started = newterm(nullptr, stdout, stdin);
  for (const Variable& variable : variables) {
    if (variable.value) {
      setenv(variable.name, variable.value->c_str(), 1);
    } else {
      unsetenv(variable.name);
    }
  }
  return started;
}

}  // namespace

// ---- The backend's state --------------------------------------------------------------------

struct Terminal::State {
  ::screen* screen = nullptr;
  termios programModes{};  // taken again after a stop
  bool utf8 = false;
  std::array<cchar_t, 256> cellPictures{};

  // The window as the terminal reports it. The library is told at most 80 by 25 of it, so that
  // it never keeps more cells than it draws; the real size decides the notice and where the
  // cursor goes at the end.
  WindowSize window;
  bool onAlternateScreen = false;
  struct Capabilities {
    std::string leaveAlternateScreen, showCursor;
  } capabilities;

  // What is shown.
  ConsoleOutput shown;
  bool cursorShown = false;
  bool cursorVisible = false;  // what the terminal shows now
  bool finalScreen = false;
  bool finished = false;

  // What has been typed: bytes not yet decoded, and the keys that wait for nextKey.
  std::vector<unsigned char> pendingBytes;
  std::optional<Clock::time_point> incompleteSince;
  Decoded::Awaiting awaiting = Decoded::Awaiting::nothing;
  std::deque<Key> keys;
  bool inputGone = false;  // no byte will come any more
  bool inputClosed = false;
  bool breakKey = false;

  bool tooSmall() const { return window.rows < screenRows || window.width < screenColumns; }
  bool showsNotice() const { return tooSmall() && !finalScreen; }

  void start();
  void takeWindowSize();
  void stayOnNormalScreen();
  void prepareCellPictures();

  void drawFrame();
  void redrawWhole();
  void drawModel();
  void drawNotice();
  std::pair<int, int> modelCursor() const;
  int freshRow() const;
  void prepareRestoreBytes();

  void waitForInput();
  std::optional<int> millisecondsToDeadline() const;
  void answerSignals();
  void readAvailableBytes();
  void decodePendingBytes();
  void closeInput();

  void shutDown();
};

// ---- Starting -------------------------------------------------------------------------------

void Terminal::State::start() {
  std::setlocale(LC_CTYPE, "");
  utf8 = localeIsUtf8();
  window = currentWindowSize();
  screen = startLibraryAtMost80By25(window);
  if (screen == nullptr || !isString(tigetstr("cup"))) {
    if (screen != nullptr) {
      endwin();
      delscreen(screen);
      screen = nullptr;
    }
    throw TerminalUnavailable(
        "cannot drive this terminal: TERM is unset, unknown, or without cursor addressing");
  }
  capabilities = {capability("rmcup"), capability("cnorm")};
  onAlternateScreen = !capabilities.leaveAlternateScreen.empty();
  raw();
  noecho();
  nonl();
  scrollok(stdscr, FALSE);
  typeahead(-1);  // a refresh always completes, whatever has been typed ahead
  curs_set(0);
  stayOnNormalScreen();
  tcgetattr(STDIN_FILENO, &programModes);
  prepareCellPictures();
  inputClosed = isatty(STDIN_FILENO) == 0;
}

// The library keeps its own scrolling region for the size it was told; after a resize the
// terminal's is still the old one until it is set again.
void Terminal::State::takeWindowSize() {
  window = currentWindowSize();
  const auto [rows, width] = libraryWindow(window);
  if (rows == LINES && width == COLS) return;
  resizeterm(rows, width);
  if (const std::string region = withParameters("csr", 0, rows - 1); !region.empty()) {
    putp(region.c_str());
    std::fflush(stdout);
  }
}

// The library switches to the alternate screen while starting, and switching back at the end
// would take the final screen away. So, once the start is on the terminal, go back to the normal
// screen and empty both switching strings: the library then draws on the normal screen, which
// stays after the end (also after a suspend and resume).
void Terminal::State::stayOnNormalScreen() {
  prepareRestoreBytes();
  doupdate();  // sends what the library queued while starting, the switch among it
  if (onAlternateScreen) {
    putp(tigetstr("rmcup"));  // putp writes through stdio, behind what doupdate has sent
    std::fflush(stdout);
    onAlternateScreen = false;
  }
  for (const char* name : {"smcup", "rmcup"}) {
    if (char* text = tigetstr(name); isString(text)) text[0] = '\0';
  }
  clearok(curscr, TRUE);  // the normal screen still shows what stood there before the program
}

// Under another character set the library cannot show the pictures (it sends blanks): "?".
void Terminal::State::prepareCellPictures() {
  for (unsigned code = 0; code < cellPictures.size(); ++code) {
    char32_t picture = cp437Picture(static_cast<unsigned char>(code));
    if (!utf8 && picture > U'~') picture = U'?';
    const wchar_t text[] = {static_cast<wchar_t>(picture), L'\0'};
    setcchar(&cellPictures[code], text, A_NORMAL, 0, nullptr);
  }
}

// ---- Drawing: every frame is made here ------------------------------------------------------

void Terminal::State::drawFrame() {
  werase(stdscr);
  if (showsNotice()) {
    drawNotice();
  } else {
    drawModel();  // the final screen, even in a small window, shows what fits
  }
  prepareRestoreBytes();
  const bool showCursor = cursorShown && !showsNotice();
  if (!showCursor && cursorVisible) curs_set(0);
  wrefresh(stdscr);
  if (showCursor && !cursorVisible) curs_set(1);
  cursorVisible = showCursor;
}

// What the terminal shows is not known (a resize, a stop): clear it and draw everything.
void Terminal::State::redrawWhole() {
  clearok(curscr, TRUE);
  drawFrame();
}

void Terminal::State::drawModel() {
  const int visibleRows = std::min(screenRows, LINES);
  const int visibleColumns = std::min(screenColumns, COLS);
  std::array<cchar_t, screenColumns> line{};
  for (int row = 0; row < visibleRows; ++row) {
    for (int column = 0; column < visibleColumns; ++column) {
      line[static_cast<std::size_t>(column)] = cellPictures[shown.cell(row + 1, column + 1)];
    }
    mvwadd_wchnstr(stdscr, row, 0, line.data(), visibleColumns);
  }
  auto [row, column] = modelCursor();
  wmove(stdscr, row, column);
}

void Terminal::State::drawNotice() {
  mvwaddnstr(stdscr, 0, 0, tooSmallNotice.data(), static_cast<int>(tooSmallNotice.size()));
  wmove(stdscr, 0, 0);
}

// The output cursor, counted from 0 and kept inside the window. While a wrap is pending the fresh
// row does not exist yet: the cursor stays on the cell just filled.
std::pair<int, int> Terminal::State::modelCursor() const {
  const int row = shown.cursorRow();
  const int column = shown.wrapPending() ? screenColumns : shown.cursorColumn();
  return {std::min(row, LINES) - 1, std::min(column, COLS) - 1};
}

// The first row (from 0) below everything shown: the cursor's own row when nothing stands on it
// yet, else the one below it. Row 25 of the model is never written, so there always is one.
int Terminal::State::freshRow() const {
  if (showsNotice()) {
    const int width = std::clamp(window.width, 1, screenColumns);
    return (static_cast<int>(tooSmallNotice.size()) + width - 1) / width;
  }
  const bool atRowStart = shown.cursorColumn() == 1 && !shown.wrapPending();
  return atRowStart ? shown.cursorRow() - 1 : shown.cursorRow();
}

// What giving the terminal back sends after this frame: CAN first, which ends any sequence that a
// signal cut short; the normal screen; the whole window as the scrolling region; the cursor at
// column 1 of the fresh row (on a window too short for it, a new line at the bottom); the
// cursor shown.
void Terminal::State::prepareRestoreBytes() {
  std::string bytes = "\x18";
  if (onAlternateScreen) bytes += capabilities.leaveAlternateScreen;
  const int rows = std::max(window.rows, 1);
  bytes += withParameters("csr", 0, rows - 1);
  const int row = freshRow();
  if (row < rows) {
    bytes += withParameters("cup", row, 0);
  } else {
    bytes += withParameters("cup", rows - 1, 0);
    bytes += "\r\n";
  }
  bytes += capabilities.showCursor;
  setRestoreBytes(bytes);
}

// ---- Reading keys: the event loop -----------------------------------------------------------

// One wake-up: a signal, bytes from the terminal, or the deadline of an unfinished sequence.
void Terminal::State::waitForInput() {
  std::array<pollfd, 2> waitFor = {pollfd{STDIN_FILENO, POLLIN, 0},
                                   pollfd{wakeDescriptor(), POLLIN, 0}};
  const std::optional<int> timeout = millisecondsToDeadline();
  const int ready = poll(waitFor.data(), waitFor.size(), timeout.value_or(-1));
  if (ready < 0 && errno != EINTR && errno != EAGAIN) inputGone = true;
  answerSignals();
  if ((waitFor[0].revents & POLLIN) != 0) {
    readAvailableBytes();
  } else if ((waitFor[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    inputGone = true;  // after a hang-up every read fails at once: never simply try again
  }
  decodePendingBytes();
}

std::optional<int> Terminal::State::millisecondsToDeadline() const {
  if (!incompleteSince) return std::nullopt;
  const auto delay = awaiting == Decoded::Awaiting::character ? splitCharacterDelay : escapeDelay;
  const auto left = *incompleteSince + delay - Clock::now();
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<int>(std::max<decltype(milliseconds)>(milliseconds, 0));
}

void Terminal::State::answerSignals() {
  const SignalEvents events = takeSignalEvents();
  if (events.continued) {
    if (!takeTerminalAgain(programModes)) {
      inputGone = true;
      return;
    }
    curs_set(1);  // giving the terminal back has shown the cursor; the library must know
    cursorVisible = true;
  }
  if (events.resized || events.continued) {
    takeWindowSize();
    redrawWhole();
  }
}

// Everything that has come, in one go; a reader of a long paste stops now and then to answer.
void Terminal::State::readAvailableBytes() {
  std::array<unsigned char, readChunk> chunk{};
  for (std::size_t total = 0; total < mostBytesPerWakeUp;) {
    const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
      inputGone = true;
      return;
    }
    if (count < 0) return;
    pendingBytes.insert(pendingBytes.end(), chunk.begin(), chunk.begin() + count);
    total += static_cast<std::size_t>(count);
    pollfd more{STDIN_FILENO, POLLIN, 0};
    if (poll(&more, 1, 0) <= 0 || (more.revents & POLLIN) == 0) return;
  }
}

void Terminal::State::decodePendingBytes() {
  const bool pastDeadline = millisecondsToDeadline() == 0;
  const DecodeOptions options{.utf8Locale = utf8, .noMoreBytes = inputGone || pastDeadline};
  std::size_t taken = 0;
  while (taken < pendingBytes.size() && !breakKey) {
    const Decoded decoded = classify(std::span(pendingBytes).subspan(taken), options);
    if (decoded.kind == Decoded::Kind::needMore) {
      awaiting = decoded.awaiting;
      break;
    }
    taken += decoded.used;
    if (decoded.kind != Decoded::Kind::key) continue;
    if (decoded.key == Key::character(breakCode)) {
      breakKey = true;  // the keys before it still come; nothing after it
      inputGone = true;
    } else {
      keys.push_back(decoded.key);
    }
  }
  if (breakKey) pendingBytes.clear();
  pendingBytes.erase(
      pendingBytes.begin(),
      pendingBytes.begin() + static_cast<std::ptrdiff_t>(std::min(taken, pendingBytes.size())));
  if (pendingBytes.empty() || taken > 0) incompleteSince.reset();
  if (!pendingBytes.empty() && !incompleteSince) incompleteSince = Clock::now();
  if (inputGone && pendingBytes.empty()) keys.push_back(Key::inputClosed());
}

void Terminal::State::closeInput() {
  inputClosed = true;
  keys.clear();
  pendingBytes.clear();
}

// ---- Ending ---------------------------------------------------------------------------------

void Terminal::State::shutDown() {
  finished = true;
  endwin();
  delscreen(screen);
  screen = nullptr;
  giveTerminalBack();
}

// ---- Free functions -------------------------------------------------------------------------

bool switchInputToRaw() {
  if (isatty(STDIN_FILENO) == 0) return false;
  restoreAtEveryEnd();
  return holdTerminal(rawInput);
}

void restoreTerminalModes() {
  giveTerminalBack();
}

// ---- Terminal -------------------------------------------------------------------------------

Terminal::Terminal() : state_(std::make_unique<State>()) {
  if (savedModes() == nullptr) switchInputToRaw();
  restoreAtEveryEnd();
  state_->start();
  state_->redrawWhole();
}

Terminal::~Terminal() {
  if (state_->finished) return;
  state_->cursorShown = true;
  state_->finalScreen = true;
  state_->drawFrame();
  state_->shutDown();
}

void Terminal::present(const ConsoleOutput& screen, bool showCursor) {
  if (state_->finished) return;
  state_->shown = screen;
  state_->cursorShown = showCursor;
  state_->drawFrame();
}

void Terminal::finish(const ConsoleOutput& screen) {
  if (state_->finished) return;
  state_->finalScreen = true;
  present(screen, true);
  state_->shutDown();
}

Key Terminal::nextKey() {
  State& state = *state_;
  while (!state.inputClosed && !state.finished) {
    if (!state.keys.empty()) {
      const Key key = state.keys.front();
      state.keys.pop_front();
      if (key.kind != Key::Kind::inputClosed) return key;
      state.closeInput();
      break;
    }
    state.waitForInput();
  }
  return Key::inputClosed();
}

bool Terminal::inputClosed() const {
  return state_->inputClosed;
}

bool Terminal::breakKeyPressed() const {
  return state_->breakKey;
}

}  // namespace meruk
