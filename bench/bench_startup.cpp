// The real program on a pseudo-terminal: time from its start to the first full title screen,
// and the peak memory of a whole pass.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Reads what the program writes until `marker` has appeared (or, when empty, until it closes).
bool readUntil(int master, std::string& seen, std::string_view marker) {
  char buffer[4096];
  for (;;) {
    if (!marker.empty() && seen.find(marker) != std::string::npos) return true;
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 5000) <= 0) return false;
    const ssize_t count = read(master, buffer, sizeof buffer);
    if (count <= 0) return marker.empty();
    seen.append(buffer, static_cast<std::size_t>(count));
  }
}

void BM_StartToTitleScreen(benchmark::State& state) {
  long peakKilobytes = 0;
  for (auto _ : state) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      execl(MERUK_BINARY, MERUK_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    std::string seen;
    if (child < 0 || !readUntil(master, seen, "Enter Egyptian Civil month number (1-13): ")) {
      state.SkipWithError("no title screen");
      break;
    }
    const auto shown = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());

    const std::string_view pass = "1\r1\r0\r1600\rN\r";
    if (write(master, pass.data(), pass.size()) < 0) state.SkipWithError("write failed");
    readUntil(master, seen, "");
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    close(master);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("bad exit");
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
  }
  state.counters["peak_kB"] = static_cast<double>(peakKilobytes);
}
BENCHMARK(BM_StartToTitleScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
