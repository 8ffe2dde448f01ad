#pragma once

#include <string_view>

#include "text/language.h"

namespace untersetzung {

// How the program was asked to run; the defaults are the original program.
struct ProgramOptions {
  Language language = Language::German;
  bool extended = false;  // the tire screen also shows top speed and the pairing nearest a target rollout
};

// The option that turns the extended mode on, the same for every front end.
inline constexpr std::string_view kExtendedOption = "--extended";

}  // namespace untersetzung
