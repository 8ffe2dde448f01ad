#include "numbers/real_distance.h"

#include "numbers/wide_integer.h"

namespace untersetzung {
namespace {

// value / 2^kMinExponent: every real as a whole number on one scale. The widest,
// the largest real, has kMaxExponent - kMinExponent + 40 = 2087 bits.
WideInteger OnCommonScale(Real value) {
  WideInteger scaled(value.Significand());
  scaled.ShiftLeft(static_cast<int>(value.Exponent() - Real::kMinExponent));
  return scaled;
}

WideInteger Distance(Real value, const WideInteger& target) {
  WideInteger scaled = OnCommonScale(value);
  if (scaled >= target) {
    scaled.Subtract(target);
    return scaled;
  }
  WideInteger distance = target;
  distance.Subtract(scaled);
  return distance;
}

}  // namespace

std::strong_ordering CompareDistances(Real a, Real b, Real target) {
  const WideInteger scaled_target = OnCommonScale(target);
  const WideInteger to_a = Distance(a, scaled_target);
  const WideInteger to_b = Distance(b, scaled_target);
  const bool a_not_nearer = to_a >= to_b;
  const bool b_not_nearer = to_b >= to_a;
  if (a_not_nearer && b_not_nearer) return std::strong_ordering::equal;
  return a_not_nearer ? std::strong_ordering::greater : std::strong_ordering::less;
}

}  // namespace untersetzung
