/*
 * Reads a process's figures from Linux's /proc, opening the files afresh on each call and keeping
 * nothing between calls. A pid without a folder there gives zeros or false, not an error.
 */
#include "window/process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace untersetzung::bench {
namespace {

std::filesystem::path ProcOf(pid_t pid) { return std::filesystem::path("/proc") / std::to_string(pid); }

}  // namespace

ProcessMemory MemoryOf(pid_t pid) {
  std::ifstream status(ProcOf(pid) / "status");
  ProcessMemory memory;
  for (std::string line; std::getline(status, line);) {
    // std::stol skips the blanks before the number and stops at the unit, so "VmRSS:   5120 kB"
    // gives 5120.
    if (line.starts_with("VmRSS:")) memory.rss_kib = std::stol(line.substr(6));
    if (line.starts_with("Threads:")) memory.threads = std::stoi(line.substr(8));
  }
  return memory;
}

std::chrono::nanoseconds CpuTimeOf(pid_t pid) {
  std::chrono::nanoseconds total{0};
  std::error_code gone;  // a thread may end while its folder is read
  for (const auto& task : std::filesystem::directory_iterator(ProcOf(pid) / "task", gone)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long on_cpu = 0;
    // The first field is the thread's time on a processor in nanoseconds; a file that can't be
    // read adds nothing.
    if (schedstat >> on_cpu) total += std::chrono::nanoseconds(on_cpu);
  }
  return total;
}

bool MapsFile(pid_t pid, std::string_view part) {
  std::ifstream maps(ProcOf(pid) / "maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace untersetzung::bench
