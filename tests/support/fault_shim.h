#pragma once

#include <string>
#include <vector>

#include "support/headless_run.h"

namespace untersetzung::testing {

// The environment that puts the faults `faults` (see tests/fault_shim) into
// a program: as NAME=VALUE words for env(1). The address sanitizer's
// runtime, where there is one, need not come first then.
inline std::vector<std::string> FaultEnvironment(const std::string& faults) {
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  return {"LD_PRELOAD=" UNT_FAULT_SHIM, "UNT_FAULTS=" + faults,
          "ASAN_OPTIONS=" + (sanitizer != nullptr ? std::string(sanitizer) + ":" : "") + "verify_asan_link_order=0"};
}

// The same as the start of a shell command line: "env ... " before the program.
inline std::string WithFaults(const std::string& faults) {
  std::string words = "env";
  for (const std::string& word : FaultEnvironment(faults)) words += " " + ShellQuoted(word);
  return words + " ";
}

}  // namespace untersetzung::testing
