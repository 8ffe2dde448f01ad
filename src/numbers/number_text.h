#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/real.h"
#include "text/short_text.h"

namespace untersetzung {

// Decimal digits of value, without leading zeros, blanks or sign ("0" for 0).
Text WholeNumberText(std::uint64_t value);

// A count of tenths with a point and one decimal: 212 gives 21.2, 5 gives 0.5.
Text TenthsText(std::uint64_t tenths);

// value (not negative) with a point and exactly two decimals, as every screen shows reals.
Text TwoDecimalText(Real value);

struct RealReading {
  Real value;             // 0 when the reading failed
  int errorPosition = 0;  // 0: the whole text was read; else the 1-based offending position
};
// Leading blanks, optional sign, digits, optional point and digits, optional exponent.
RealReading ReadReal(std::string_view text);

// The nearest whole number, halves away from zero.
std::int64_t RoundToWhole(Real value);

}  // namespace untersetzung
