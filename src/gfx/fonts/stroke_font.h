#pragma once

#include <cstdint>
#include <span>

namespace untersetzung {

// The stroked title font, as line segments in design units: x to the right of
// the character origin, y upwards from the base line. At design size one unit
// is one pixel; capitals stand kStrokeCapHeight units above the base line and
// descenders reach kStrokeDescent units below it.
inline constexpr int kStrokeCapHeight = 7;
inline constexpr int kStrokeDescent = 2;

// Coordinates are in quarter units so that curves keep their shape when scaled up.
struct StrokeSegment {
  std::int8_t x1, y1, x2, y2;
};

struct StrokeGlyph {
  int advance;  // whole design units, spacing included
  std::span<const StrokeSegment> segments;
};

// Every code page 437 code has a glyph; codes without a design are blank.
const StrokeGlyph& StrokeGlyphFor(std::uint8_t code);

}  // namespace untersetzung
