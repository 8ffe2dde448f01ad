#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "numbers/wide_integer.h"

namespace untersetzung {

namespace {

// value * 2^exponent rounded once to a real.
Real Rounded(bool negative, const WideInteger& value, std::int32_t exponent) {
  int drop = std::max(value.BitWidth() - 64, 0);
  return Real::FromParts(negative, value.BitsFrom(drop), exponent + drop);
}

// The binary exponent k of v = m * 2^k, 0.5 <= m < 1, for v not zero.
int BinaryExponent(Real value) { return value.Exponent() + Real::kSignificandBits; }

// floor((77k + 5) / 256): the decimal exponent of a value with binary exponent k, or one above it.
int DecimalExponentEstimate(int binary_exponent) {
  int scaled = 77 * binary_exponent + 5;
  return scaled >= 0 ? scaled / 256 : -((255 - scaled) / 256);
}

// The powers of ten by which two-decimal texts scale, up to that of the largest
// real: exact up to 10^17, beyond that the nearest reals.
constexpr int kLargestScale = (77 * (Real::kMaxExponent + Real::kSignificandBits) + 5) / 256;

const std::array<Real, kLargestScale + 1>& ScalingPowers() {
  static const std::array<Real, kLargestScale + 1> powers = [] {
    std::array<Real, kLargestScale + 1> table;
    WideInteger power(1);
    for (Real& entry : table) {
      entry = Rounded(false, power, 0);
      power.MultiplyAdd(10, 0);
    }
    return table;
  }();
  return powers;
}

constexpr int kTextDigits = 12;
constexpr int kLastRoundedDigit = 11;

}  // namespace

Text WholeNumberText(std::uint64_t value) {
  std::array<char, 20> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  Text text;
  while (count > 0) text.Append(digits[--count]);
  return text;
}

Text TenthsText(std::uint64_t tenths) {
  Text text = WholeNumberText(tenths / 10);
  text.Append('.');
  text.Append(static_cast<char>('0' + tenths % 10));
  return text;
}

Text TwoDecimalText(Real value) {
  Text text;
  if (value.IsNegative()) {
    text.Append('-');
    value = Real::FromParts(false, value.Significand(), value.Exponent());
  }
  int exponent = value.IsZero() ? 0 : DecimalExponentEstimate(BinaryExponent(value));
  // Below 10^-3 (a decimal exponent of -4 or less) no digit reaches the second
  // decimal, nor rounds up into it.
  if (value.IsZero() || exponent < -3) {
    text.Append("0.00");
    return text;
  }

  Real scaled = value;
  if (exponent > 0) scaled = value / ScalingPowers()[static_cast<std::size_t>(exponent)];
  if (exponent < 0) scaled = value * ScalingPowers()[static_cast<std::size_t>(-exponent)];
  if (BinaryExponent(scaled) < 1) {  // below 1
    scaled = scaled * ScalingPowers()[1];
    --exponent;
  }

  // The scaled value lies from 1 to below 10, except that for huge values the
  // estimate can fall one short and leave it below 100: then its two whole
  // digits lead and the exponent is one higher. Each further digit is the
  // whole part of ten times the remaining fraction, exactly in 64 bits.
  int fraction_bits = -scaled.Exponent();
  std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
  std::uint64_t whole = scaled.Significand() >> fraction_bits;
  std::uint64_t fraction = scaled.Significand() & fraction_mask;
  std::array<int, kTextDigits> digits{};
  std::size_t count = 0;
  if (whole >= 10) {
    digits[count++] = static_cast<int>(whole / 10);
    ++exponent;
  }
  digits[count++] = static_cast<int>(whole % 10);
  while (count < kTextDigits) {
    fraction *= 10;
    digits[count++] = static_cast<int>(fraction >> fraction_bits);
    fraction &= fraction_mask;
  }

  // Round on the digit after the second decimal (at most the twelfth digit).
  int rounded_digits = std::min(exponent + 3, kLastRoundedDigit);
  int kept = 0;
  if (rounded_digits >= 0) {
    kept = rounded_digits;
    if (digits[static_cast<std::size_t>(rounded_digits)] >= 5) {
      int i = rounded_digits - 1;
      for (; i >= 0 && digits[static_cast<std::size_t>(i)] == 9; --i) digits[static_cast<std::size_t>(i)] = 0;
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        digits[0] = 1;
        kept = 1;
        ++exponent;
      }
    }
  }

  int next = 0;
  auto append_digit = [&] {
    text.Append(next < kept ? static_cast<char>('0' + digits[static_cast<std::size_t>(next)]) : '0');
    ++next;
  };
  if (exponent < 0) {
    text.Append('0');
  } else {
    for (int i = 0; i <= exponent; ++i) append_digit();
  }
  text.Append('.');
  int leading_zeros = exponent < -1 ? std::min(-exponent - 1, 2) : 0;
  for (int i = 0; i < leading_zeros; ++i) text.Append('0');
  for (int i = leading_zeros; i < 2; ++i) append_digit();
  return text;
}

