/*
 * Does exact arithmetic on a fixed array of 64-bit limbs, least significant limb first. The
 * changing operations end in Trim, so used_ again stands just above the highest non-zero limb,
 * which BitWidth and the comparison rely on. Quotient takes a shortcut for one-limb divisors and
 * otherwise combines shifting, comparing and subtracting.
 */
#include "numbers/wide_integer.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "numbers/uint128.h"

namespace untersetzung {

WideInteger::WideInteger(std::uint64_t value) {
  limbs_[0] = value;
  used_ = value != 0 ? 1 : 0;
}

void WideInteger::Trim() {
  while (used_ > 0 && limbs_[static_cast<std::size_t>(used_ - 1)] == 0) --used_;
}

// For zero the loop does not run, and the addend alone becomes the first limb.
void WideInteger::MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
  UInt128 carry = addend;
  for (int i = 0; i < used_; ++i) {
    auto& limb = limbs_[static_cast<std::size_t>(i)];
    // Cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is still below 2^128.
    UInt128 sum = static_cast<UInt128>(limb) * factor + carry;
    limb = static_cast<std::uint64_t>(sum);
    carry = sum >> 64;
  }
  if (carry != 0) {
    assert(used_ < kLimbCount);
    if (used_ < kLimbCount) limbs_[static_cast<std::size_t>(used_++)] = static_cast<std::uint64_t>(carry);
  }
  // Needed for a factor of 0, which leaves zero limbs behind.
  Trim();
}

// The exponent must not be negative, as it ends up as a table index. 10^45 is multiplied in as
// 10^19, 10^19 and 10^7.
void WideInteger::MultiplyByPowerOfTen(std::int64_t exponent) {
  constexpr int kLargest = static_cast<int>(kPowersOfTen.size()) - 1;
  for (; exponent > kLargest; exponent -= kLargest) MultiplyAdd(kPowersOfTen[kLargest], 0);
  MultiplyAdd(kPowersOfTen[static_cast<std::size_t>(exponent)], 0);
}

void WideInteger::ShiftLeft(int bits) {
  if (used_ == 0) return;
  assert(BitWidth() + bits <= kCapacityBits);
  int limb_shift = std::min(bits / 64, kLimbCount);
  int bit_shift = bits % 64;
  // Runs from the top down, so that each source limb is read before it is overwritten. It starts
  // one limb above the shifted top to catch the bits that spill over.
  for (int to = std::min(used_ + limb_shift, kLimbCount - 1); to >= limb_shift; --to) {
    auto from = static_cast<std::size_t>(to - limb_shift);
    // Shifting a 64-bit value by 64 is undefined, hence the separate case for whole-limb shifts.
    std::uint64_t low = bit_shift != 0 && from > 0 ? limbs_[from - 1] >> (64 - bit_shift) : 0;
    limbs_[static_cast<std::size_t>(to)] = (limbs_[from] << bit_shift) | low;
  }
  for (int to = 0; to < limb_shift; ++to) limbs_[static_cast<std::size_t>(to)] = 0;
  used_ = std::min(used_ + limb_shift + 1, kLimbCount);
  Trim();
}

void WideInteger::ShiftRightByOne() {
  for (int i = 0; i < used_; ++i) {
    auto index = static_cast<std::size_t>(i);
    std::uint64_t next = index + 1 < limbs_.size() ? limbs_[index + 1] : 0;
    limbs_[index] = (limbs_[index] >> 1) | (next << 63);
  }
  Trim();
}

void WideInteger::Subtract(const WideInteger& other) {
  assert(*this >= other);
  std::uint64_t borrow = 0;
  for (int i = 0; i < used_; ++i) {
    auto index = static_cast<std::size_t>(i);
    std::uint64_t minuend = limbs_[index];
    std::uint64_t partial = minuend - other.limbs_[index];
    limbs_[index] = partial - borrow;
    // The two conditions never hold together: after a wrap partial is at least 1. So the borrow
    // stays 0 or 1.
    borrow = (minuend < other.limbs_[index] || partial < borrow) ? 1 : 0;
  }
  Trim();
}

int WideInteger::BitWidth() const {
  if (used_ == 0) return 0;
  return 64 * (used_ - 1) + static_cast<int>(std::bit_width(limbs_[static_cast<std::size_t>(used_ - 1)]));
}

std::uint64_t WideInteger::BitsFrom(int shift) const {
  auto limb = static_cast<std::size_t>(shift / 64);
  int bit_shift = shift % 64;
  if (limb >= limbs_.size()) return 0;
  std::uint64_t bits = limbs_[limb] >> bit_shift;
  if (bit_shift != 0 && limb + 1 < limbs_.size()) bits |= limbs_[limb + 1] << (64 - bit_shift);
  return bits;
}

bool operator>=(const WideInteger& a, const WideInteger& b) {
  // With no leading zero limbs, more limbs means a larger number.
  if (a.used_ != b.used_) return a.used_ > b.used_;
  for (int i = a.used_ - 1; i >= 0; --i) {
    auto index = static_cast<std::size_t>(i);
    if (a.limbs_[index] != b.limbs_[index]) return a.limbs_[index] > b.limbs_[index];
  }
  return true;
}

std::uint64_t Quotient(WideInteger numerator, const WideInteger& divisor, int quotient_bits) {
  if (divisor.used_ == 1) {  // the usual case, a power of ten up to 10^19: limb by limb
    std::uint64_t single = divisor.limbs_[0];
    UInt128 remainder = 0;
    std::uint64_t quotient = 0;
    for (int i = numerator.used_ - 1; i >= 0; --i) {
      UInt128 part = (remainder << 64) | numerator.limbs_[static_cast<std::size_t>(i)];
      // The remainder is below the divisor, so each digit fits 64 bits. Only the lowest limb's
      // digit is kept; the higher ones are zero for a quotient in range.
      quotient = static_cast<std::uint64_t>(part / single);
      remainder = part % single;
    }
    return quotient;
  }
  WideInteger shifted = divisor;
  shifted.ShiftLeft(quotient_bits);
  std::uint64_t quotient = 0;
  // Before each step numerator is below 2 * shifted, so one subtraction at most is due. A quotient
  // of 5 with quotient_bits 2 subtracts 4, skips 2 and subtracts 1 times the divisor.
  for (int bit = quotient_bits; bit >= 0; --bit) {
    if (numerator >= shifted) {
      numerator.Subtract(shifted);
      quotient |= std::uint64_t{1} << bit;
    }
    shifted.ShiftRightByOne();
  }
  return quotient;
}

}  // namespace untersetzung
