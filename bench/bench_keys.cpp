// What a user meets at the month prompt, measured on a pseudo-terminal of 80 by 25: meruk beside
// minimal_echo, an ncurses program that draws the same first screen in one refresh and echoes
// each key with addch + refresh. For each terminal type, both programs, on the same CPU:
//   - bytes written from exec until the month prompt waits;
//   - processor time per typed key, each key typed after the previous one has been answered;
//   - processor time for a 255-character line pasted in one write;
//   - a 1 MiB paste: how long until the program is idle again, and whether it still answers.
// Every figure is printed with its ratio to the minimal program and its goal. Rounds alternate
// between the programs in random order; the figures are medians.
//
// Processor time is the child's own (/proc/PID/schedstat), not wall time. Environment:
//   MERUK_BENCH_ROUNDS=5          rounds of the start, key and 255-character measures
//   MERUK_BENCH_PASTE_CAP=30      seconds a 1 MiB paste may take before it counts as unfinished
//   MERUK_BENCH_SKIP_MIB=1        leaves the 1 MiB paste out
//   MERUK_BENCH_SEED=n            the order of the runs
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "pty_child.h"

namespace {

using meruk::test::bytesRead;
using meruk::test::cpuNanoseconds;
using meruk::test::PtyChild;
using meruk::test::sleeping;
using Clock = PtyChild::Clock;
using namespace std::chrono_literals;

constexpr std::string_view promptMarker = "Enter Egyptian Civil month number (1-13):";
constexpr auto startQuiet = 200ms;   // no output for this long: the first screen is complete
constexpr auto idleQuiet = 100ms;    // no output nor processor time for this long: idle again
constexpr auto answerDeadline = 5s;  // for the start and for each key
constexpr int windowRows = 25;       // PtyChild's
constexpr int windowColumns = 80;
constexpr int warmUpKeys = 4;
constexpr int keyGroups = 2;            // each: digits, then as many Backspaces
constexpr int digitsPerGroup = 40;      // the line wraps once, far below its cap of 255
constexpr char backspaceByte = '\x7f';  // what terminals send for Backspace
constexpr char escapeByte = '\x1b';
constexpr std::size_t shortPasteLength = 255;
constexpr std::size_t longPasteLength = 1 << 20;

// ---- A program on a pseudo-terminal --------------------------------------------------------

struct Program {
  const char* name;
  const char* path;
};

struct StartFigures {
  double bytes = 0;         // from exec until the prompt waits
  double milliseconds = 0;  // from fork until the prompt has come
};

struct PasteFigures {
  bool finished = false;
  double cpuMicroseconds = 0;
  double idleMilliseconds = 0;  // from the first byte written until the last sign of work
  double takenFraction = 0;     // of the paste, when not finished
  bool stillAnswers = false;
};

// The program alone on `cpu` (when not -1), with the terminal type and a UTF-8 locale.
void setUpChild(const char* terminalType, int cpu) {
  setenv("TERM", terminalType, 1);
  setenv("LANG", "C.UTF-8", 1);
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LINES", "COLUMNS", "ESCDELAY"}) {
    unsetenv(name);
  }
  if (cpu >= 0) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
  }
}

// The program started on its own pseudo-terminal of 80 by 25.
PtyChild start(const Program& program, const char* terminalType, int cpu) {
  std::array<char*, 2> command = {const_cast<char*>(program.path), nullptr};
  return PtyChild(command.data(), [=] { setUpChild(terminalType, cpu); });
}

// Waits for the month prompt and then for a quiet terminal with the program asleep.
std::optional<StartFigures> waitForPrompt(PtyChild& child) {
  const auto deadline = child.startedAt() + answerDeadline;
  if (!child.waitForText(promptMarker, deadline)) return std::nullopt;
  const auto promptShown = child.lastOutputAt();
  while (Clock::now() - child.lastOutputAt() < startQuiet || !sleeping(child.pid())) {
    child.receiveFor(10ms);
    if (Clock::now() > deadline + startQuiet) return std::nullopt;
  }
  const std::chrono::duration<double, std::milli> startTime = promptShown - child.startedAt();
  return StartFigures{static_cast<double>(child.received()), startTime.count()};
}

// Types one byte and waits until the program has answered it: it has read the byte, some output
// has come, and the program sleeps again with nothing more to send. With `echo`, that character
// must be in the output.
bool type(PtyChild& child, char byte, std::optional<char> echo = std::nullopt) {
  const std::size_t before = child.received();
  const long long readBefore = bytesRead(child.pid());
  child.forgetOutput();
  if (child.sendSome(std::string_view(&byte, 1)) != 1) return false;
  const auto deadline = Clock::now() + answerDeadline;
  const std::optional<long long> expectedRead =
      readBefore >= 0 ? std::optional(readBefore + 1) : std::nullopt;
  while (child.waitUntilAnswered(expectedRead, deadline)) {  // until the answer is not empty
    if (child.received() > before) {
      return !echo || child.output().find(*echo) != std::string::npos;
    }
  }
  return false;
}

