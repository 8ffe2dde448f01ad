#pragma once

namespace untersetzung {

// The 16 colour indices, named as they show on the program's screens. Start-up
// loads the DAC registers behind colours 1 and 7 with greys; the others keep
// the standard palette's colours.
enum Colour : int {
  kBlack = 0,
  kGrey = 1,  // loaded as 40/40/40
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kDimGrey = 7,  // loaded as 20/20/20
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

}  // namespace untersetzung
