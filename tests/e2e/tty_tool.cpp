// What the end-to-end tests do to a terminal that tmux cannot: set its window size behind tmux's
// back (any size up to 65535 by 65535, and storms of changes), stop and resume its output, and run
// a program under a watch that records how it ended and whether it left the modes as it found
// them.
//
//   tty_tool size TTY ROWS COLUMNS
//   tty_tool storm TTY COUNT ROWS COLUMNS ROWS2 COLUMNS2  // COUNT pairs, ending at the second
//   tty_tool output TTY off|on
//   tty_tool run [--job] [--signal-after MICROSECONDS NAME] REPORT -- COMMAND...
//
// run starts COMMAND on the terminal of its standard input and writes to REPORT the child's
// process id ("pid N"), then how it ended ("exit N" or "signal N") and whether the terminal's
// modes are as before ("modes kept" or "modes changed"), then "done". With --job the child runs as
// its own foreground job, as under a job-control shell: when it stops, "stopped, modes kept" (or
// "changed") is written and the job is continued in the foreground, as `fg` would.
// --signal-after sends the signal that long after the start.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "tty_tool: %s\n", message.c_str());
  std::exit(2);
}

int openTerminal(const char* path) {
  const int descriptor = open(path, O_RDWR | O_NOCTTY);
  if (descriptor < 0) fail(std::string("cannot open ") + path + ": " + std::strerror(errno));
  return descriptor;
}

void setSize(int descriptor, int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (ioctl(descriptor, TIOCSWINSZ, &size) != 0) fail("cannot set the window size");
}

int signalNamed(std::string_view name) {
  for (int number = 1; number < NSIG; ++number) {
    const char* abbreviation = sigabbrev_np(number);
    if (abbreviation != nullptr && name == abbreviation) return number;
  }
  if (name == "RTMIN") return SIGRTMIN;
  if (name == "RTMAX") return SIGRTMAX;
  fail("unknown signal " + std::string(name));
}

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

termios currentModes() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) fail("standard input is not a terminal");
  return modes;
}

struct RunOptions {
  bool job = false;
  long signalAfterMicroseconds = -1;
  int signalNumber = 0;
  std::string report;
  std::vector<char*> command;
};

RunOptions readRunOptions(int argc, char** argv, int first) {
  RunOptions options;
  int i = first;
  for (; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--job") {
      options.job = true;
    } else if (argument == "--signal-after" && i + 2 < argc) {
      options.signalAfterMicroseconds = std::stol(argv[i + 1]);
      options.signalNumber = signalNamed(argv[i + 2]);
      i += 2;
    } else {
      options.report = argv[i];
    }
  }
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  options.command.push_back(nullptr);
  if (options.report.empty() || options.command.size() < 2) fail("run REPORT -- COMMAND...");
  return options;
}

void writeLine(std::ofstream& report, const std::string& line) {
  report << line << std::endl;
}

int run(const RunOptions& options) {
  const termios before = currentModes();
  std::signal(SIGTTOU, SIG_IGN);  // to hand the terminal to a job and take it back
  const pid_t child = fork();
  if (child == 0) {
    if (options.job) {
      setpgid(0, 0);
      tcsetpgrp(STDIN_FILENO, getpid());
    }
    std::signal(SIGTTOU, SIG_DFL);
    execvp(options.command[0], options.command.data());
    _exit(127);
  }
  if (options.job) setpgid(child, child);
  std::ofstream report(options.report);
  writeLine(report, "pid " + std::to_string(child));
  if (options.signalAfterMicroseconds >= 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(options.signalAfterMicroseconds));
    kill(child, options.signalNumber);
  }
  int status = 0;
  for (;;) {
    if (waitpid(child, &status, options.job ? WUNTRACED : 0) < 0) fail("waitpid");
    if (!WIFSTOPPED(status)) break;
    writeLine(report, std::string("stopped, modes ") +
                          (sameModes(before, currentModes()) ? "kept" : "changed"));
    tcsetpgrp(STDIN_FILENO, child);
    kill(-child, SIGCONT);
  }
  if (options.job) tcsetpgrp(STDIN_FILENO, getpgrp());
  writeLine(report, WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                        : "exit " + std::to_string(WEXITSTATUS(status)));
  writeLine(report,
            std::string("modes ") + (sameModes(before, currentModes()) ? "kept" : "changed"));
  writeLine(report, "done");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view verb = argc > 1 ? argv[1] : "";
  if (verb == "size" && argc == 5) {
    setSize(openTerminal(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  } else if (verb == "storm" && argc == 8) {
    const int descriptor = openTerminal(argv[2]);
    std::minstd_rand random(std::random_device{}());
    for (int round = std::atoi(argv[3]); round > 0; --round) {
      setSize(descriptor, std::atoi(argv[4]), std::atoi(argv[5]));
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
      setSize(descriptor, std::atoi(argv[6]), std::atoi(argv[7]));
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
    }
  } else if (verb == "output" && argc == 4) {
    const bool on = std::string_view(argv[3]) == "on";
    if (tcflow(openTerminal(argv[2]), on ? TCOON : TCOOFF) != 0) fail("tcflow");
  } else if (verb == "run") {
    return run(readRunOptions(argc, argv, 2));
  } else {
    fail("unknown use; see the head of tty_tool.cpp");
  }
  return 0;
}
