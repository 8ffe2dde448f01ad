#pragma once

#include <cstddef>
#include <string>

#include "text/result.h"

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

// The key script from the file `source`, or from standard input for "-"; a
// failure when it cannot be read or exceeds the limit.
Result<std::string> ReadKeyFile(const std::string& source);

}  // namespace untersetzung
