#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "frontends/headless/output_file.h"

namespace untersetzung {

// Why a commit failed: the output that failed, whose Reason() says why, and
// any whose old file could not be put back.
struct CommitFailure {
  std::size_t failed;
  std::vector<std::size_t> not_restored;
};

// Puts every finished output in its place, or none: when one cannot take
// its place, or its folder cannot be recorded on the disk, those placed
// before it are put back as they were. No signal the runner handles comes
// in between; SIGKILL, which none can hold back, only within the few
// system calls of the commit itself.
std::optional<CommitFailure> CommitOutputs(std::span<OutputFile* const> outputs);

}  // namespace untersetzung
