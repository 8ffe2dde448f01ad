#pragma once

#include <array>
#include <cstdint>

namespace untersetzung {

// One 6-bit-per-component DAC register.
struct Rgb6 {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

// The 16 colours reach the screen through the EGA palette, whose entries name
// DAC registers; the DAC holds the actual components.
class Palette {
 public:
  static constexpr std::array<std::uint8_t, 16> kEgaEntries = {0,  1,  2,  3,  4,  5,  20, 7,
                                                              56, 57, 58, 59, 60, 61, 62, 63};
  Palette() { Reset(); }

  // The DAC as graphics mode leaves it: the 64 EGA colours in registers 0 to 63.
  void Reset();
  void LoadRegister(int reg, int r, int g, int b);
  const Rgb6& Register(int reg) const { return dac_[static_cast<std::size_t>(reg)]; }
  // What colour index 0 to 15 shows as.
  const Rgb6& Shown(int colour) const { return dac_[kEgaEntries[static_cast<std::size_t>(colour & 15)]]; }

 private:
  std::array<Rgb6, 256> dac_{};
};

// A 6-bit component as 8 bits: round(c * 255 / 63).
constexpr std::uint8_t Expand6To8(std::uint8_t c) { return static_cast<std::uint8_t>((c * 255 + 31) / 63); }

}  // namespace untersetzung
