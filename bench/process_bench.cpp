// The headless runner as a whole process: its start-up, up to its first wait
// for a key (an empty key script), beside starting a process that does
// nothing; and a short session writing both outputs, which it makes durable
// with fsync, beside the same with every fsync left out.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace untersetzung {
namespace {

// Runs `argv` with its output going nowhere and waits for it; `environment`
// is added to this process's.
void RunProcess(const std::vector<std::string>& argv, bool search_path, const std::vector<std::string>& environment = {}) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args, env;
  for (const std::string& word : argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  for (char** variable = environ; *variable != nullptr; ++variable) env.push_back(*variable);
  for (const std::string& variable : environment) env.push_back(const_cast<char*>(variable.c_str()));
  env.push_back(nullptr);
  pid_t pid;
  int failed = search_path ? posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data())
                           : posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("could not run " + argv[0]);
  }
}

void BM_HeadlessStartUp(benchmark::State& state) {
  for (auto _ : state) RunProcess({UNT_HEADLESS_BINARY}, false);
}
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Baseline: the same spawn and wait for a process that exits at once.
void BM_SpawnTrue(benchmark::State& state) {
  for (auto _ : state) RunProcess({"true"}, true);
}
BENCHMARK(BM_SpawnTrue)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Choosing the starting cell and opening the tire screen, the trace (about
// 19 KB) and the PNG (about 9 KB) replacing the last run's in a folder of the
// temporary directory, with the faults library loaded: either with no fault
// (as built, four fsync calls) or with every fsync returning at once.
void BM_HeadlessOutputs(benchmark::State& state, const std::string& faults) {
  const auto folder = std::filesystem::temp_directory_path() / ("untersetzung-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<std::string> argv = {UNT_HEADLESS_BINARY, "--keys", "Enter Left Enter", "--trace",
                                         (folder / "t.txt").string(), "--png", (folder / "p.png").string()};
  const std::vector<std::string> environment = {"LD_PRELOAD=" UNT_FAULT_SHIM, "UNT_FAULTS=" + faults};
  for (auto _ : state) RunProcess(argv, false, environment);
  std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_HeadlessOutputs, synced, std::string())->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HeadlessOutputs, unsynced, std::string("fsync:*:skip"))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace untersetzung
