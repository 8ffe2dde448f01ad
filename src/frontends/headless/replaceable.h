#pragma once

#include <optional>
#include <string>

namespace untersetzung {

// Why the file `name` in the open folder `folder_fd` could not be replaced
// by a new file, or made there if it does not exist, as far as that can be
// known before trying: an append-only or immutable file or folder (where
// the file system tells), a mount point, another user's file in a sticky
// folder, a file not open to writing. nullopt when nothing speaks against it.
std::optional<std::string> WhyNotReplaceable(int folder_fd, const std::string& name, bool exists);

}  // namespace untersetzung
