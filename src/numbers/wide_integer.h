#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace untersetzung {

// 10^0 to 10^19, every power of ten that fits 64 bits.
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// An unsigned whole number of up to 4096 bits, kept on the stack, for the steps
// of reading a real and of making powers of ten that must be exact before the
// one rounding. Callers stay within the capacity (checked in debug builds);
// bits that would not fit are dropped.
class WideInteger {
 public:
  static constexpr int kCapacityBits = 4096;

  WideInteger() = default;  // zero
  explicit WideInteger(std::uint64_t value);

  // *this = *this * factor + addend.
  void MultiplyAdd(std::uint64_t factor, std::uint64_t addend);
  void MultiplyByPowerOfTen(std::int64_t exponent);
  void ShiftLeft(int bits);
  void ShiftRightByOne();
  // *this -= other; other must not be larger.
  void Subtract(const WideInteger& other);

  bool IsZero() const { return used_ == 0; }
  int BitWidth() const;
  // The 64 bits from bit `shift` upwards: floor(*this / 2^shift) modulo 2^64.
  std::uint64_t BitsFrom(int shift) const;

  friend bool operator>=(const WideInteger& a, const WideInteger& b);
  friend std::uint64_t Quotient(WideInteger numerator, const WideInteger& divisor, int quotient_bits);

 private:
  static constexpr int kLimbCount = kCapacityBits / 64;

  void Trim();

  int used_ = 0;  // limbs in use; the highest one is non-zero, and all limbs above are zero
  std::array<std::uint64_t, kLimbCount> limbs_{};
};

// floor(numerator / divisor) for a quotient below 2^(quotient_bits + 1).
std::uint64_t Quotient(WideInteger numerator, const WideInteger& divisor, int quotient_bits);

}  // namespace untersetzung
