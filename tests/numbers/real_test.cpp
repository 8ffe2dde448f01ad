/*
 * Checks Real, a number held as a sign, a 40-bit significand and a power of two, through
 * conversion, arithmetic, range limits and comparison. Most tests take a result apart with PartsOf
 * and compare it with parts worked out by hand or by the exact reference functions, so an error of
 * one unit in the last place shows. Nonzero values have a significand from 2^39 to 2^40 - 1, which
 * gives each value just one pair of parts; zero has 0 and 0.
 */
#include "numbers/real.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "exact_reference.h"
#include "numbers/uint128.h"

namespace untersetzung {
namespace {

using testing::NearestProduct;
using testing::NearestQuotient;
using testing::RealParts;

// The sign is left out, so 6 and -6 have equal parts; tests that care about it ask IsNegative as
// well.
RealParts PartsOf(Real value) { return {value.Significand(), value.Exponent()}; }

constexpr std::uint64_t kTop = std::uint64_t{1} << 39;  // the smallest normalised significand
constexpr std::uint64_t kLargestSignificand = (std::uint64_t{1} << 40) - 1;

TEST(RealTest, WholeNumbersConvertExactly) {
  struct Case {
    std::int64_t value;
    RealParts parts;
    bool negative;
  };
  // The significand is shifted until its top bit is bit 39, and the exponent makes up for it: 3
  // becomes 3 * 2^38 with exponent -38. 23205 has 15 bits, so it moves up by 25. The lowest 64-bit
  // integer is -2^63, or 2^39 * 2^24 with a sign, although its magnitude does not fit the signed
  // type.
  const Case cases[] = {
      {1, {kTop, -39}, false},
      {3, {3 * (kTop >> 1), -38}, false},
      {-6, {3 * (kTop >> 1), -37}, true},
      {23205, {23205ull << 25, -25}, false},
      {(std::int64_t{1} << 40) - 1, {kLargestSignificand, 0}, false},
      {std::numeric_limits<std::int64_t>::min(), {kTop, 24}, true},
  };
  for (const Case& c : cases) {
    Real real = Real::FromInteger(c.value);
    EXPECT_EQ(PartsOf(real), c.parts) << c.value;
    EXPECT_EQ(real.IsNegative(), c.negative) << c.value;
  }
  EXPECT_TRUE(Real::FromInteger(0).IsZero());
  EXPECT_FALSE(Real::FromInteger(0).IsNegative());
}

TEST(RealTest, PartsBeyondFortyBitsRoundHalvesUp) {
  struct Case {
    std::uint64_t significand;
    std::int32_t exponent;
    RealParts rounded;
  };
  // 2^40 + 1 has 41 bits; halved it is 2^39 + 1/2, which rounds up to kTop + 1 with exponent 1.
  // 2^41 - 1 halves to 2^40 - 1/2 and rounds up to 2^40, one bit too wide, so it is halved again
  // to kTop with exponent 2.
  const Case cases[] = {
      {(std::uint64_t{1} << 40) + 1, 0, {kTop + 1, 1}},              // exactly half: up
      {(std::uint64_t{1} << 41) + 1, 0, {kTop, 2}},                  // below half: down
      {(std::uint64_t{1} << 41) + 3, 0, {kTop + 1, 2}},              // above half: up
      {(std::uint64_t{1} << 41) - 1, 0, {kTop, 2}},                  // up into the next power of two
      {std::numeric_limits<std::uint64_t>::max(), -3, {kTop, 22}},   // all 64 bits
      {1, 5, {kTop, -34}},                                            // narrow ones are widened
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PartsOf(Real::FromParts(false, c.significand, c.exponent)), c.rounded) << c.significand;
  }
  // FromInteger has to round as FromParts does once a whole number needs more than 40 bits.
  EXPECT_TRUE(Real::FromInteger((std::int64_t{1} << 40) + 1) == Real::FromParts(false, kTop + 1, 1));
  // Halves go to the larger magnitude for negative values too.
  EXPECT_TRUE(Real::FromInteger(-(std::int64_t{1} << 40) - 1) == Real::FromParts(true, kTop + 1, 1));
}

TEST(RealTest, PiIsTheNearestFortyBitValue) {
  // pi = 3.141592653589793238462643..., so pi * 10^24 lies in [kPiDigits, kPiDigits + 1).
  const UInt128 kPiDigits = static_cast<UInt128>(3141592653589ull) * 1'000'000'000'000ull + 793238462643ull;
  UInt128 ten_to_24 = static_cast<UInt128>(1'000'000'000'000ull) * 1'000'000'000'000ull;
  Real pi = Real::Pi();
  ASSERT_EQ(pi.Exponent(), -38);  // pi lies in [2, 4)
  // Widened before multiplying: twice the significand times 10^24 takes about 121 bits, which
  // still fits in 128.
  UInt128 significand = pi.Significand();
  // |significand / 2^38 - pi| < 1 / 2^39, multiplied through by 2^39 * 10^24.
  EXPECT_LT((2 * significand - 1) * ten_to_24, kPiDigits << 39);
  // Each bound uses the end of the digit interval that makes it harder to meet, so the cut-off
  // digits of pi cannot let a wrong value pass.
  EXPECT_LT((kPiDigits + 1) << 39, (2 * significand + 1) * ten_to_24);
  EXPECT_FALSE(pi.IsNegative());
}

// The gear ratios and their partners over every setting the program can reach:
// each quotient bit for bit as exact arithmetic rounds it.
TEST(RealTest, GearRatioQuotientsAreCorrectlyRounded) {
  for (std::uint64_t pinion = 12; pinion <= 24; ++pinion) {
    for (std::uint64_t spur = 81; spur <= 91; ++spur) {
      for (std::uint64_t belt = 1; belt <= 99; ++belt) {
        Real divisor = Real::FromInteger(static_cast<std::int64_t>(pinion * belt));
        for (std::uint64_t diff = 0; diff <= 99; ++diff) {
          Real ratio = Real::FromInteger(static_cast<std::int64_t>(spur * diff)) / divisor;
          // Zero is handled apart because the reference doubles its numerator until it is large
          // enough, and a zero would never get there.
          RealParts expected = diff == 0 ? RealParts{} : NearestQuotient(spur * diff, pinion * belt);
          if (PartsOf(ratio) != expected) {
            ADD_FAILURE() << spur << "*" << diff << " / " << pinion << "*" << belt << ": got " << ratio.Significand()
                          << "*2^" << ratio.Exponent() << ", expected " << expected.significand << "*2^"
                          << expected.exponent;
            // Stops at the first mismatch, as the loops cover about 1.4 million quotients and a
            // broken division could report a failure for a great many of them.
            return;
          }
        }
      }
    }
  }
}

TEST(RealTest, ProductsAreCorrectlyRounded) {
  // Products as the tire screen forms them (a quotient times a whole number), and
  // products of two full-width significands.
  for (std::int64_t numerator = 1; numerator <= 300; numerator += 7) {
    for (std::int64_t denominator = 1; denominator <= 300; denominator += 11) {
      Real quotient = Real::FromInteger(numerator) / Real::FromInteger(denominator);
      for (std::int64_t factor = 1; factor <= 255; ++factor) {
        Real product = quotient * Real::FromInteger(factor);
        Real factor_real = Real::FromInteger(factor);
        // The expected value starts from the quotient as already rounded, so just the rounding of
        // the multiplication is under test.
        RealParts expected = NearestProduct(PartsOf(quotient), PartsOf(factor_real));
        ASSERT_EQ(PartsOf(product), expected) << numerator << "/" << denominator << " * " << factor;
      }
    }
  }
  // The ends of the significand range give both widths of a full product: kTop squared is 2^78,
  // which has 79 bits, while the largest squared needs 80.
  const std::array<std::uint64_t, 4> significands = {kTop, kTop + 1, 0xC90FDAA221, kLargestSignificand};
  for (std::uint64_t a : significands) {
    for (std::uint64_t b : significands) {
      // The second factor is negative, so the sign is checked on its own below while the reference
      // compares magnitudes.
      Real product = Real::FromParts(false, a, -39) * Real::FromParts(true, b, 3);
      EXPECT_EQ(PartsOf(product), NearestProduct({a, -39}, {b, 3})) << a << " * " << b;
      EXPECT_TRUE(product.IsNegative());
    }
  }
}

TEST(RealTest, SignsOfProductsAndQuotients) {
  Real two = Real::FromInteger(2);
  Real minus_three = Real::FromInteger(-3);
  EXPECT_TRUE(two * minus_three == Real::FromInteger(-6));
  EXPECT_TRUE(minus_three * minus_three == Real::FromInteger(9));
  EXPECT_TRUE(minus_three / minus_three == Real::FromInteger(1));
  EXPECT_TRUE((Real::FromInteger(-6) / two) == minus_three);
  // Zero carries no sign, even when the other operand is negative.
  EXPECT_FALSE((Real() * minus_three).IsNegative());
  EXPECT_FALSE((Real() / minus_three).IsNegative());
  // Division by zero gives zero; it neither saturates nor throws.
  EXPECT_TRUE((two / Real()).IsZero());
}

TEST(RealTest, ResultsBeyondTheRangeSaturate) {
  Real largest = Real::FromParts(false, kLargestSignificand, Real::kMaxExponent);
  Real smallest = Real::FromParts(false, kTop, Real::kMinExponent);
  Real two = Real::FromInteger(2);
  EXPECT_EQ(PartsOf(largest * two), PartsOf(largest));
  EXPECT_EQ(PartsOf(largest / (smallest * two)), PartsOf(largest));
  // Widening the significand 1 to 40 bits takes 39 off the exponent, which still leaves it far
  // above the maximum.
  EXPECT_EQ(PartsOf(Real::FromParts(false, 1, std::numeric_limits<std::int32_t>::max())), PartsOf(largest));
  // Evaluated from the left: -1 * largest is in range, and the second factor then pushes it past
  // the end, where it stays at the largest magnitude and keeps its sign.
  Real negative = Real::FromInteger(-1) * largest * largest;
  EXPECT_EQ(PartsOf(negative), PartsOf(largest));
  EXPECT_TRUE(negative.IsNegative());
  // Below the range a result drops to zero and does not stop at the smallest real, so the sign
  // goes too.
  EXPECT_TRUE((smallest / two).IsZero());
  EXPECT_FALSE((Real::FromInteger(-1) * smallest / two).IsNegative());
  EXPECT_TRUE((smallest * smallest).IsZero());
  // Doubling the smallest real is exact and in range, so halving it again must give back the same
  // parts.
  EXPECT_EQ(PartsOf(smallest * two / two), PartsOf(smallest));
}

TEST(RealTest, ComparisonsFollowTheValues) {
  Real largest = Real::FromParts(false, kLargestSignificand, Real::kMaxExponent);
  // Strictly ascending with no value twice, so the indices alone tell the expected result for each
  // pair. The negative values matter because among them the larger magnitude is the smaller
  // number.
  const std::array<Real, 9> ascending = {
      Real::FromInteger(-1) * largest, Real::FromInteger(-2),   Real::FromInteger(-1) / Real::FromInteger(2),
      Real(),                          Real::FromInteger(1) / Real::FromInteger(3), Real::FromInteger(1),
      Real::FromInteger(3) / Real::FromInteger(2), Real::FromInteger(2), largest,
  };
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " " << j;
      EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << " " << j;
      EXPECT_EQ(ascending[i] > ascending[j], i > j) << i << " " << j;
    }
  }
}

}  // namespace
}  // namespace untersetzung
