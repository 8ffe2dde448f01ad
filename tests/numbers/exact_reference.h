#pragma once

// Exact arithmetic for checking reals, written apart from the program's own
// code so that the two cannot share a fault.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace untersetzung::testing {

struct RealParts {
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
  friend bool operator==(const RealParts&, const RealParts&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RealParts& parts) {
    return out << parts.significand << "*2^" << parts.exponent;
  }
};

// numerator / denominator (both from 1 to below 2^20) rounded to 40 bits,
// halves up: the fraction is doubled or halved until its whole part has 40
// bits, and the remainder then decides.
inline RealParts NearestQuotient(std::uint64_t numerator, std::uint64_t denominator) {
  std::int32_t exponent = 0;
  while (numerator < (denominator << 39)) {
    numerator <<= 1;
    --exponent;
  }
  while (numerator >= (denominator << 40)) {
    denominator <<= 1;
    ++exponent;
  }
  std::uint64_t quotient = numerator / denominator;
  if (2 * (numerator % denominator) >= denominator) ++quotient;
  if (quotient == (std::uint64_t{1} << 40)) {
    quotient >>= 1;
    ++exponent;
  }
  return {quotient, exponent};
}

// A non-negative whole number as decimal digits, for writing long number texts.
class DecimalNumber {
 public:
  explicit DecimalNumber(std::uint64_t value) {
    do {
      digits_.push_back(static_cast<int>(value % 10));
      value /= 10;
    } while (value != 0);
  }

  DecimalNumber& MultiplyBy(int factor) {
    int carry = 0;
    for (int& digit : digits_) {
      int product = digit * factor + carry;
      digit = product % 10;
      carry = product / 10;
    }
    for (; carry != 0; carry /= 10) digits_.push_back(carry % 10);
    return *this;
  }
  DecimalNumber& MultiplyByPower(int factor, int exponent) {
    for (int i = 0; i < exponent; ++i) MultiplyBy(factor);
    return *this;
  }
  DecimalNumber& SubtractOne() {
    std::size_t i = 0;
    for (; digits_[i] == 0; ++i) digits_[i] = 9;
    --digits_[i];
    if (digits_.size() > 1 && digits_.back() == 0) digits_.pop_back();
    return *this;
  }

  // The number divided by 10^decimals, written with that many decimals.
  std::string Text(std::size_t decimals = 0) const {
    std::string text;
    std::size_t length = std::max(digits_.size(), decimals + 1);
    for (std::size_t i = length; i-- > 0;) {
      text += static_cast<char>('0' + (i < digits_.size() ? digits_[i] : 0));
      if (i == decimals && decimals != 0) text += '.';
    }
    return text;
  }

 private:
  std::vector<int> digits_;  // lowest first
};

}  // namespace untersetzung::testing
