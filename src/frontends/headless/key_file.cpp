#include "frontends/headless/key_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "text/failure_line.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

BoundedRead ReadAtMost(int fd, std::size_t limit, std::string& bytes) {
  std::size_t total = 0;
  while (total <= limit) {
    const std::size_t want = std::min(kChunk, limit + 1 - total);
    bytes.resize(total + want);
    const ssize_t got = ::read(fd, bytes.data() + total, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      bytes.clear();
      return {BoundedRead::Status::Failed, error};
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  bytes.resize(total);
  if (total <= limit) return {BoundedRead::Status::Complete};
  bytes.clear();
  return {BoundedRead::Status::TooLarge};
}

bool ReadKeyFile(const std::string& source, std::string& script, std::string& error) {
  const bool from_stdin = source == "-";
  const std::string what = from_stdin ? "cannot read the key script from standard input"
                                      : "cannot read key file " + QuotedName(source);
  const int fd = from_stdin ? STDIN_FILENO : ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = what + ": " + SystemReason(errno);
    return false;
  }
  const BoundedRead read = ReadAtMost(fd, kKeyScriptLimit, script);
  if (!from_stdin) ::close(fd);
  if (read.status == BoundedRead::Status::Failed) error = what + ": " + SystemReason(read.error);
  if (read.status == BoundedRead::Status::TooLarge) {
    error = what + ": larger than the limit of 16 MiB (" + std::to_string(kKeyScriptLimit) + " bytes)";
  }
  return read.status == BoundedRead::Status::Complete;
}

}  // namespace untersetzung
