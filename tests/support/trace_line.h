#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "gfx/trace.h"

namespace untersetzung::testing {

// The trace line of a call with numbers, e.g. "Bar 1 2 3 4 15".
inline std::string Traced(std::string_view name, std::initializer_list<int> numbers) {
  std::string line(name);
  for (int n : numbers) line += " " + std::to_string(n);
  return line;
}

inline std::string BarLine(int x1, int y1, int x2, int y2, int colour) { return Traced("Bar", {x1, y1, x2, y2, colour}); }

// A text in the 8 x 8 font at size 0, as the menus and number fields draw it.
inline std::string TextLine(int x, int y, int colour, std::string_view cp437) {
  return Traced("OutTextXY", {x, y, colour, 0, 0}) + " " + QuotedTraceText(cp437);
}

inline std::string KeyLine(int code) { return Traced("ReadKey", {code}); }

}  // namespace untersetzung::testing
