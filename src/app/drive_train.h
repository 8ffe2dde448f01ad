#pragma once

#include <cstdint>


namespace untersetzung {

// The drive-train settings of the main screen, from which every table is built.
struct DriveTrain {
  std::uint8_t BeltPulleyTeeth = 15;  // "Riemenrad"
  std::uint8_t DiffPulleyTeeth = 33;  // "Diffriemenrad"
  bool TwoSpeed = false;              // the two-speed gearbox is on
  std::uint8_t ToothDifference = 2;   // between the two gear pairs of the two-speed box
};

}  // namespace untersetzung
