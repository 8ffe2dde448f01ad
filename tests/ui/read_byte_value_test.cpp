/*
 * Drives the entry of a byte from typed keys through editing to the returned value, comparing the
 * whole trace of drawing calls and key reads. The expected traces are built with FieldTrace, so
 * box, underline and text follow from a field's position and width. Further tests stop in the
 * middle of an entry, dismiss the warning by a click, and type numbers too long for an integer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "number_entry_fixture.h"

namespace untersetzung::testing {
namespace {

using ReadByteValueTest = NumberEntryTest;

const std::string kWarning = "OutTextXY 200 200 15 0 0 \"Achtung bitte nur Zahlen von 0 bis 255 eingeben\"";
// The fill that wipes the warning's line once it is dismissed, from the text's left edge to x =
// 639.
const std::string kBand = "Bar 200 200 639 208 7";

// Two and three places at the same spot: the box of f2 runs from (398, 147) to (416, 159), that of
// f3 to x = 424.
constexpr FieldTrace f2{400, 150, 2};
constexpr FieldTrace f3{400, 150, 3};

struct ByteCase {
  const char* name;
  FieldTrace field;
  std::uint8_t value;
  FieldFill fill;
  std::vector<KeyCode> keys;
  std::uint8_t result;
  std::vector<std::string> calls;

  // GoogleTest finds this through argument-dependent lookup and prints the name of a failed case
  // instead of the object's bytes.
  friend void PrintTo(const ByteCase& c, std::ostream* os) { *os << c.name; }
};

class ReadByteValueCases : public ReadByteValueTest, public ::testing::WithParamInterface<ByteCase> {};

TEST_P(ReadByteValueCases, ShowsEditsAndStores) {
  const ByteCase& c = GetParam();
  Start(c.keys);
  EXPECT_EQ(Read(c.field.x, c.field.y, c.field.n, c.value, c.fill), c.result);
  EXPECT_EQ(Calls(), c.calls);
  // The entry ends by erasing the box in 0 and drawing text in 15, so these colours are left
  // behind whichever path a case took.
  EXPECT_EQ(g().Colour(), 15);
  EXPECT_EQ(g().FillColour(), 0);
}

// A first digit replaces the value shown: 5 typed on " 7" gives "5". The underline marks the place
// after the text but stays within the field, so in three places both "30" and "300" give place 3.
// Enter redraws the text on 0, and a number shorter than the field is then drawn once more,
// padded; None ends up padded with blanks. A value wider than the field, 150 in two places, is
// kept. An emptied field opens again on its old value, 42, but after the warning it opens on 0.
INSTANTIATE_TEST_SUITE_P(
    Passes, ReadByteValueCases,
    ::testing::Values(
        ByteCase{"BlanksFillTheField", f2, 7, FieldFill::Blanks, {kKeyEnter}, 7,
                 {f2.Opened(), f2.Shows(" 7"), KeyLine(13), f2.Erased(), f2.Shows(" 7")}},
        ByteCase{"ZerosFillTheField", f2, 7, FieldFill::Zeros, {kKeyEnter}, 7,
                 {f2.Opened(), f2.Shows("07"), KeyLine(13), f2.Erased(), f2.Shows("07")}},
        ByteCase{"NoFillLeavesTheTextAsItIs", f2, 7, FieldFill::None, {kKeyEnter}, 7,
                 {f2.Opened(), f2.Shows("7"), KeyLine(13), f2.Erased(), f2.Shows("7"), f2.Erased(), f2.Shows(" 7")}},
        ByteCase{"TypedDigitStored", f2, 7, FieldFill::Blanks, {'5', kKeyEnter}, 5,
                 {f2.Opened(), f2.Shows(" 7"), KeyLine('5'), f2.Erased(), f2.Underline(2), f2.Shows("5"), KeyLine(13),
                  f2.Erased(), f2.Shows("5"), f2.Erased(), f2.Shows(" 5")}},
        ByteCase{"ValueWiderThanFieldKept", f2, 150, FieldFill::Zeros, {kKeyEnter}, 150,
                 {f2.Opened(), f2.Shows("150"), KeyLine(13), f2.Erased(), f2.Shows("150")}},
        ByteCase{"EmptiedFieldOpensAgainUnchanged", f2, 42, FieldFill::Blanks, {kKeyBackspace, kKeyEnter, kKeyEnter}, 42,
                 {f2.Opened(), f2.Shows("42"), KeyLine(8), f2.Erased(), f2.Underline(1), f2.Shows(""), KeyLine(13),
                  f2.Erased(), f2.Shows(""), f2.Erased(), f2.Shows(""), f2.Opened(), f2.Shows("42"), KeyLine(13),
                  f2.Erased(), f2.Shows("42")}},
        ByteCase{"SingleDigitInThreePlaces", f3, 0, FieldFill::Blanks, {'7', kKeyEnter}, 7,
                 {f3.Opened(), f3.Shows("  0"), KeyLine('7'), f3.Erased(), f3.Underline(2), f3.Shows("7"), KeyLine(13),
                  f3.Erased(), f3.Shows("7"), f3.Erased(), f3.Shows("  7")}},
        ByteCase{"TooLargeWarnsAndOpensAgainAtZero", f3, 7, FieldFill::Blanks,
                 {'3', '0', '0', kKeyEnter, ' ', '2', '5', '5', kKeyEnter}, 255,
                 {f3.Opened(), f3.Shows("  7"), KeyLine('3'), f3.Erased(), f3.Underline(2), f3.Shows("3"), KeyLine('0'),
                  f3.Erased(), f3.Underline(3), f3.Shows("30"), KeyLine('0'), f3.Erased(), f3.Underline(3),
                  f3.Shows("300"), KeyLine(13), f3.Erased(), f3.Shows("300"), kWarning, KeyLine(' '), kBand, f3.Opened(),
                  f3.Shows("  0"), KeyLine('2'), f3.Erased(), f3.Underline(2), f3.Shows("2"), KeyLine('5'), f3.Erased(),
                  f3.Underline(3), f3.Shows("25"), KeyLine('5'), f3.Erased(), f3.Underline(3), f3.Shows("255"),
                  KeyLine(13), f3.Erased(), f3.Shows("255")}},
        // The wait takes only the 0; the scan code 72 then arrives in the new field as a letter.
        ByteCase{"CursorKeyDismissingWarningReachesField", f3, 7, FieldFill::None,
                 {'3', '0', '0', kKeyEnter, 0, CodeOf(ScanCode::Up), kKeyEnter}, 0,
                 {f3.Opened(), f3.Shows("7"), KeyLine('3'), f3.Erased(), f3.Underline(2), f3.Shows("3"), KeyLine('0'),
                  f3.Erased(), f3.Underline(3), f3.Shows("30"), KeyLine('0'), f3.Erased(), f3.Underline(3),
                  f3.Shows("300"), KeyLine(13), f3.Erased(), f3.Shows("300"), kWarning, KeyLine(0), kBand, f3.Opened(),
                  f3.Shows("0"), KeyLine(72), f3.Erased(), f3.Shows("0"), KeyLine(13), f3.Erased(), f3.Shows("0"),
                  f3.Erased(), f3.Shows("  0")}}),
    [](const ::testing::TestParamInfo<ByteCase>& test_case) { return test_case.param.name; });

TEST_F(ReadByteValueTest, WarningSetsValueToZeroAtOnce) {
  Start({'3', '0', '0', kKeyEnter, ' '});
  // The space dismisses the warning and uses up the script, so the next read throws ProgramEnd.
  // The new field must have been drawn by then.
  EXPECT_THROW(Read(400, 150, 3, 7, FieldFill::Blanks), ProgramEnd);  // waiting in the new field
  ASSERT_FALSE(Calls().empty());
  EXPECT_EQ(Calls().back(), f3.Shows("  0"));  // which opened on the value 0
}

// Any click dismisses the warning, on the field or anywhere else, as any key does.
TEST_F(ReadByteValueTest, AClickDismissesTheWarning) {
  auto drawing = [&](const char* script) {
    StartScript(script);
    EXPECT_EQ(Read(400, 150, 3, 7, FieldFill::Blanks), 5);
    return Drawing();
  };
  // The wait uses up the x, so the 5 is the first key to reach the new field, where it replaces
  // the 0.
  const std::vector<std::string> by_key = drawing("3 0 0 Enter x 5 Enter");
  EXPECT_EQ(drawing("3 0 0 Enter Click:0,0 5 Enter"), by_key);
  EXPECT_EQ(drawing("3 0 0 Enter Click:400,150 5 Enter"), by_key);
}

// Digit strings far beyond any integer type must neither wrap round into the
// range nor be accepted.
TEST_F(ReadByteValueTest, OnlyNumbersUpTo255AreAccepted) {
  struct Case {
    std::string digits;
    bool accepted;
    std::uint8_t result;
  };
  const Case cases[] = {
      {"255", true, 255},
      {"256", false, 0},
      {"00255", true, 255},
      {"00000000000000000000000000000000000000000000000000000000000000000000000000000000007", true, 7},
      {"32768", false, 0},  // negative in 16 bits
      {"65791", false, 0},  // 255 after wrapping round in 16 bits
      {"99999999999999999999", false, 0},
      {"1" + std::string(254, '0'), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    std::vector<KeyCode> keys(c.digits.begin(), c.digits.end());
    keys.push_back(kKeyEnter);
    if (!c.accepted) keys.insert(keys.end(), {' ', kKeyEnter});  // dismiss, then take the 0 shown
    Start(keys);
    // The field is as wide as the digits, so none is turned away for lack of room; the longest
    // string, 255 digits, is also the most the fixture's byte for places can hold. The starting
    // value 1 is the result of no case, so an entry that stored nothing would show.
    EXPECT_EQ(Read(10, 20, static_cast<int>(c.digits.size()), 1, FieldFill::Blanks), c.result);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), kWarning), c.accepted ? 0 : 1);
  }
}

}  // namespace
}  // namespace untersetzung::testing
