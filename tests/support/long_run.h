#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace untersetzung::testing {

// A key script of `keys` keys that each change a cell of the table: about
// 1.5 million a second in the optimised runner, each adding some 120 bytes
// to the trace.
inline std::string BusyKeyScript(int keys) {
  std::string script;
  script.reserve(2 * static_cast<std::size_t>(keys));
  for (int i = 0; i < keys; ++i) script += "x ";
  return script;
}

// How many unnamed files process `pid` holds open: they show in /proc as
// "FOLDER/#INODE (deleted)". The runner holds one for each output it writes
// once its run is under way.
inline int UnnamedFilesOf(pid_t pid) {
  int count = 0;
  std::error_code error;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
    count += target.find("/#") != std::string::npos && target.ends_with(" (deleted)");
  }
  return count;
}

}  // namespace untersetzung::testing
