// A program on a pseudo-terminal of 80 by 25 of its own, for the end-to-end driver and the key
// benchmark: what it writes is read (and, if asked, copied to a file descriptor), keys are sent,
// and a wait ends once the program has answered: it has read every byte sent to it, sleeps, and
// has nothing more on its way to the terminal. Beside it, the program's figures from /proc.
//
//   char* command[] = {path, nullptr};
//   meruk::test::PtyChild child(command, [] { setenv("TERM", "xterm-256color", 1); });
//   child.waitForText("month number", PtyChild::Clock::now() + 5s);
//   const long long read = meruk::test::bytesRead(child.pid());
//   child.send("7");
//   child.waitUntilAnswered(read + 1, PtyChild::Clock::now() + 5s);  // true: "7" was answered
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace meruk::test {

// ---- The child's figures from /proc -------------------------------------------------------

inline std::string procFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Time on a processor in nanoseconds; from /proc/PID/stat (in clock ticks) without schedstat.
inline long long cpuNanoseconds(pid_t pid) {
  std::istringstream schedstat(procFile(pid, "schedstat"));
  long long nanoseconds = -1;
  if (schedstat >> nanoseconds) return nanoseconds;
  const std::string stat = procFile(pid, "stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skipped;
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long long userTicks = 0, systemTicks = 0;
  fields >> userTicks >> systemTicks;
  return (userTicks + systemTicks) * (1'000'000'000LL / sysconf(_SC_CLK_TCK));
}

// 'S' while the child sleeps (waiting for input), 'R' while it runs, 'T' while it is stopped;
// '?' when /proc does not tell.
inline char processState(pid_t pid) {
  const std::string stat = procFile(pid, "stat");
  const std::size_t end = stat.rfind(')');
  return end != std::string::npos && end + 2 < stat.size() ? stat[end + 2] : '?';
}

inline bool sleeping(pid_t pid) {
  return processState(pid) == 'S';
}

// Bytes the child has read so far, or -1 when /proc does not tell.
inline long long bytesRead(pid_t pid) {
  std::istringstream io(procFile(pid, "io"));
  std::string name;
  long long value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return -1;
}

// ---- The program on its pseudo-terminal -------------------------------------------------------

class PtyChild {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts `command` (a null-terminated list, found on PATH); `setUpChild` runs in the child, on
  // its new terminal, just before the exec. started() is false when forkpty failed.
  explicit PtyChild(char* const* command, const std::function<void()>& setUpChild = {}) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (setUpChild) setUpChild();
      execvp(command[0], command);
      _exit(127);
    }
    if (pid_ > 0) fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }

  ~PtyChild() {
    if (pid_ > 0 && !reaped_) end();
    if (master_ >= 0) close(master_);
  }

  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  long long cpu() const { return cpuNanoseconds(pid_); }
  // False once the terminal has hung up: the program has ended or closed it.
  bool alive() const { return alive_; }
  Clock::time_point startedAt() const { return started_; }
  Clock::time_point lastOutputAt() const { return lastOutput_; }

  // Every byte read from now on is also written to `fd` as it is.
  void copyOutputTo(int fd) { copyTo_ = fd; }
  // Bytes written by the program since the start.
  std::size_t received() const { return received_; }
  // What the program has written since the start or the last forgetOutput().
  const std::string& output() const { return output_; }
  void forgetOutput() { output_.clear(); }

  // Reads what has come within `wait`; true when something came.
  bool receiveFor(std::chrono::milliseconds wait) {
    pollfd output{master_, POLLIN, 0};
    if (poll(&output, 1, static_cast<int>(wait.count())) <= 0) return false;
    if ((output.revents & POLLIN) == 0) {
      if ((output.revents & (POLLHUP | POLLERR)) != 0) alive_ = false;
      return false;
    }
    std::array<char, 65536> buffer{};
    const ssize_t count = read(master_, buffer.data(), buffer.size());
    if (count <= 0) {
      if ((output.revents & (POLLHUP | POLLERR)) != 0) alive_ = false;
      return false;
    }
    received_ += static_cast<std::size_t>(count);
    output_.append(buffer.data(), static_cast<std::size_t>(count));
    lastOutput_ = Clock::now();
    if (copyTo_ >= 0) copy(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    return true;
  }

  // Writes as much of `bytes` as the terminal takes now; gives the number written.
  std::size_t sendSome(std::string_view bytes) {
    const ssize_t count = write(master_, bytes.data(), bytes.size());
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }

  // Writes all of `bytes`, reading the program's output while the terminal takes no more; false
  // when the terminal hung up first.
  bool send(std::string_view bytes) {
    while (!bytes.empty() && alive_) {
      const std::size_t count = sendSome(bytes);
      if (count == 0) receiveFor(std::chrono::milliseconds(1));
      bytes.remove_prefix(count);
    }
    return bytes.empty();
  }

  // Waits until `text` has come (in output()); false at `deadline` or when the terminal hung up.
  bool waitForText(std::string_view text, Clock::time_point deadline) {
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > deadline || !alive_) return false;
      receiveFor(std::chrono::milliseconds(5));
    }
    return true;
  }

  // Waits until the program has read `expectedRead` bytes in all (see bytesRead; no matter how
  // many when empty), sleeps, and has sent everything; false at `deadline` or on a hang-up.
  bool waitUntilAnswered(std::optional<long long> expectedRead, Clock::time_point deadline) {
    while (Clock::now() < deadline && alive_) {
      if (receiveFor(std::chrono::milliseconds(1))) continue;
      const bool allRead = !expectedRead || bytesRead(pid_) >= *expectedRead;
      if (allRead && sleeping(pid_) && !receiveFor(std::chrono::milliseconds(0))) return true;
    }
    return false;
  }

  // Ends the program (SIGKILL) and gives its peak resident memory in kilobytes.
  long end() {
    kill(pid_, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    reaped_ = true;
    return usage.ru_maxrss;
  }

 private:
  void copy(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(copyTo_, bytes.data(), bytes.size());
      if (count <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int copyTo_ = -1;
  bool alive_ = true;
  bool reaped_ = false;
  Clock::time_point started_;
  Clock::time_point lastOutput_;
  std::size_t received_ = 0;
  std::string output_;
};

}  // namespace meruk::test
