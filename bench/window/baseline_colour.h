#pragma once

#include <cstdint>

namespace untersetzung::bench {

// The bare SDL2 program's picture after `keys` key presses: one opaque ARGB
// colour that differs for every count below 65,536.
constexpr std::uint32_t BaselineColour(unsigned keys) {
  return 0xff000080u | (keys & 0xffu) << 16 | (keys >> 8 & 0xffu) << 8;
}

}  // namespace untersetzung::bench
