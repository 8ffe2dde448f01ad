#pragma once

// Exact arithmetic for checking reals, written apart from the program's own
// code so that the two cannot share a fault.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "numbers/uint128.h"

namespace untersetzung::testing {

struct RealParts {
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
  friend bool operator==(const RealParts&, const RealParts&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RealParts& parts) {
    return out << parts.significand << "*2^" << parts.exponent;
  }
};

// numerator / denominator * 2^exponent rounded to 40 bits, halves up: the
// fraction is doubled or halved until its whole part has 40 bits, and the
// remainder then decides. Both parts from 1 to below 2^80.
inline RealParts NearestFraction(UInt128 numerator, UInt128 denominator, std::int32_t exponent = 0) {
  while (numerator < (denominator << 39)) {
    numerator <<= 1;
    --exponent;
  }
  while (numerator >= (denominator << 40)) {
    denominator <<= 1;
    ++exponent;
  }
  UInt128 quotient = numerator / denominator;
  if (2 * (numerator % denominator) >= denominator) ++quotient;
  if (quotient == (UInt128{1} << 40)) {
    quotient >>= 1;
    ++exponent;
  }
  return {static_cast<std::uint64_t>(quotient), exponent};
}

// numerator / denominator (both from 1 to below 2^20) rounded to 40 bits.
inline RealParts NearestQuotient(std::uint64_t numerator, std::uint64_t denominator) {
  return NearestFraction(numerator, denominator);
}

// A whole number below 2^40, which has an exact value (zero's parts are 0 and 0).
inline RealParts Exactly(std::uint64_t value) { return value == 0 ? RealParts{} : NearestFraction(value, 1); }

// The product of two values and the quotient by one that is not zero, each rounded to 40 bits.
inline RealParts NearestProduct(const RealParts& a, const RealParts& b) {
  if (a.significand == 0 || b.significand == 0) return {};
  return NearestFraction(static_cast<UInt128>(a.significand) * b.significand, 1, a.exponent + b.exponent);
}
inline RealParts NearestQuotient(const RealParts& a, const RealParts& b) {
  if (a.significand == 0) return {};
  return NearestFraction(a.significand, b.significand, a.exponent - b.exponent);
}

// pi rounded to 40 bits: in hex pi is 3.243F6A8885A308D3..., so its first 40
// bits are C90FDAA221 (times 2^-38) and the next ones, 68C2..., round down.
inline constexpr RealParts kPi{0xC90FDAA221, -38};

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
