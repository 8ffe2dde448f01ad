#pragma once

#include <cstdint>

#include "text/short_text.h"
#include "gfx/graphics.h"
#include "input/console.h"

namespace untersetzung {

// An in-place field of N character places at (x, y) showing `text`; digits
// replace it, Backspace corrects, and only Enter (or a click on the field)
// leaves, with the digits right-aligned in N places. LastKey holds every key
// read (13 on return).
void EditDigits(Graphics& graphics, Console& console, KeyCode& LastKey, int x, int y, int N, Text& text);

// How a value's text fills its field when the field opens.
enum class FieldFill { Zeros, Blanks, None };

// Lets the user set `value` (0 to 255) in an N-place field at (x, y), opened
// with the value filled to N places by zeros, blanks or not at all. An empty
// field opens again; 256 or more brings a warning, which any key or click
// dismisses, sets the value to 0 and opens the field again.
void ReadByteValue(Graphics& graphics, Console& console, KeyCode& LastKey, int x, int y, std::uint8_t N, std::uint8_t& value,
                   FieldFill fill);

}  // namespace untersetzung
