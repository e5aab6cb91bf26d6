// The whole domain of `meruk convert` (every civil month and day of every year from 4299 B.C. to
// 2199 A.D., 2,371,770 lines) through the real `meruk convert --format=csv` to /dev/null, beside
// a program that only copies the same lines, in the same run. Reports the best of several runs
// in seconds, the ratio to the copy, and the peak memory of each; once from a file and once
// streamed through a pipe on standard input.
//
// Goals: under 0.5 s, within 4 times the copy, under 8 MB.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr long ExpectedLines = 2371770;

struct Measurement {
  double seconds = 1e9;  // the best run
  long peakKilobytes = 0;
  bool succeeded = true;
};

std::string domainFile() {
  char pattern[] = "/tmp/meruk-domain-XXXXXX";
  const int descriptor = mkstemp(pattern);
  if (descriptor < 0) return {};
  std::FILE* file = fdopen(descriptor, "w");
  long lines = 0;
  for (int era = 0; era < 2; ++era) {
    const int lastYear = era == 0 ? 4299 : 2199;
    for (int step = 1; step <= lastYear; ++step) {
      const int year = era == 0 ? lastYear + 1 - step : step;  // in time order
      for (int month = 1; month <= 13; ++month) {
        for (int day = 1; day <= (month == 13 ? 5 : 30); ++day) {
          std::fprintf(file, era == 0 ? "%d %d %d BC\n" : "%d %d %d\n", month, day, year);
          ++lines;
        }
      }
    }
  }
  std::fclose(file);
  if (lines != ExpectedLines) std::fprintf(stderr, "domain has %ld lines\n", lines);
  return pattern;
}

// Runs the program once with the file as its argument, or fed through a pipe when `piped`,
// output to `output`; returns the wall time and adds the peak memory to the measurement.
double runOnce(const std::vector<std::string>& command, const std::string& input, bool piped,
               const char* output, Measurement& measurement) {
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  if (!piped) arguments.push_back(const_cast<char*>(input.c_str()));
  arguments.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t feeder = -1;
  int pipeEnds[2] = {-1, -1};
  if (piped && pipe(pipeEnds) != 0) return 1e9;
  if (piped) {
    feeder = fork();
    if (feeder == 0) {  // the producer: cat-like copy of the file into the pipe
      close(pipeEnds[0]);
      const int file = open(input.c_str(), O_RDONLY);
      char buffer[1 << 16];
      ssize_t count = 0;
      while ((count = read(file, buffer, sizeof buffer)) > 0) {
        if (write(pipeEnds[1], buffer, static_cast<std::size_t>(count)) != count) _exit(1);
      }
      _exit(0);
    }
  }
  const pid_t child = fork();
  if (child == 0) {
    if (piped) {
      dup2(pipeEnds[0], STDIN_FILENO);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
    }
    const int sink = open(output, O_WRONLY | O_TRUNC | O_CREAT, 0600);
    dup2(sink, STDOUT_FILENO);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  if (piped) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (feeder > 0) waitpid(feeder, nullptr, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) measurement.succeeded = false;
  measurement.peakKilobytes = std::max(measurement.peakKilobytes, usage.ru_maxrss);
  return std::chrono::duration<double>(end - start).count();
}

Measurement measure(const std::vector<std::string>& command, const std::string& input, bool piped) {
  Measurement measurement;
  for (int run = 0; run < Runs; ++run) {
    measurement.seconds =
        std::min(measurement.seconds, runOnce(command, input, piped, "/dev/null", measurement));
  }
  return measurement;
}

long countLines(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return -1;
  long lines = 0;
  for (int c = 0; (c = std::fgetc(file)) != EOF;) lines += c == '\n';
  std::fclose(file);
  return lines;
}

void report(const char* name, const Measurement& convert, const Measurement& copy) {
  const double ratio = convert.seconds / copy.seconds;
  std::printf(
      "%-7s meruk convert --format=csv %.3f s (goal < 0.5 s), copy %.3f s, ratio %.2f "
      "(goal <= 4), peak memory %.1f MB (goal < 8 MB; copy %.1f MB)%s\n",
      name, convert.seconds, copy.seconds, ratio, static_cast<double>(convert.peakKilobytes) / 1024,
      static_cast<double>(copy.peakKilobytes) / 1024,
      convert.seconds < 0.5 && ratio <= 4 && convert.peakKilobytes < 8 * 1024
          ? ""
          : "  <-- goal missed");
}

}  // namespace

int main() {
  const std::string domain = domainFile();
  if (domain.empty()) return 1;
  const std::vector<std::string> convert = {MERUK_BINARY, "convert", "--format=csv"};
  const std::vector<std::string> copy = {COPY_BINARY};

  // Once into a file, to see that every line became a record.
  const std::string records = domain + ".csv";
  Measurement check;
  runOnce(convert, domain, false, records.c_str(), check);
  const long recordLines = countLines(records);
  std::remove(records.c_str());
  if (!check.succeeded || recordLines != ExpectedLines + 1) {
    std::fprintf(stderr, "meruk convert gave %ld lines for %ld entries\n", recordLines,
                 ExpectedLines);
    std::remove(domain.c_str());
    return 1;
  }

  std::printf("%ld entries, best of %d runs each\n", ExpectedLines, Runs);
  for (const bool piped : {false, true}) {
    const Measurement convertRun = measure(convert, domain, piped);
    const Measurement copyRun = measure(copy, domain, piped);
    if (!convertRun.succeeded || !copyRun.succeeded) {
      std::fprintf(stderr, "a run failed\n");
      std::remove(domain.c_str());
      return 1;
    }
    report(piped ? "(pipe)" : "(file)", convertRun, copyRun);
  }
  std::remove(domain.c_str());
  return 0;
}
