#pragma once

#include <cstdint>

#include "ui/menu_grid.h"

namespace untersetzung {

// The drive-train settings of the main screen, from which every table is built.
struct DriveTrain {
  std::uint8_t BeltPulleyTeeth = 15;  // "Riemenrad"
  std::uint8_t DiffPulleyTeeth = 33;  // "Diffriemenrad"
  char TwoSpeed = kNo;                // two-speed gearbox on ('j') or off
  std::uint8_t ToothDifference = 2;   // between the two gear pairs of the two-speed box
};

}  // namespace untersetzung
