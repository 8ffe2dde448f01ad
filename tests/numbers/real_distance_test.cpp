/*
 * Checks that CompareDistances tells which of two reals lies nearer to a target, with less meaning
 * the first. The cases run from small whole numbers to the ends of the range, where distances
 * rounded to 40 bits would come out equal.
 */
#include "numbers/real_distance.h"

#include <gtest/gtest.h>

#include <compare>

namespace untersetzung {
namespace {

// One rounded division, so 1/3 is stored as a near value; repeating the call gives the same bits,
// which the equal cases rely on.
Real Quotient(std::int64_t numerator, std::int64_t denominator) {
  return Real::FromInteger(numerator) / Real::FromInteger(denominator);
}

TEST(CompareDistancesTest, ExactlyWhateverTheScales) {
  const Real tiny = Real::FromParts(false, std::uint64_t{1} << 39, Real::kMinExponent);  // the smallest real
  const Real huge = Real::FromParts(false, (std::uint64_t{1} << 40) - 1, Real::kMaxExponent);  // the largest
  const Real one = Real::FromInteger(1);
  struct Case {
    const char* what;
    Real a, b, target;
    std::strong_ordering order;
  };
  // For target 10, 9 is 1 away and 12 is 2 away, so the order is less. With the smallest real
  // against zero and target 1, the distances are 1 - tiny and 1: still less, though both would
  // round to 1.
  const Case cases[] = {
      {"nearer below", Real::FromInteger(9), Real::FromInteger(12), Real::FromInteger(10), std::strong_ordering::less},
      {"nearer above", Real::FromInteger(13), Real::FromInteger(6), Real::FromInteger(10), std::strong_ordering::less},
      {"farther", Real::FromInteger(2), Real::FromInteger(11), Real::FromInteger(10), std::strong_ordering::greater},
      {"equal on either side", Real::FromInteger(7), Real::FromInteger(13), Real::FromInteger(10),
       std::strong_ordering::equal},
      {"the same value", Quotient(1039, 100), Quotient(1039, 100), Real::FromInteger(3), std::strong_ordering::equal},
      {"on the target", Quotient(1, 3), Quotient(1, 3), Quotient(1, 3), std::strong_ordering::equal},
      {"zero against the target", Real(), Real::FromInteger(2), one, std::strong_ordering::equal},
      // One unit in the last place apart, then the extremes of the range.
      {"one unit in the last place", Real::FromParts(false, (std::uint64_t{1} << 39) + 1, -39), Real::FromInteger(2), one,
       std::strong_ordering::less},
      {"the smallest real", tiny, Real(), one, std::strong_ordering::less},
      {"the largest real", huge, tiny, one, std::strong_ordering::greater},
      {"far from the largest", tiny, huge, huge, std::strong_ordering::greater},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(CompareDistances(c.a, c.b, c.target) == c.order) << c.what;
    // Comparing 0 with an ordering reverses it: less becomes greater and equal stays equal.
    EXPECT_TRUE(CompareDistances(c.b, c.a, c.target) == (0 <=> c.order)) << c.what << ", swapped";
  }
}

}  // namespace
}  // namespace untersetzung
