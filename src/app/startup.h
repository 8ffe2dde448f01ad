#pragma once

#include <string>

#include "platform/graphics.h"

namespace untersetzung {

// Registers the built-in driver and font and opens graphics mode; ends the run
// with exit code 1 where the driver or the font cannot be registered.
void StartGraphics(Graphics& graphics);

// The whole program, from clearing the console to closing graphics mode.
void RunUntersetzung(Graphics& graphics);

// How a run ended, whatever ended it.
struct RunOutcome {
  bool waiting_for_key = false;  // headless: the key script ran out
  int exit_code = 0;
};
RunOutcome RunToEnd(Graphics& graphics);

// The trace's last line for an outcome: "Waiting" or "Exit N".
std::string FinalTraceLine(const RunOutcome& outcome);

}  // namespace untersetzung
