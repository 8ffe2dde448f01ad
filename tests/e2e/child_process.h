#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace untersetzung::testing {

// How a child process ended: its exit code, or the signal that killed it.
struct ProcessEnd {
  bool exited = false;
  int code = 0;  // exit code, or signal number when !exited
  long max_rss_kb = 0;  // the most memory it held at once
  bool ExitedWith(int exit_code) const { return exited && code == exit_code; }
  std::string Describe() const;
};

// A program started for a test, with no descriptors of the test's but its
// standard streams (and a passed one). It cannot outlive the test: it gets
// `death_signal` when the test process dies, however that happens, and the
// destructor stops and reaps it if it still runs.
class ChildProcess {
 public:
  struct Options {
    int stdout_fd = -1;  // -1: the test's own
    int stderr_fd = -1;
    int pass_fd = -1;  // if set, the child's descriptor 3
    int death_signal = SIGKILL;
  };
  // Throws std::runtime_error when the program cannot be started, naming it.
  ChildProcess(const std::vector<std::string>& argv, const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // The end of the process if it ends within `timeout`.
  std::optional<ProcessEnd> WaitFor(std::chrono::milliseconds timeout);
  // SIGTERM, and SIGKILL if that does not end it within a few seconds.
  void Stop();

 private:
  pid_t pid_ = -1;
  std::optional<ProcessEnd> end_;
};

struct ToolOutput {
  ProcessEnd end;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs a short-lived tool to its end, collecting what it writes. Throws
// std::runtime_error when it cannot be started or does not end within `timeout`.
ToolOutput RunTool(const std::vector<std::string>& argv, std::chrono::milliseconds timeout);

}  // namespace untersetzung::testing
