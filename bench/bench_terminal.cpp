// How many bytes the terminal backend sends to the terminal, measured on a pseudo-terminal of
// 80 by 25: (a) the title screen drawn on a blank screen, (b) one scroll of a full window.
// Goals: (a) at most 1.25 bytes per character of its lines, (b) under 200 bytes.
//
// These count the drawing alone, on a terminal already set up; bench_keys counts what a user's
// terminal receives from exec until the month prompt waits, start-up included.
//
// A plain program rather than a timing benchmark: it counts bytes. A child process drives the
// backend on the pseudo-terminal; after each step it tells the parent through a pipe and waits,
// while the parent collects everything that arrived for that step.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_output.h"
#include "dialogue/dialogue.h"
#include "terminal/terminal.h"

namespace {

// ---- The child: the backend on the pseudo-terminal ---------------------------------------

struct StepSignal {
  int toParent;
  int fromParent;

  void stepDone() const {
    char mark = 's';
    char ack = 0;
    if (write(toParent, &mark, 1) != 1 || read(fromParent, &ack, 1) != 1) _exit(3);
  }
};

void printTitleScreen(meruk::ConsoleOutput& screen) {
  meruk::showTitleScreen(screen);
  screen.endLine();
}

// Rows 1 to 24 full of distinct text, the cursor at the end of row 24.
void fillWindow(meruk::ConsoleOutput& screen) {
  screen.clearScreen();
  for (int row = 1; row <= meruk::windowRows; ++row) {
    std::string text = "Row " + std::to_string(row) + ": ";
    while (text.size() < 70) text += "the quick brown fox ";
    screen.printText(text.substr(0, 70));
    if (row < meruk::windowRows) screen.endLine();
  }
}

[[noreturn]] void driveBackend(const StepSignal& steps) {
  meruk::switchInputToRaw();
  meruk::Terminal terminal;  // sets up the terminal
  meruk::ConsoleOutput screen;
  terminal.showNow();  // a blank screen
  steps.stepDone();    // 0: start

  printTitleScreen(screen);
  terminal.present(screen, false);
  terminal.showNow();
  steps.stepDone();  // 1: title screen

  fillWindow(screen);
  terminal.present(screen, false);
  terminal.showNow();
  steps.stepDone();  // 2: full window

  screen.endLine();
  terminal.present(screen, false);
  terminal.showNow();
  steps.stepDone();  // 3: one scroll

  screen.printText(std::string(79, 'x'));
  terminal.present(screen, false);
  terminal.showNow();
  steps.stepDone();  // 4: a new row after the scroll

  terminal.finish(screen);
  _exit(0);
}

// ---- The parent: collecting the bytes -----------------------------------------------------

// Everything the terminal receives until it has been quiet for a while.
std::string drain(int master) {
  std::string received;
  std::array<char, 4096> buffer{};
  for (;;) {
    pollfd output{master, POLLIN, 0};
    if (poll(&output, 1, 200) <= 0 || (output.revents & POLLIN) == 0) break;
    ssize_t count = read(master, buffer.data(), buffer.size());
    if (count <= 0) break;
    received.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return received;
}

std::vector<std::string> collectSteps(int master, int fromChild, int toChild, int stepCount) {
  std::vector<std::string> steps;
  std::string pending;
  while (static_cast<int>(steps.size()) < stepCount) {
    std::array<pollfd, 2> sources = {pollfd{master, POLLIN, 0}, pollfd{fromChild, POLLIN, 0}};
    if (poll(sources.data(), sources.size(), 10000) <= 0) break;
    if ((sources[0].revents & POLLIN) != 0) pending += drain(master);
    if ((sources[1].revents & (POLLIN | POLLHUP)) != 0) {
      char mark = 0;
      if (read(fromChild, &mark, 1) != 1) break;
      pending += drain(master);
      steps.push_back(pending);
      pending.clear();
      char ack = 'a';
      if (write(toChild, &ack, 1) != 1) break;
    }
  }
  drain(master);
  return steps;
}

const char* chooseTerminalType() {
  return std::system("infocmp tmux-256color >/dev/null 2>&1") == 0 ? "tmux-256color"
                                                                   : "xterm-256color";
}

std::size_t nonBlankCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += c != ' ';
  return count;
}

}  // namespace

int main() {
  const char* terminalType = chooseTerminalType();
  std::array<int, 2> childToParent{}, parentToChild{};
  if (pipe(childToParent.data()) != 0 || pipe(parentToChild.data()) != 0) return 1;
  winsize size{};
  size.ws_row = meruk::screenRows;
  size.ws_col = meruk::screenColumns;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) {
    std::perror("forkpty");
    return 1;
  }
  if (child == 0) {
    setenv("TERM", terminalType, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    driveBackend(StepSignal{childToParent[1], parentToChild[0]});
  }

  constexpr int stepCount = 5;
  std::vector<std::string> steps =
      collectSteps(master, childToParent[0], parentToChild[1], stepCount);
  int status = 0;
  waitpid(child, &status, 0);
  if (static_cast<int>(steps.size()) != stepCount || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_terminal: the backend did not run through (%zu steps)\n",
                 steps.size());
    return 1;
  }

  // The title's characters: each row up to its last non-blank cell.
  meruk::ConsoleOutput title;
  printTitleScreen(title);
  std::size_t characters = 0, nonBlank = 0;
  for (int row = 1; row <= meruk::windowRows; ++row) {
    const std::string text = title.rowText(row);
    const std::size_t end = text.find_last_not_of(' ');
    characters += end == std::string::npos ? 0 : end + 1;
    nonBlank += nonBlankCount(text);
  }
  const std::size_t titleBytes = steps[1].size();
  const std::size_t scrollBytes = steps[3].size();
  const double perCharacter = static_cast<double>(titleBytes) / static_cast<double>(characters);

  std::printf("terminal %s, %dx%d\n", terminalType, meruk::screenColumns, meruk::screenRows);
  std::printf("start of the backend (blank screen):      %5zu bytes\n", steps[0].size());
  std::printf(
      "(a) title screen, 22 rows, %zu characters (%zu not blank): %zu bytes = %.3f per "
      "character, goal <= 1.25: %s\n",
      characters, nonBlank, titleBytes, perCharacter, perCharacter <= 1.25 ? "met" : "MISSED");
  std::printf("(b) one scroll of a full window:          %5zu bytes, goal < 200: %s\n", scrollBytes,
              scrollBytes < 200 ? "met" : "MISSED");
  std::printf("    then a new row of 79 characters:      %5zu bytes\n", steps[4].size());
  std::printf("    full window drawn over the title:     %5zu bytes\n", steps[2].size());
  return 0;
}
