#pragma once

#include <compare>
#include <cstdint>

namespace untersetzung {

// A binary floating-point number with a 40-bit significand (leading bit
// included) and a wide exponent, the precision of every non-whole quantity of
// the program. Whole numbers convert exactly; every product and quotient is
// rounded once to the nearest 40-bit value, halves going to the larger
// magnitude.
class Real {
 public:
  constexpr Real() = default;  // zero
  static Real FromInteger(std::int64_t value);  // exact for |value| < 2^40
  static Real Pi();                             // the 40-bit value nearest to pi

  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);  // b must not be zero
  friend bool operator==(Real a, Real b);
  friend std::partial_ordering operator<=>(Real a, Real b);

  bool IsZero() const { return significand_ == 0; }
  bool IsNegative() const { return negative_; }
  // value = significand * 2^exponent, significand below 2^40; zero has significand 0.
  std::uint64_t Significand() const { return significand_; }
  std::int32_t Exponent() const { return exponent_; }
  static Real FromParts(bool negative, std::uint64_t significand, std::int32_t exponent);

 private:
  bool negative_ = false;
  std::uint64_t significand_ = 0;  // normalised: bit 39 set unless zero
  std::int32_t exponent_ = 0;
};

}  // namespace untersetzung
