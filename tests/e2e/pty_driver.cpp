// Runs a program on a pseudo-terminal of 80 by 25 of its own, feeds it keys from a script one step
// at a time, counts what it writes in answer to each step, and relays all it writes to standard
// output unchanged (so that a terminal around the driver, a tmux pane, shows the program's screen).
//
//   pty_driver SCRIPT REPORT -- COMMAND...
//
// The script has one step a line:
//   wait TEXT     until TEXT has come in the program's output and the program is idle
//   type HEX      the bytes (hex digits, "7f31"), one write each, each once the one before has
//                 been answered
//   paste HEX     the bytes in one write
//   split HEX HEX the first bytes in one write; once they are answered the program is stopped
//                 (SIGSTOP), the second bytes are written, and after a stop of a second it is
//                 continued (SIGCONT)
// After each step REPORT gets a line "STEP bytes N": N bytes were written by the program in answer
// (for `type`, to all of its bytes together); for `split` the line goes on with "stopped after M
// ms": the time from the first write until the program was seen stopped. A program has answered
// once it has read every byte written to it, sleeps, and has nothing more on its way to the
// terminal. After the last step REPORT gets "done" and the program is left as it is until the
// driver is ended; a step that is not answered within 10 seconds writes "fail: ..." and ends the
// driver with status 1.
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pty_child.h"

namespace {

using meruk::test::bytesRead;
using meruk::test::processState;
using meruk::test::PtyChild;
using Clock = PtyChild::Clock;
constexpr auto stepDeadline = std::chrono::seconds(10);

struct Step {
  std::string kind;   // wait, type, paste or split
  std::string text;   // the text awaited, or the bytes to write
  std::string later;  // for split: the bytes written while the program is stopped
};

std::FILE* report = nullptr;

[[noreturn]] void fail(const std::string& message) {
  if (report != nullptr) std::fprintf(report, "fail: %s\n", message.c_str());
  std::fprintf(stderr, "pty_driver: %s\n", message.c_str());
  std::exit(1);
}

std::string bytesOfHex(std::string_view hex) {
  if (hex.size() % 2 != 0) fail("odd number of hex digits");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

std::vector<Step> readScript(const char* path) {
  std::ifstream file(path);
  if (!file) fail(std::string("cannot read ") + path);
  std::vector<Step> steps;
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    const std::size_t space = line.find(' ');
    Step step{line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1), ""};
    if (step.kind == "split") {
      const std::size_t second = step.text.find(' ');
      if (second == std::string::npos) fail("split needs two hex strings: " + line);
      step.later = bytesOfHex(step.text.substr(second + 1));
      step.text = bytesOfHex(step.text.substr(0, second));
    } else if (step.kind == "type" || step.kind == "paste") {
      step.text = bytesOfHex(step.text);
    } else if (step.kind != "wait") {
      fail("unknown step: " + line);
    }
    steps.push_back(step);
  }
  return steps;
}

// Bytes the program has read so far; a driver without them cannot tell when it has answered.
long long bytesReadOrFail(pid_t pid) {
  const long long count = bytesRead(pid);
  if (count < 0) fail("no rchar in /proc/PID/io");
  return count;
}

void waitUntilAnswered(PtyChild& child, std::optional<long long> expected,
                       const std::string& what) {
  if (!child.waitUntilAnswered(expected, Clock::now() + stepDeadline)) {
    fail("no answer to " + what);
  }
}

void waitForText(PtyChild& child, const std::string& text) {
  if (!child.waitForText(text, Clock::now() + stepDeadline)) {
    fail("\"" + text + "\" did not come");
  }
  waitUntilAnswered(child, std::nullopt, "the start");
}

// Stops the program and waits until it is stopped.
void stop(PtyChild& child) {
  kill(child.pid(), SIGSTOP);
  const auto deadline = Clock::now() + stepDeadline;
  while (processState(child.pid()) != 'T') {
    if (Clock::now() > deadline) fail("the program did not stop");
    child.receiveFor(std::chrono::milliseconds(1));
  }
}

// The stop lasts longer than any wait of the program for the rest of a key.
constexpr auto stopLength = std::chrono::seconds(1);

// The answer to a split, and the milliseconds from its first write until the program was stopped.
std::pair<std::size_t, long long> runSplit(PtyChild& child, const Step& step) {
  const std::size_t before = child.received();
  long long expected = bytesReadOrFail(child.pid()) + static_cast<long long>(step.text.size());
  const auto written = Clock::now();
  child.send(step.text);
  waitUntilAnswered(child, expected, "the first part of a split");
  stop(child);
  const auto stoppedAfter =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - written);
  child.send(step.later);
  expected += static_cast<long long>(step.later.size());
  const auto stopEnd = Clock::now() + stopLength;
  while (Clock::now() < stopEnd) child.receiveFor(std::chrono::milliseconds(10));
  kill(child.pid(), SIGCONT);
  waitUntilAnswered(child, expected, "the rest of a split");
  return {child.received() - before, stoppedAfter.count()};
}

std::size_t runStep(PtyChild& child, const Step& step) {
  const std::size_t before = child.received();
  if (step.kind == "wait") {
    waitForText(child, step.text);
    return child.received() - before;
  }
  long long expected = bytesReadOrFail(child.pid());
  if (step.kind == "paste") {
    child.send(step.text);
    expected += static_cast<long long>(step.text.size());
    waitUntilAnswered(child, expected, "a paste");
  } else {
    for (const char byte : step.text) {
      child.send(std::string_view(&byte, 1));
      waitUntilAnswered(child, ++expected, "a typed key");
    }
  }
  return child.received() - before;
}

termios ownModes{};
bool ownModesChanged = false;

void restoreOwnModes() {
  if (ownModesChanged) tcsetattr(STDIN_FILENO, TCSANOW, &ownModes);
}

// The program's bytes must reach the terminal around the driver as they are: no output processing
// of the driver's own terminal in between.
void passOutputUnchanged() {
  if (tcgetattr(STDIN_FILENO, &ownModes) != 0) return;
  termios raw = ownModes;
  cfmakeraw(&raw);
  ownModesChanged = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  std::atexit(restoreOwnModes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::string_view(argv[3]) != "--") {
    std::fputs("usage: pty_driver SCRIPT REPORT -- COMMAND...\n", stderr);
    return 2;
  }
  report = std::fopen(argv[2], "w");
  if (report == nullptr) fail(std::string("cannot write ") + argv[2]);
  std::setvbuf(report, nullptr, _IOLBF, 0);
  const std::vector<Step> steps = readScript(argv[1]);
  passOutputUnchanged();
  PtyChild child(argv + 4);
  if (!child.started()) fail("forkpty failed");
  child.copyOutputTo(STDOUT_FILENO);
  for (const Step& step : steps) {
    if (step.kind == "split") {
      const auto [bytes, stoppedAfter] = runSplit(child, step);
      std::fprintf(report, "split bytes %zu stopped after %lld ms\n", bytes, stoppedAfter);
    } else {
      std::fprintf(report, "%s bytes %zu\n", step.kind.c_str(), runStep(child, step));
    }
  }
  std::fputs("done\n", report);
  for (;;) child.receiveFor(std::chrono::seconds(1));
}