// Writes `block` as fast as the terminal takes it, then waits until the program is idle: no
// output and no growth of its processor time for a while. Gives up after `cap`.
PasteFigures paste(PtyChild& child, std::string_view block, Clock::duration cap) {
  PasteFigures figures;
  const long long cpuBefore = child.cpu();
  const long long readBefore = bytesRead(child.pid());
  long long cpuSeen = cpuBefore;
  std::size_t written = 0;
  child.forgetOutput();
  const auto start = Clock::now();
  auto lastWork = start;
  for (;;) {
    const auto now = Clock::now();
    if (now - start > cap || !child.alive()) break;
    const bool writing = written < block.size();
    if (writing) {
      written += child.sendSome(block.substr(written));
      lastWork = now;
    }
    // With the terminal's input buffer of several kilobytes, a refill every millisecond keeps
    // ahead of any reader.
    if (child.receiveFor(1ms)) lastWork = Clock::now();
    if (const long long cpu = child.cpu(); cpu != cpuSeen) {
      cpuSeen = cpu;
      lastWork = Clock::now();
    }
    if (written == block.size() && Clock::now() - lastWork >= idleQuiet && sleeping(child.pid())) {
      figures.finished = true;
      break;
    }
  }
  figures.cpuMicroseconds = static_cast<double>(child.cpu() - cpuBefore) / 1e3;
  figures.idleMilliseconds = std::chrono::duration<double, std::milli>(lastWork - start).count();
  const long long readAfter = bytesRead(child.pid());
  const double taken = readBefore >= 0 && readAfter >= 0
                           ? static_cast<double>(readAfter - readBefore)
                           : static_cast<double>(written);
  figures.takenFraction = std::min(1.0, taken / static_cast<double>(block.size()));
  return figures;
}

// ---- Sessions --------------------------------------------------------------------------------

struct Samples {
  std::vector<double> bytes, startMilliseconds, keyMicroseconds;
  std::vector<double> shortPasteMicroseconds, shortPasteIdleMilliseconds;
  std::optional<PasteFigures> longPaste;
  long peakKilobytes = 0;
  int failures = 0;
};

std::string digits(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('1' + i % 9));
  return text;
}

bool typeDigitsAndErase(PtyChild& child, int count) {
  for (int i = 0; i < count; ++i) {
    const char digit = static_cast<char>('1' + i % 9);
    if (!type(child, digit, digit)) return false;
  }
  for (int i = 0; i < count; ++i) {
    if (!type(child, backspaceByte)) return false;
  }
  return true;
}

// Start, keys typed one at a time, and a pasted 255-character line, in one process.
void runKeySession(const Program& program, const char* terminalType, int cpu, Samples& samples) {
  PtyChild child = start(program, terminalType, cpu);
  const std::optional<StartFigures> start = child.started() ? waitForPrompt(child) : std::nullopt;
  if (!start) {
    ++samples.failures;
    return;
  }
  samples.bytes.push_back(start->bytes);
  samples.startMilliseconds.push_back(start->milliseconds);

  bool answered = typeDigitsAndErase(child, warmUpKeys / 2);
  const long long cpuBefore = child.cpu();
  for (int group = 0; group < keyGroups && answered; ++group) {
    answered = typeDigitsAndErase(child, digitsPerGroup);
  }
  const long long cpuAfter = child.cpu();
  if (answered) {
    constexpr int keys = keyGroups * digitsPerGroup * 2;
    samples.keyMicroseconds.push_back(static_cast<double>(cpuAfter - cpuBefore) / 1e3 / keys);
    const PasteFigures pasted = paste(child, digits(shortPasteLength), 10s);
    if (pasted.finished && type(child, escapeByte)) {
      samples.shortPasteMicroseconds.push_back(pasted.cpuMicroseconds);
      samples.shortPasteIdleMilliseconds.push_back(pasted.idleMilliseconds);
    } else {
      ++samples.failures;
    }
  } else {
    ++samples.failures;
  }
  samples.peakKilobytes = std::max(samples.peakKilobytes, child.end());
}

// A 1 MiB paste at the month prompt; afterwards Esc must erase the line and a digit be echoed.
void runLongPasteSession(const Program& program, const char* terminalType, int cpu,
                         Clock::duration cap, Samples& samples) {
  PtyChild child = start(program, terminalType, cpu);
  if (!child.started() || !waitForPrompt(child)) {
    ++samples.failures;
    return;
  }
  PasteFigures pasted = paste(child, digits(longPasteLength), cap);
  pasted.stillAnswers = pasted.finished && type(child, escapeByte) && type(child, '5', '5');
  samples.longPaste = pasted;
  samples.peakKilobytes = std::max(samples.peakKilobytes, child.end());
}

