#pragma once

#include <optional>
#include <string>

namespace untersetzung {

// Where an output's file is, or is to be made: its folder and its name
// there. A symbolic link is followed, also one that leads nowhere yet, as a
// shell's redirection follows it: the file at its end is the one replaced or
// made, and the link stays.
struct OutputPath {
  std::string folder;  // "." for a bare name
  std::string name;
};

// nullopt with the system's error number in `error` when the links go round
// (ELOOP) or cannot be read.
std::optional<OutputPath> ResolveOutputPath(const std::string& path, int& error);

}  // namespace untersetzung
