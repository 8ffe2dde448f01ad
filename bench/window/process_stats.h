#pragma once

#include <sys/types.h>

#include <chrono>
#include <string_view>

namespace untersetzung::bench {

// What /proc tells about a running process.
struct ProcessMemory {
  long rss_kib = 0;  // resident set size
  int threads = 0;
};
ProcessMemory MemoryOf(pid_t pid);

// Processor time all of its threads that still run have used so far, to the
// nanosecond (the scheduler's own account, not clock ticks).
std::chrono::nanoseconds CpuTimeOf(pid_t pid);

// Whether a file whose path contains `part` is mapped into the process.
bool MapsFile(pid_t pid, std::string_view part);

}  // namespace untersetzung::bench
