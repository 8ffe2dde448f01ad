#pragma once

#include <compare>

#include "numbers/real.h"

namespace untersetzung {

// |a - target| against |b - target|, for values that are not negative,
// compared exactly: only distances that really are equal compare equal.
std::strong_ordering CompareDistances(Real a, Real b, Real target);

}  // namespace untersetzung