// ---- Settings and the report --------------------------------------------------------------

int environmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The children run on one CPU, this program on another when there is one.
int pinProcesses() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
  }
  if (cpus.empty()) return -1;
  if (cpus.size() > 1) {
    cpu_set_t own;
    CPU_ZERO(&own);
    CPU_SET(cpus.front(), &own);
    sched_setaffinity(0, sizeof own, &own);
  }
  return cpus.back();
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string range(const std::vector<double>& values, const char* format) {
  if (values.empty()) return "";
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  char text[64];
  std::snprintf(text, sizeof text, format, *low, *high);
  return text;
}

bool bothMeasured(const std::vector<double>& ours, const std::vector<double>& floor) {
  return !ours.empty() && !floor.empty();
}

std::string ratioText(double value, double floor) {
  if (floor <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", value / floor);
  return text;
}

const char* verdict(bool measured, bool met) {
  if (!measured) return "not measured";
  return met ? "met" : "MISSED";
}

void printRow(const char* what, const std::string& meruk, const std::string& minimal,
              const std::string& ratio, const std::string& goal, const char* result) {
  std::printf("  %-33s %-22s %-20s %-8s %-12s %s\n", what, meruk.c_str(), minimal.c_str(),
              ratio.c_str(), goal.c_str(), result);
}

std::string figure(double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string longPasteText(const std::optional<PasteFigures>& paste, int capSeconds) {
  if (!paste) return "not run";
  if (!paste->finished) return figure(capSeconds, "unfinished at %.0f s");
  return figure(paste->idleMilliseconds, "%.0f ms");
}

// How far an unfinished paste got within the cap, and what that makes for the whole of it.
void printUnfinished(const char* name, const std::optional<PasteFigures>& paste, int capSeconds) {
  if (!paste || paste->finished) return;
  std::printf("  %s: not finished within the cap of %d s (MERUK_BENCH_PASTE_CAP)", name,
              capSeconds);
  if (paste->takenFraction > 0) {
    std::printf("; it took %.0f%% of the paste, so about %.0f s for all of it",
                100 * paste->takenFraction, capSeconds / paste->takenFraction);
  }
  std::printf("\n");
}

void printTerminal(const char* terminalType, const Samples& meruk, const Samples& minimal,
                   int capSeconds, bool longPasteRun) {
  std::printf("\nTERM=%s%s\n", terminalType,
              meruk.failures + minimal.failures > 0 ? "  (some runs failed, see below)" : "");
  printRow("", "meruk", "minimal echo", "ratio", "goal", "");

  const double bytes = median(meruk.bytes), floorBytes = median(minimal.bytes);
  printRow("bytes, exec to month prompt", figure(bytes, "%.0f"), figure(floorBytes, "%.0f"),
           ratioText(bytes, floorBytes), "<= 1.02x",
           verdict(bothMeasured(meruk.bytes, minimal.bytes), bytes <= 1.02 * floorBytes));

  const double key = median(meruk.keyMicroseconds), floorKey = median(minimal.keyMicroseconds);
  printRow("CPU per typed key",
           figure(key, "%.1f us") + range(meruk.keyMicroseconds, " [%.0f-%.0f]"),
           figure(floorKey, "%.1f us") + range(minimal.keyMicroseconds, " [%.0f-%.0f]"),
           ratioText(key, floorKey), "<= 1.15x",
           verdict(bothMeasured(meruk.keyMicroseconds, minimal.keyMicroseconds),
                   key <= 1.15 * floorKey));

  const double paste = median(meruk.shortPasteMicroseconds);
  const double floorPaste = median(minimal.shortPasteMicroseconds);
  printRow("CPU per 255-character paste", figure(paste / 1e3, "%.2f ms"),
           figure(floorPaste / 1e3, "%.2f ms"), ratioText(paste, floorPaste), "< 2 ms",
           verdict(!meruk.shortPasteMicroseconds.empty(), paste < 2000));

  printRow("255-character paste: idle after",
           figure(median(meruk.shortPasteIdleMilliseconds), "%.1f ms"),
           figure(median(minimal.shortPasteIdleMilliseconds), "%.1f ms"), "", "", "");

  if (longPasteRun) {
    const auto& mine = meruk.longPaste;
    const auto& floor = minimal.longPaste;
    const bool bothFinished = mine && floor && mine->finished && floor->finished;
    printRow("1 MiB paste: idle again after", longPasteText(mine, capSeconds),
             longPasteText(floor, capSeconds),
             bothFinished ? ratioText(mine->idleMilliseconds, floor->idleMilliseconds) : "-",
             "< 1 s",
             verdict(mine.has_value(), mine && mine->finished && mine->idleMilliseconds < 1000));
    printRow("1 MiB paste: CPU", mine ? figure(mine->cpuMicroseconds / 1e6, "%.2f s") : "-",
             floor ? figure(floor->cpuMicroseconds / 1e6, "%.2f s") : "-",
             bothFinished ? ratioText(mine->cpuMicroseconds, floor->cpuMicroseconds) : "-", "", "");
    printRow("1 MiB paste: answers after it", mine && mine->stillAnswers ? "yes" : "no",
             floor && floor->stillAnswers ? "yes" : "no", "", "yes",
             verdict(mine.has_value(), mine && mine->stillAnswers));
    printUnfinished("meruk", mine, capSeconds);
    printUnfinished("minimal echo", floor, capSeconds);
  }

  const double startTime = median(meruk.startMilliseconds);
  printRow("start to month prompt", figure(startTime, "%.1f ms"),
           figure(median(minimal.startMilliseconds), "%.1f ms"),
           ratioText(startTime, median(minimal.startMilliseconds)), "< 20 ms",
           verdict(!meruk.startMilliseconds.empty(), startTime < 20));
  printRow("peak RSS", figure(static_cast<double>(meruk.peakKilobytes) / 1024, "%.1f MB"),
           figure(static_cast<double>(minimal.peakKilobytes) / 1024, "%.1f MB"), "", "< 8 MB",
           verdict(meruk.peakKilobytes > 0, meruk.peakKilobytes < 8 * 1024));
  if (meruk.failures + minimal.failures > 0) {
    std::printf("  runs without an answer within %lld s: meruk %d, minimal echo %d\n",
                static_cast<long long>(answerDeadline.count()), meruk.failures, minimal.failures);
  }
}

}  // namespace

int main() {
  const std::array<Program, 2> programs = {Program{"meruk", MERUK_BINARY},
                                           Program{"minimal echo", MINIMAL_ECHO_BINARY}};
  const std::array<const char*, 2> terminalTypes = {"xterm-256color", "tmux-256color"};
  const int rounds = std::max(1, environmentNumber("MERUK_BENCH_ROUNDS", 5));
  const int capSeconds = std::max(1, environmentNumber("MERUK_BENCH_PASTE_CAP", 30));
  const bool longPasteRun = environmentNumber("MERUK_BENCH_SKIP_MIB", 0) == 0;
  const auto seed = static_cast<unsigned>(
      environmentNumber("MERUK_BENCH_SEED", static_cast<int>(std::random_device{}() & 0xffff)));
  const int cpu = pinProcesses();

  std::printf(
      "meruk and a minimal ncurses echo program on a pseudo-terminal of %dx%d, both on CPU %d\n"
      "%d rounds in random order (MERUK_BENCH_SEED=%u), medians; %d keys per round, each typed "
      "after the previous one was answered\n",
      windowColumns, windowRows, cpu, rounds, seed, keyGroups * digitsPerGroup * 2);
  std::fflush(stdout);

  // samples[terminal][program]
  std::array<std::array<Samples, 2>, 2> samples{};
  struct Run {
    std::size_t terminal, program;
  };
  std::vector<Run> runs;
  for (std::size_t terminal = 0; terminal < terminalTypes.size(); ++terminal) {
    for (std::size_t program = 0; program < programs.size(); ++program) {
      runs.push_back({terminal, program});
    }
  }
  std::mt19937 order(seed);
  for (int round = 0; round < rounds; ++round) {
    std::shuffle(runs.begin(), runs.end(), order);
    for (const Run& run : runs) {
      runKeySession(programs[run.program], terminalTypes[run.terminal], cpu,
                    samples[run.terminal][run.program]);
    }
  }
  if (longPasteRun) {
    std::shuffle(runs.begin(), runs.end(), order);
    for (const Run& run : runs) {
      runLongPasteSession(programs[run.program], terminalTypes[run.terminal], cpu,
                          std::chrono::seconds(capSeconds), samples[run.terminal][run.program]);
    }
  } else {
    std::printf("1 MiB paste left out (MERUK_BENCH_SKIP_MIB)\n");
  }

  bool anyMeasured = false;
  for (std::size_t terminal = 0; terminal < terminalTypes.size(); ++terminal) {
    printTerminal(terminalTypes[terminal], samples[terminal][0], samples[terminal][1], capSeconds,
                  longPasteRun);
    anyMeasured = anyMeasured || !samples[terminal][0].bytes.empty();
  }
  return anyMeasured ? 0 : 1;
}
