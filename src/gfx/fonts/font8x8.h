#pragma once

#include <array>
#include <cstdint>

namespace untersetzung {

// The program's own 8 x 8 glyphs for all 256 code page 437 codes. Each glyph is
// eight rows from top to bottom; in a row, bit 7 is the leftmost pixel.
using Glyph8x8 = std::array<std::uint8_t, 8>;
extern const std::array<Glyph8x8, 256> kFont8x8;

}  // namespace untersetzung
