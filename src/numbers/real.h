#pragma once

#include <compare>
#include <cstdint>

namespace untersetzung {

// A binary floating-point number with a 40-bit significand (leading bit
// included) and a wide exponent, the precision of every non-whole quantity of
// the program. Whole numbers convert exactly; every product and quotient is
// rounded once to the nearest 40-bit value, halves going to the larger
// magnitude.
//
// Magnitudes run from 2^-1024 to below 2^1024. A result beyond that saturates:
// too large gives the largest value of its sign, too small gives zero.
class Real {
 public:
  static constexpr int kSignificandBits = 40;
  static constexpr std::int32_t kMinExponent = -1024 - (kSignificandBits - 1);
  static constexpr std::int32_t kMaxExponent = 1024 - kSignificandBits;

  constexpr Real() = default;  // zero
  static Real FromInteger(std::int64_t value);  // exact for |value| < 2^40
  static Real Pi();                             // the 40-bit value nearest to pi

  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);  // b must not be zero; dividing by zero gives zero
  friend bool operator==(Real a, Real b);
  friend std::partial_ordering operator<=>(Real a, Real b);

  bool IsZero() const { return significand_ == 0; }
  bool IsNegative() const { return negative_; }
  // value = significand * 2^exponent, significand below 2^40; zero has significand 0.
  std::uint64_t Significand() const { return significand_; }
  std::int32_t Exponent() const { return exponent_; }
  // significand * 2^exponent rounded to 40 bits, halves up. The significand may
  // use all 64 bits; handing in floor(x * 2^-exponent) with more than 40 bits
  // rounds x itself correctly, since only the first dropped bit decides.
  static Real FromParts(bool negative, std::uint64_t significand, std::int32_t exponent);

 private:
  bool negative_ = false;          // never set for zero
  std::uint64_t significand_ = 0;  // normalised: bit 39 set unless zero
  std::int32_t exponent_ = 0;
};

}  // namespace untersetzung
