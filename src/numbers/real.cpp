#include "numbers/real.h"

#include <bit>

#include "numbers/uint128.h"

namespace untersetzung {

namespace {

constexpr std::uint64_t kSignificandLimit = std::uint64_t{1} << Real::kSignificandBits;

}  // namespace

Real Real::FromParts(bool negative, std::uint64_t significand, std::int32_t exponent) {
  if (significand == 0) return Real();
  std::int64_t scale = exponent;
  int width = static_cast<int>(std::bit_width(significand));
  if (width > kSignificandBits) {
    int drop = width - kSignificandBits;
    // Adding the first dropped bit rounds halves up without overflowing 64 bits.
    significand = (significand >> drop) + ((significand >> (drop - 1)) & 1);
    scale += drop;
    if (significand == kSignificandLimit) {
      significand >>= 1;
      ++scale;
    }
  } else {
    significand <<= kSignificandBits - width;
    scale -= kSignificandBits - width;
  }
  if (scale < kMinExponent) return Real();
  if (scale > kMaxExponent) {
    significand = kSignificandLimit - 1;
    scale = kMaxExponent;
  }
  Real result;
  result.negative_ = negative;
  result.significand_ = significand;
  result.exponent_ = static_cast<std::int32_t>(scale);
  return result;
}

Real Real::FromInteger(std::int64_t value) {
  // Negating in unsigned arithmetic keeps the magnitude of the smallest int64 exact.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) magnitude = 0 - magnitude;
  return FromParts(value < 0, magnitude, 0);
}

Real Real::Pi() {
  // The first 64 bits of pi's binary expansion, 11.0010 0100 0011 1111 ...,
  // i.e. floor(pi * 2^62); rounding them to 40 bits rounds pi itself.
  constexpr std::uint64_t kPiTimes2To62 = 0xC90F'DAA2'2168'C234;
  return FromParts(false, kPiTimes2To62, -62);
}

Real operator*(Real a, Real b) {
  if (a.IsZero() || b.IsZero()) return Real();
  UInt128 product = static_cast<UInt128>(a.significand_) * b.significand_;
  // The 79- or 80-bit product, cut to its first 64 bits: a floor, which rounds like the whole.
  int drop = 64 - std::countl_zero(static_cast<std::uint64_t>(product >> 64));
  return Real::FromParts(a.negative_ != b.negative_, static_cast<std::uint64_t>(product >> drop),
                         a.exponent_ + b.exponent_ + drop);
}

Real operator/(Real a, Real b) {
  if (a.IsZero() || b.IsZero()) return Real();
  // Both significands lie in [2^39, 2^40), so the floored quotient has 42 or 43
  // bits: more than 40, and the first dropped bit is the half.
  constexpr int kShift = Real::kSignificandBits + 2;
  UInt128 quotient = (static_cast<UInt128>(a.significand_) << kShift) / b.significand_;
  return Real::FromParts(a.negative_ != b.negative_, static_cast<std::uint64_t>(quotient),
                         a.exponent_ - b.exponent_ - kShift);
}

bool operator==(Real a, Real b) {
  return a.negative_ == b.negative_ && a.significand_ == b.significand_ && a.exponent_ == b.exponent_;
}

std::partial_ordering operator<=>(Real a, Real b) {
  if (a.negative_ != b.negative_) return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
  std::strong_ordering magnitude = std::strong_ordering::equal;
  if (a.IsZero() || b.IsZero()) {
    magnitude = a.significand_ <=> b.significand_;
  } else {
    magnitude = a.exponent_ != b.exponent_ ? a.exponent_ <=> b.exponent_ : a.significand_ <=> b.significand_;
  }
  return a.negative_ ? 0 <=> magnitude : magnitude;
}

}  // namespace untersetzung
