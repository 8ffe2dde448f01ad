#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "support/file_bytes.h"

namespace untersetzung::testing {

// What a file holds, short enough for a test's message: a long one by its
// size, its start and a hash of all of it.
inline std::string Summary(const std::string& bytes) {
  if (bytes.size() <= 64) return bytes;
  return std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>{}(bytes)) + ": " +
         bytes.substr(0, 16) + "...";
}

// Every name below `folder`, hidden ones included, with what it holds: a
// file's bytes (in Summary()), "-> TARGET" for a link, "(folder)" for a folder.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) contents[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    else if (entry.is_directory()) contents[name] = "(folder)";
    else contents[name] = Summary(FileBytes(entry.path()));
  }
  return contents;
}

}  // namespace untersetzung::testing