std::int64_t RoundToWhole(Real value) {
  if (value.IsZero()) return 0;
  std::uint64_t significand = value.Significand();
  int exponent = value.Exponent();
  // 2^63 and more do not fit; -2^63 itself does.
  constexpr int kOverflowExponent = 63 - (Real::kSignificandBits - 1);
  if (exponent >= kOverflowExponent) {
    return value.IsNegative() ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  std::uint64_t magnitude = 0;
  if (exponent >= 0) {
    magnitude = significand << exponent;
  } else if (-exponent <= Real::kSignificandBits) {
    magnitude = (significand + (std::uint64_t{1} << (-exponent - 1))) >> -exponent;
  }  // else below one half
  return value.IsNegative() ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

namespace {

// Significant digits kept of a text. Every value at which rounding to a real
// changes (a half between two neighbouring reals, or a bound of the range) has
// fewer than 760 significant digits, so cutting off digits beyond these never
// moves a text across one.
constexpr int kKeptDigits = 800;
// Decimal exponents beyond which a value lies clear outside the range of reals.
constexpr std::int64_t kOutOfRangeExponent = 330;
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// The significant digits of a text as one whole number times a power of ten.
class DecimalDigits {
 public:
  void Add(char c, bool after_point) {
    auto digit = static_cast<std::uint64_t>(c - '0');
    if (significant_ == 0 && digit == 0) {
      if (after_point) --power_of_ten_;
      return;
    }
    if (significant_ == kKeptDigits) {
      if (!after_point) ++power_of_ten_;
      return;
    }
    chunk_ = chunk_ * 10 + digit;
    ++chunk_length_;
    ++significant_;
    if (after_point) --power_of_ten_;
    if (chunk_length_ == kChunkLength) Flush();
  }

  // The value times 10^exponent, rounded once.
  Real ToReal(bool negative, std::int64_t exponent) {
    Flush();
    if (significant_ == 0) return Real();
    std::int64_t scale = power_of_ten_ + exponent;
    std::int64_t leading_exponent = scale + significant_ - 1;
    if (leading_exponent > kOutOfRangeExponent) {
      return Real::FromParts(negative, 1, std::numeric_limits<std::int32_t>::max());  // saturates
    }
    if (leading_exponent < -kOutOfRangeExponent) return Real();
    if (scale >= 0) {
      value_.MultiplyByPowerOfTen(scale);
      return Rounded(negative, value_, 0);
    }
    // One division by the exact power of ten. Scaling the numerator or the
    // divisor by a power of two gives the floored quotient 42 or 43 bits.
    WideInteger divisor(1);
    divisor.MultiplyByPowerOfTen(-scale);
    int shift = Real::kSignificandBits + 2 + divisor.BitWidth() - value_.BitWidth();
    if (shift >= 0) {
      value_.ShiftLeft(shift);
    } else {
      divisor.ShiftLeft(-shift);
    }
    std::uint64_t quotient = Quotient(value_, divisor, Real::kSignificandBits + 2);
    return Real::FromParts(negative, quotient, -shift);
  }

 private:
  static constexpr int kChunkLength = 19;

  void Flush() {
    value_.MultiplyAdd(kPowersOfTen[static_cast<std::size_t>(chunk_length_)], chunk_);
    chunk_ = 0;
    chunk_length_ = 0;
  }

  WideInteger value_;
  std::uint64_t chunk_ = 0;  // digits not yet in value_
  int chunk_length_ = 0;
  int significant_ = 0;
  std::int64_t power_of_ten_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

RealReading ReadReal(std::string_view text) {
  std::size_t at = 0;
  auto failure = [&at] {
    RealReading reading;
    reading.errorPosition = static_cast<int>(std::min<std::size_t>(at + 1, std::numeric_limits<int>::max()));
    return reading;
  };
  auto next_is = [&](auto predicate) { return at < text.size() && predicate(text[at]); };

  while (next_is([](char c) { return c == ' '; })) ++at;
  bool negative = false;
  if (next_is([](char c) { return c == '+' || c == '-'; })) negative = text[at++] == '-';

  DecimalDigits digits;
  if (!next_is(IsDigit)) return failure();
  while (next_is(IsDigit)) digits.Add(text[at++], false);
  if (next_is([](char c) { return c == '.'; })) {
    ++at;
    if (!next_is(IsDigit)) return failure();
    while (next_is(IsDigit)) digits.Add(text[at++], true);
  }

  std::int64_t exponent = 0;
  if (next_is([](char c) { return c == 'E' || c == 'e'; })) {
    ++at;
    bool negative_exponent = false;
    if (next_is([](char c) { return c == '+' || c == '-'; })) negative_exponent = text[at++] == '-';
    if (!next_is(IsDigit)) return failure();
    // Exponents this large put every non-zero value out of range anyway.
    for (; next_is(IsDigit); ++at) exponent = std::min(exponent * 10 + (text[at] - '0'), kExponentLimit);
    if (negative_exponent) exponent = -exponent;
  }
  if (at < text.size()) return failure();

  RealReading reading;
  reading.value = digits.ToReal(negative, exponent);
  return reading;
}

}  // namespace untersetzung
