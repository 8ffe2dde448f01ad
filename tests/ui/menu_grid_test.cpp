/*
 * Pins down the storage order of a menu grid and the search for the row that partners a current
 * item. The first part writes through one address and reads through another; the second fills
 * column one of a fresh grid for each case. The search ends at row 142, although row 143 can be
 * addressed too.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/menu_grid.h"

namespace untersetzung::testing {
namespace {

TEST(MenuGridAddressing, ColumnsRunOnIntoTheNextColumnsStorage) {
  // A column takes up 142 places, so the index is 142 * (column - 1) + row: (3, 141) gives 284 +
  // 141 = 425.
  EXPECT_EQ(MenuGrid::BlockIndex(1, 1), 1);
  EXPECT_EQ(MenuGrid::BlockIndex(2, 1), 143);  // settings menu, 2 x 3
  EXPECT_EQ(MenuGrid::BlockIndex(1, 143), 143);  // last row of the gear table
  EXPECT_EQ(MenuGrid::BlockIndex(1, 142), MenuGrid::BlockIndex(2, 0));
  EXPECT_EQ(MenuGrid::BlockIndex(3, 141), 425);

  MenuGrid grid;
  grid.Item(2, 1).TagA = 77;
  EXPECT_EQ(&grid.Item(1, 143), &grid.Item(2, 1));
  EXPECT_EQ(grid.Item(1, 143).TagA, 77);
}

struct PartnerCase {
  const char* name;
  int tag_a, tag_b, offset;  // of the current item
  std::vector<std::pair<int, std::pair<int, int>>> column_one;  // row, (TagA, TagB)
  int expected_row;
};

class PartnerSearch : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(PartnerSearch, StopsAtTheFirstMatchOfRowsOneTo142) {
  const PartnerCase& c = GetParam();
  MenuGrid grid;
  for (const auto& [row, tags] : c.column_one) {
    grid.Item(1, row).TagA = static_cast<std::uint8_t>(tags.first);
    grid.Item(1, row).TagB = static_cast<std::uint8_t>(tags.second);
  }
  MenuItem current;
  current.TagA = static_cast<std::uint8_t>(c.tag_a);
  current.TagB = static_cast<std::uint8_t>(c.tag_b);
  EXPECT_EQ(PartnerRow(grid, current, c.offset), c.expected_row);
}

// The row sought has TagA less the offset and TagB plus it: 14 and 85 with offset 2 look for 12
// and 87. The results are not cut to a byte, so 1 - 2 is -1 and not 255, and 254 + 2 is 256 and
// not 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartnerSearch,
    ::testing::Values(
        PartnerCase{"FirstOfTwoMatches", 14, 85, 2, {{9, {12, 87}}, {5, {12, 87}}}, 5},
        PartnerCase{"RowOne", 14, 85, 2, {{1, {12, 87}}}, 1},
        PartnerCase{"BothTagsMustMatch", 14, 85, 2, {{3, {12, 86}}, {4, {13, 87}}, {6, {12, 87}}}, 6},
        PartnerCase{"OffsetFive", 20, 80, 5, {{7, {15, 85}}}, 7},
        PartnerCase{"Row140", 14, 85, 2, {{140, {12, 87}}}, 140},
        PartnerCase{"Row141", 14, 85, 2, {{141, {12, 87}}}, 141},
        PartnerCase{"Row142", 14, 85, 2, {{142, {12, 87}}}, 142},
        PartnerCase{"NoneGives142", 14, 85, 2, {}, 142},
        PartnerCase{"Row143IsNotSearched", 14, 85, 2, {{143, {12, 87}}}, 142},
        PartnerCase{"NegativeTagADoesNotWrap", 1, 85, 2, {{3, {255, 87}}}, 142},
        PartnerCase{"TagBAbove255DoesNotWrap", 10, 254, 2, {{3, {8, 0}}}, 142}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace untersetzung::testing
