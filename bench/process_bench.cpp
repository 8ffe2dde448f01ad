// Start-up of the headless runner as a whole process, up to its first wait
// for a key (an empty key script), beside starting a process that does nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>

extern char** environ;

namespace untersetzung {
namespace {

// Runs the program with its output going nowhere and waits for it.
void RunProcess(const char* program, bool search_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid;
  int failed = search_path ? posix_spawnp(&pid, program, &actions, nullptr, argv, environ)
                           : posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string("could not run ") + program);
  }
}

void BM_HeadlessStartUp(benchmark::State& state) {
  for (auto _ : state) RunProcess(UNT_HEADLESS_BINARY, false);
}
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Baseline: the same spawn and wait for a process that exits at once.
void BM_SpawnTrue(benchmark::State& state) {
  for (auto _ : state) RunProcess("true", true);
}
BENCHMARK(BM_SpawnTrue)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace untersetzung
