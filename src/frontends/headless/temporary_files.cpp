#include "frontends/headless/temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace untersetzung {
namespace {

// Fixed storage, so that the signal handler reads nothing that could be
// half-changed or freed: a slot's path is complete before it is marked used.
struct Slot {
  char path[PATH_MAX];
  volatile std::sig_atomic_t used;
};
std::array<Slot, 4> slots{};

constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void RemoveAndEnd(int signal_number) {
  RemoveListedTemporaryFiles();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void RemoveListedTemporaryFiles() {
  for (Slot& slot : slots) {
    if (slot.used) ::unlink(slot.path);
  }
}

void RemoveTemporaryFilesOnSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigfillset(&action.sa_mask);  // one handler at a time
  for (int signal_number : kSignals) sigaction(signal_number, &action, nullptr);
}

void ListTemporaryFile(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  for (Slot& slot : slots) {
    if (slot.used) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.used = 1;
    return;
  }
}

void UnlistTemporaryFile(const std::string& path) {
  for (Slot& slot : slots) {
    if (slot.used && path == slot.path) slot.used = 0;
  }
}

}  // namespace untersetzung
