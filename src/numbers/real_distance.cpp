#include "numbers/real_distance.h"

#include <algorithm>

#include "numbers/wide_integer.h"

namespace untersetzung {
namespace {

// value / 2^scale, exactly, for a scale no larger than the value's exponent.
// The widest, the largest real on the smallest scale, has
// kMaxExponent - kMinExponent + 40 = 2087 bits.
WideInteger OnScale(Real value, std::int32_t scale) {
  WideInteger scaled(value.Significand());
  scaled.ShiftLeft(static_cast<int>(value.Exponent() - scale));
  return scaled;
}

WideInteger Distance(const WideInteger& value, const WideInteger& target) {
  WideInteger distance = value >= target ? value : target;
  distance.Subtract(value >= target ? target : value);
  return distance;
}

}  // namespace

std::strong_ordering CompareDistances(Real a, Real b, Real target) {
  // The smallest exponent of the three keeps the whole numbers short.
  std::int32_t scale = Real::kMaxExponent;
  for (const Real value : {a, b, target}) {
    if (!value.IsZero()) scale = std::min(scale, value.Exponent());
  }
  const WideInteger scaled_target = OnScale(target, scale);
  const WideInteger to_a = Distance(OnScale(a, scale), scaled_target);
  const WideInteger to_b = Distance(OnScale(b, scale), scaled_target);
  const bool a_not_nearer = to_a >= to_b;
  const bool b_not_nearer = to_b >= to_a;
  if (a_not_nearer && b_not_nearer) return std::strong_ordering::equal;
  return a_not_nearer ? std::strong_ordering::greater : std::strong_ordering::less;
}

}  // namespace untersetzung
