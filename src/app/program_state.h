#pragma once

#include <cstdint>

#include "numbers/real.h"
#include "text/short_text.h"
#include "input/key.h"

namespace untersetzung {

// What lives for the whole run and is shared by the screens.
struct ProgramState {
  Real SelectedRatio;            // set from the chosen table cell's text at the end of every table run
  Real AdjustedRatio;            // computed on every pass of the tire screen
  std::uint8_t OldTireDiameter = 70;  // mm
  std::uint8_t NewTireDiameter = 80;  // mm
  KeyCode LastKey = 0;           // the last key a menu or number field read
  Text ScratchText;              // each number is formatted here before it is drawn
};

}  // namespace untersetzung
