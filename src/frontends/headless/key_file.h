#pragma once

#include <cstddef>
#include <string>

namespace untersetzung {

// The most a key script may hold: 16 MiB, several million keys.
inline constexpr std::size_t kKeyScriptLimit = 16 * 1024 * 1024;

// Reads what is left in `fd` into `bytes` when that is at most `limit`
// bytes, reading no more than one byte past the limit.
struct BoundedRead {
  enum class Status { Complete, TooLarge, Failed };
  Status status;
  int error = 0;  // the system's error number when Failed
};
BoundedRead ReadAtMost(int fd, std::size_t limit, std::string& bytes);

// Reads the key script from the file `source`, or from standard input for
// "-"; false with a message when it cannot be read or exceeds the limit.
bool ReadKeyFile(const std::string& source, std::string& script, std::string& error);

}  // namespace untersetzung
