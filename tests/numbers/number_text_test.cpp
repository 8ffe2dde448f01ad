#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>
#include <string>

#include "exact_reference.h"

namespace untersetzung {
namespace {

using testing::DecimalNumber;
using testing::NearestQuotient;
using testing::RealParts;

RealParts PartsOf(Real value) { return {value.Significand(), value.Exponent()}; }

Real Quotient(std::int64_t numerator, std::int64_t denominator) {
  return Real::FromInteger(numerator) / Real::FromInteger(denominator);
}

// As the gear table forms its ratios: two whole-number products, one rounded division.
Real GearRatio(int pinion, int spur, int belt_pulley, int diff_pulley) {
  return Quotient(spur * diff_pulley, pinion * belt_pulley);
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 39;
constexpr std::uint64_t kLargestSignificand = (std::uint64_t{1} << 40) - 1;

TEST(WholeNumberTextTest, DigitsWithoutPadding) {
  struct Case {
    std::uint64_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"}, {7, "7"}, {80, "80"}, {255, "255"}, {23205, "23205"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeNumberText(c.value).view(), c.text);
}

TEST(TenthsTextTest, OneDecimalFromTenths) {
  struct Case {
    std::uint64_t tenths;
    const char* text;
  };
  const Case cases[] = {{0, "0.0"}, {5, "0.5"}, {10, "1.0"}, {74, "7.4"}, {212, "21.2"}, {9999, "999.9"}};
  for (const Case& c : cases) EXPECT_EQ(TenthsText(c.tenths).view(), c.text) << c.tenths;
}

// Values made as the program makes them: quotients of whole numbers, one rounded division each.
TEST(TwoDecimalTextTest, RoundsOnTheThirdDecimalOfTheStoredValue) {
  struct Case {
    std::int64_t numerator;
    std::int64_t denominator;
    const char* text;
  };
  const Case cases[] = {
      {0, 1, "0.00"},
      {4, 1000, "0.00"},
      {49, 10000, "0.00"},
      {5, 1000, "0.01"},  // rounding up from below the first decimal digit
      {1, 20, "0.05"},
      {1, 2, "0.50"},
      {3125, 1000, "3.13"},  // a half below 8 keeps its exact value and rounds up
      {9999, 1000, "10.00"},
      {81 * 33, 12 * 15, "14.85"},
      {14875, 1000, "14.87"},  // the division by ten moves this half just below
      {123456, 1000, "123.46"},
      {999999, 1000, "1000.00"},
      {91 * 99, 12 * 1, "750.75"},
      {99999, 10, "9999.90"},
      {100, 1, "100.00"},
      {1'000'000'000'000'000, 1, "1000000000000000.00"},
      // Only eleven digits are kept, and the twelfth rounds them.
      {123'456'789'012'345, 1000, "123456789010.00"},
      {123'456'789'016'345, 1000, "123456789020.00"},
      {999'999'999'999'500, 1000, "1000000000000.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TwoDecimalText(Quotient(c.numerator, c.denominator)).view(), c.text)
        << c.numerator << "/" << c.denominator;
  }
}

TEST(TwoDecimalTextTest, HalfwayGearRatiosWithTheDefaultPulleys) {
  struct Case {
    int pinion;
    int spur;
    const char* text;
  };
  const Case cases[] = {
      {24, 81, "7.43"}, {24, 87, "7.97"}, {16, 82, "11.27"}, {16, 86, "11.82"}, {16, 90, "12.37"},
      {12, 91, "16.68"}, {12, 84, "15.40"}, {13, 91, "15.40"}, {18, 85, "10.39"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TwoDecimalText(GearRatio(c.pinion, c.spur, 15, 33)).view(), c.text) << c.pinion << "/" << c.spur;
  }
}

TEST(TwoDecimalTextTest, HugeValuesFillTheTextWithTheirLeadingDigits) {
  // 10^20 is not exact in 40 bits, but the nearest real scaled by the nearest
  // power of ten is exactly 1.
  Real ten_to_ten = Real::FromInteger(10'000'000'000);
  EXPECT_EQ(TwoDecimalText(ten_to_ten * ten_to_ten).view(), "100000000000000000000.00");

  // Just below 2^1000 = 1.07150860718...e301 the decimal exponent is one more
  // than the binary exponent suggests; the text is cut off at 255 digits.
  Text text = TwoDecimalText(Real::FromParts(false, kLargestSignificand, 960));
  EXPECT_EQ(text.view(), "10715086072" + std::string(244, '0'));

  Text largest = TwoDecimalText(Real::FromParts(false, kLargestSignificand, Real::kMaxExponent));
  EXPECT_EQ(largest.size(), 255u);
  EXPECT_EQ(largest.view().substr(0, 11), "17976931349");
}

TEST(TwoDecimalTextTest, NegativeValuesGetASign) {
  EXPECT_EQ(TwoDecimalText(Quotient(-3, 2)).view(), "-1.50");
}

// Every ratio any setting can produce. Away from exact halves the text is the
// exact ratio rounded to hundredths; an exact half may go either way (the
// cases above say which), but always to a neighbour. Every text reads back
// to a value with the same text.
TEST(TwoDecimalTextTest, AllGearRatiosMatchExactRounding) {
  auto text_of = [](std::int64_t hundredths) {
    std::array<char, 24> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%lld.%02lld", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    return Text(buffer.data());
  };
  std::vector<bool> written(91 * 99 * 100 / 12 + 2);  // by hundredths, up to the largest ratio
  for (int pinion = 12; pinion <= 24; ++pinion) {
    for (int spur = 81; spur <= 91; ++spur) {
      for (int belt = 1; belt <= 99; ++belt) {
        for (int diff = 0; diff <= 99; ++diff) {
          std::int64_t numerator = spur * diff;
          std::int64_t denominator = pinion * belt;
          std::int64_t hundredths = 100 * numerator / denominator;
          std::int64_t twice_remainder = 2 * (100 * numerator % denominator);
          Text text = TwoDecimalText(GearRatio(pinion, spur, belt, diff));
          std::int64_t rounded = hundredths + (twice_remainder > denominator ? 1 : 0);
          if (twice_remainder == denominator && text == text_of(hundredths + 1)) rounded = hundredths + 1;
          if (text != text_of(rounded)) {
            ADD_FAILURE() << numerator << "/" << denominator << " gave " << text.view();
            return;
          }
          written[static_cast<std::size_t>(rounded)] = true;
        }
      }
    }
  }
  for (std::size_t hundredths = 0; hundredths < written.size(); ++hundredths) {
    if (!written[hundredths]) continue;
    Text text = text_of(static_cast<std::int64_t>(hundredths));
    RealReading reading = ReadReal(text);
    ASSERT_EQ(reading.errorPosition, 0) << text.view();
    ASSERT_EQ(TwoDecimalText(reading.value), text);
  }
}

// The tire screen: travel = (pi / ratio) * old diameter and adjusted ratio =
// (new / old) * ratio, each step rounded, with the ratio read from its text.
struct TireValues {
  std::string travel;
  std::string adjusted;
};

TireValues TireScreen(const char* selected_ratio_text, int old_diameter, int new_diameter) {
  Real ratio = ReadReal(selected_ratio_text).value;
  Real travel = (Real::Pi() / ratio) * Real::FromInteger(old_diameter);
  Real adjusted = (Real::FromInteger(new_diameter) / Real::FromInteger(old_diameter)) * ratio;
  return {std::string(TwoDecimalText(travel).view()), std::string(TwoDecimalText(adjusted).view())};
}

TEST(TwoDecimalTextTest, TireScreenValues) {
  struct Case {
    const char* ratio;
    int old_diameter;
    int new_diameter;
    const char* travel;
    const char* adjusted;
  };
  const Case cases[] = {
      {"10.39", 70, 80, "21.17", "11.87"},
      {"10.39", 80, 80, "24.19", "10.39"},
      {"10.39", 5, 80, "1.51", "166.24"},
      {"6.75", 40, 44, "18.62", "7.43"},  // 7.425 exactly, but the rounded product lies above
      {"0.01", 99, 99, "31101.77", "0.01"},  // the longest travel text: eight characters
  };
  for (const Case& c : cases) {
    TireValues values = TireScreen(c.ratio, c.old_diameter, c.new_diameter);
    EXPECT_EQ(values.travel, c.travel) << c.ratio << " " << c.old_diameter << " " << c.new_diameter;
    EXPECT_EQ(values.adjusted, c.adjusted) << c.ratio << " " << c.old_diameter << " " << c.new_diameter;
  }
}

TEST(RoundToWholeTest, HalvesAwayFromZero) {
  struct Case {
    Real value;
    std::int64_t whole;
  };
  const Case cases[] = {
      {Real(), 0},
      {Quotient(5, 2), 3},
      {Quotient(-5, 2), -3},
      {Quotient(1, 2), 1},
      {Quotient(-1, 2), -1},
      {Quotient(49, 100), 0},
      {Quotient(7, 3), 2},
      {Quotient(1039, 100), 10},
      {Quotient(1, 1'000'000), 0},
      {Real::FromInteger(std::int64_t{1} << 62), std::int64_t{1} << 62},
      {Real::FromInteger(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min()},
      {Real::FromInteger(2) * Real::FromInteger(std::int64_t{1} << 62), std::numeric_limits<std::int64_t>::max()},
      {Real::FromInteger(-4) * Real::FromInteger(std::int64_t{1} << 62), std::numeric_limits<std::int64_t>::min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToWhole(c.value), c.whole) << c.value.Significand() << "*2^" << c.value.Exponent();
  }
}

TEST(ReadRealTest, ReadsNumbersAndFindsTheOffendingCharacter) {
  struct Case {
    const char* text;
    Real value;
    int error_position;
  };
  const Case cases[] = {
      {"", Real(), 1},
      {" 7", Real::FromInteger(7), 0},
      {"7 ", Real(), 2},
      {"-1.5", Quotient(-3, 2), 0},
      {"1e2", Real::FromInteger(100), 0},
      {"1.2.3", Real(), 4},
      {"abc", Real(), 1},
      {"  +2.5E-1", Quotient(1, 4), 0},
      {"1e+2", Real::FromInteger(100), 0},
      {"1.25e1", Quotient(25, 2), 0},
      {"00012", Real::FromInteger(12), 0},
      {"0.00", Real(), 0},
      {"-0", Real(), 0},
      {"1.", Real(), 3},
      {".5", Real(), 1},
      {"-", Real(), 2},
      {"   ", Real(), 4},
      {"1e", Real(), 3},
      {"1e-", Real(), 4},
      {"1,5", Real(), 2},
      {"12.5x", Real(), 5},
  };
  for (const Case& c : cases) {
    RealReading reading = ReadReal(c.text);
    EXPECT_EQ(reading.errorPosition, c.error_position) << '"' << c.text << '"';
    EXPECT_TRUE(reading.value == c.value) << '"' << c.text << '"';
  }
}

TEST(ReadRealTest, TwoDecimalTextsReadAsTheNearestReal) {
  // 6.75 is exact in binary; 10.39 and 0.01 are not.
  EXPECT_EQ(PartsOf(ReadReal("6.75").value), (RealParts{27 * (kTop >> 4), -37}));
  EXPECT_EQ(PartsOf(ReadReal("10.39").value), NearestQuotient(1039, 100));
  EXPECT_EQ(PartsOf(ReadReal("0.01").value), NearestQuotient(1, 100));
  EXPECT_EQ(PartsOf(ReadReal("750.75").value), NearestQuotient(75075, 100));
  EXPECT_EQ(PartsOf(ReadReal("1039e-2").value), NearestQuotient(1039, 100));
}

// Long texts are read in full: the digits that decide the rounding may come
// hundreds of places in.
TEST(ReadRealTest, LongTextsAreRoundedCorrectly) {
  // 2^996 has 300 digits; the next real is 2^996 + 2^957, so 2^996 + 2^956 lies halfway.
  DecimalNumber power = DecimalNumber(1).MultiplyByPower(2, 996);
  DecimalNumber half = DecimalNumber((std::uint64_t{1} << 40) + 1).MultiplyByPower(2, 956);
  DecimalNumber below_half = half;
  below_half.SubtractOne();
  ASSERT_EQ(power.Text().size(), 300u);
  EXPECT_EQ(PartsOf(ReadReal(power.Text()).value), (RealParts{kTop, 957}));
  EXPECT_EQ(PartsOf(ReadReal(half.Text()).value), (RealParts{kTop + 1, 957}));
  EXPECT_EQ(PartsOf(ReadReal(below_half.Text()).value), (RealParts{kTop, 957}));

  // (2^40 + 1) * 2^-140, halfway between 2^-100 and the next real, written with 140 decimals.
  DecimalNumber small_half = DecimalNumber((std::uint64_t{1} << 40) + 1).MultiplyByPower(5, 140);
  DecimalNumber small_below_half = small_half;
  small_below_half.SubtractOne();
  EXPECT_EQ(PartsOf(ReadReal(small_half.Text(140)).value), (RealParts{kTop + 1, -139}));
  EXPECT_EQ(PartsOf(ReadReal(small_below_half.Text(140)).value), (RealParts{kTop, -139}));

  // 1 + 2^-40 lies halfway between 1 and the next real; a digit 1000 places in
  // tips it either way.
  const std::string one_and_half_step = "1.0000000000009094947017729282379150390625";
  std::string above = one_and_half_step + std::string(1000, '0') + "1";
  std::string below = "1.00000000000090949470177292823791503906249" + std::string(1000, '9');
  EXPECT_EQ(PartsOf(ReadReal(one_and_half_step).value), (RealParts{kTop + 1, -39}));
  EXPECT_EQ(PartsOf(ReadReal(above).value), (RealParts{kTop + 1, -39}));
  EXPECT_EQ(PartsOf(ReadReal(below).value), (RealParts{kTop, -39}));
}

TEST(ReadRealTest, ValuesBeyondTheRangeSaturate) {
  RealParts largest{kLargestSignificand, Real::kMaxExponent};
  EXPECT_EQ(PartsOf(ReadReal("1" + std::string(400, '0')).value), largest);
  EXPECT_EQ(PartsOf(ReadReal("1e99999999999999999999").value), largest);
  RealReading negative = ReadReal("-2e400");
  EXPECT_EQ(PartsOf(negative.value), largest);
  EXPECT_TRUE(negative.value.IsNegative());
  EXPECT_TRUE(ReadReal("0." + std::string(400, '0') + "1").value.IsZero());
  EXPECT_TRUE(ReadReal("-1e-99999999999999999999").value.IsZero());
  EXPECT_TRUE(ReadReal("0e99999999999").value.IsZero());
  EXPECT_EQ(ReadReal("0e99999999999").errorPosition, 0);
  // The widest texts still read in range: many significant digits at either end of it.
  const std::string many_nines = "9." + std::string(1000, '9');
  EXPECT_TRUE(ReadReal(many_nines + "e-330").value.IsZero());
  EXPECT_EQ(PartsOf(ReadReal(many_nines + "e330").value), largest);
  EXPECT_EQ(PartsOf(ReadReal(many_nines + "e-300").value), PartsOf(ReadReal("1e-299").value));
  // Exponent and digits that cancel out stay exact.
  EXPECT_EQ(PartsOf(ReadReal("0." + std::string(400, '0') + "5e401").value), (RealParts{5 * (kTop >> 2), -37}));
  EXPECT_EQ(PartsOf(ReadReal("5" + std::string(999, '0') + "e-999").value), (RealParts{5 * (kTop >> 2), -37}));
}

}  // namespace
}  // namespace untersetzung
