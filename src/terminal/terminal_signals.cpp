#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace meruk {
namespace {

constexpr long restoreDeadlineNanoseconds = 250'000'000;  // then the bytes are given up

struct RestoreBytes {
  std::array<char, maxRestoreBytes> bytes{};
  std::size_t size = 0;
};

// Everything a handler touches, and nothing else: the one object at file scope. The restore
// bytes are kept twice; the drawing fills the one not in use and then switches `current`, so that
// a handler always finds a whole text.
struct HandlerState {
  termios saved{};
  std::atomic<bool> modesSaved{false};
  std::atomic<bool> holding{false};  // the terminal is in the program's modes
  std::atomic<bool> resized{false};
  std::atomic<bool> continued{false};
  int wakeRead = -1;
  int wakeWrite = -1;
  int restoreOutput = -1;  // the terminal opened again, non-blocking, for the restore bytes only
  bool restoreOutputBlocks = false;
  std::array<RestoreBytes, 2> restore{};
  std::atomic<int> current{0};
};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

HandlerState state;

long long nowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Writes what fits before the deadline and gives up on the rest. Async-signal-safe.
void writeBounded(int descriptor, const char* bytes, std::size_t size, bool blocks) {
  const long long deadline = nowNanoseconds() + restoreDeadlineNanoseconds;
  while (size > 0) {
    const long long left = deadline - nowNanoseconds();
    if (left <= 0) return;
    pollfd output{descriptor, POLLOUT, 0};
    const int ready = poll(&output, 1, static_cast<int>(left / 1'000'000 + 1));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (output.revents & POLLOUT) == 0) return;
    // A descriptor that blocks takes one byte at a time: the terminal has room for that much.
    const ssize_t written = write(descriptor, bytes, blocks ? 1 : size);
    if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

void wake() {
  if (state.wakeWrite < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = write(state.wakeWrite, &byte, 1);  // full: awake anyway
}

void setDefaultAndRaise(int signalNumber) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signalNumber);
}

extern "C" void onFatalSignal(int signalNumber) {
  giveTerminalBack();
  setDefaultAndRaise(signalNumber);  // ends the process here
}

extern "C" void onStopSignal(int signalNumber);

void catchSignal(int signalNumber, void (*handler)(int), bool restart) {
  struct sigaction previous {};
  if (sigaction(signalNumber, nullptr, &previous) != 0) return;
  if (previous.sa_handler == SIG_IGN) return;  // under nohup, or in the background
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);  // nothing cuts into a handler
  action.sa_flags = SA_ONSTACK | (restart ? SA_RESTART : 0);
  sigaction(signalNumber, &action, nullptr);
}

extern "C" void onStopSignal(int signalNumber) {
  const int savedErrno = errno;
  giveTerminalBack();
  setDefaultAndRaise(signalNumber);  // stops here; goes on after SIGCONT
  catchSignal(signalNumber, onStopSignal, true);
  // A stop that the system dropped (an orphaned process group) brings no SIGCONT.
  state.continued = true;
  wake();
  errno = savedErrno;
}

extern "C" void onContinueSignal(int) {
  const int savedErrno = errno;
  state.continued = true;
  wake();
  errno = savedErrno;
}

extern "C" void onResizeSignal(int) {
  const int savedErrno = errno;
  state.resized = true;
  wake();
  errno = savedErrno;
}

// Every signal whose default action ends the process, the real-time ones included.
template <typename Action>
void forEachFatalSignal(Action action) {
  for (int signalNumber :
       {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
        SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
        SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS}) {
    action(signalNumber);
  }
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) action(signalNumber);
}

// A stack of its own, so that a handler still runs after the stack has overflowed.
void useSignalStack() {
  static std::array<char, 64 * 1024> stack;
  stack_t alternate{};
  alternate.ss_sp = stack.data();
  alternate.ss_size = stack.size();
  sigaltstack(&alternate, nullptr);
}

void installHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::array<int, 2> wakePipe{};
  if (pipe2(wakePipe.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
    state.wakeRead = wakePipe[0];
    state.wakeWrite = wakePipe[1];
  }
  state.restoreOutput = open("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (state.restoreOutput < 0) {
    state.restoreOutput = STDOUT_FILENO;
    state.restoreOutputBlocks = true;
  }
  useSignalStack();
  forEachFatalSignal([](int signalNumber) { catchSignal(signalNumber, onFatalSignal, false); });
  catchSignal(SIGTSTP, onStopSignal, true);
  catchSignal(SIGCONT, onContinueSignal, true);
  catchSignal(SIGWINCH, onResizeSignal, true);
}

bool setModes(const termios& modes) {
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) != 0) return false;
  // tcsetattr succeeds when any of the changes was made: see that all were.
  termios now{};
  if (tcgetattr(STDIN_FILENO, &now) != 0) return false;
  return now.c_iflag == modes.c_iflag && now.c_oflag == modes.c_oflag &&
         now.c_lflag == modes.c_lflag && now.c_cc[VMIN] == modes.c_cc[VMIN] &&
         now.c_cc[VTIME] == modes.c_cc[VTIME];
}

}  // namespace

bool holdTerminal(termios (*programModes)(const termios&)) {
  installHandlers();  // before the modes change
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return false;
  state.saved = modes;
  state.modesSaved = true;
  state.holding = true;  // before the change: a signal in between restores what is unchanged
  if (setModes(programModes(modes))) return true;
  giveTerminalBack();
  return false;
}

const termios* savedModes() {
  return state.modesSaved ? &state.saved : nullptr;
}

bool takeTerminalAgain(const termios& programModes) {
  state.holding = true;
  if (setModes(programModes)) return true;
  giveTerminalBack();
  return false;
}

void setRestoreBytes(std::string_view bytes) {
  const int next = 1 - state.current.load();
  RestoreBytes& target = state.restore[static_cast<std::size_t>(next)];
  target.size = std::min(bytes.size(), target.bytes.size());
  std::copy_n(bytes.data(), target.size, target.bytes.data());
  state.current.store(next);
}

// Every signal waits meanwhile: one that came between taking `holding` and the restore would
// find nothing to give back and end the process with the modes still raw. (Inside a handler
// they wait already.)
bool giveTerminalBack() {
  const int savedErrno = errno;
  sigset_t everySignal;
  sigset_t before;
  sigfillset(&everySignal);
  sigprocmask(SIG_BLOCK, &everySignal, &before);
  const bool held = state.holding.exchange(false);
  if (held) {
    if (state.modesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &state.saved);
    const RestoreBytes& restore = state.restore[static_cast<std::size_t>(state.current.load())];
    writeBounded(state.restoreOutput, restore.bytes.data(), restore.size,
                 state.restoreOutputBlocks);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  errno = savedErrno;
  return held;
}

int wakeDescriptor() {
  return state.wakeRead;
}

SignalEvents takeSignalEvents() {
  std::array<char, 64> drained{};
  while (state.wakeRead >= 0 && read(state.wakeRead, drained.data(), drained.size()) > 0) {
  }
  return {state.resized.exchange(false), state.continued.exchange(false)};
}

}  // namespace meruk
