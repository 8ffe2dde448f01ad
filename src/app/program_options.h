#pragma once

#include "text/language.h"

namespace untersetzung {

// How the program was asked to run; the defaults are the original program.
struct ProgramOptions {
  Language language = Language::German;
  bool extended = false;  // the tire screen also shows top speed and the pairing nearest a target rollout
};

}  // namespace untersetzung
