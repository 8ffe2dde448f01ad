#include "ui/paint_order.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace untersetzung::testing {
namespace {

class PaintOrderTest : public MenuTest {
 protected:
  void SetUp() override { Start(); }
  std::optional<MenuCell> At(const PaintOrder& order, int x, int y) { return order.CellAt(g(), grid, style, {x, y}); }
};

struct PointCase {
  int x, y;
  std::optional<MenuCell> cell;
};

// The box of "10.39" at (100, 50) with margins 1 and 3 reaches from (99, 47)
// to (141, 61); its shadow, 2 right and 3 down, is not part of it.
TEST_F(PaintOrderTest, TakesTheBoxWithItsEdgesAndNotThePixelJustOutside) {
  style.MarginX = 1;
  style.MarginY = 3;
  style.ItemShadow = true;
  style.ColumnCount = 1;
  style.RowCount = 1;
  Place(1, 1, 100, 50, "10.39");
  const PaintOrder order(style);
  constexpr MenuCell kItem{1, 1};
  const PointCase cases[] = {
      {99, 47, kItem},  {141, 47, kItem}, {99, 61, kItem},  {141, 61, kItem},         {120, 54, kItem},
      {98, 54, {}},     {142, 54, {}},    {120, 46, {}},    {120, 62, {}},            {98, 46, {}},
      {142, 62, {}},    {143, 64, {}},    {0, 0, {}},       {639, 479, {}},
  };
  for (const PointCase& c : cases) EXPECT_EQ(At(order, c.x, c.y), c.cell) << c.x << "," << c.y;
}

// Two boxes that overlap from x = 57 to 71: the one painted last is on top.
class PaintOrderOverlap : public PaintOrderTest {
 protected:
  void SetUp() override {
    PaintOrderTest::SetUp();
    FillTable(2, 2);
    Place(1, 1, 20, 30, "AAAAAA");  // box 17 to 71
    Place(1, 2, 60, 30, "BB");      // box 57 to 79
  }
};

TEST_F(PaintOrderOverlap, TheLaterCellInDrawingOrderIsOnTopAtFirst) {
  const PaintOrder order(style);
  const PointCase cases[] = {{56, 33, MenuCell{1, 1}}, {57, 33, MenuCell{1, 2}}, {71, 33, MenuCell{1, 2}},
                             {72, 33, MenuCell{1, 2}}, {79, 33, MenuCell{1, 2}}, {80, 33, {}}};
  for (const PointCase& c : cases) EXPECT_EQ(At(order, c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(PaintOrderOverlap, ACellPaintedAgainComesOnTop) {
  PaintOrder order(style);
  order.Painted(1, 1);
  EXPECT_EQ(At(order, 57, 33), (MenuCell{1, 1}));
  EXPECT_EQ(At(order, 72, 33), (MenuCell{1, 2}));  // beyond the first box
  order.Painted(1, 2);
  EXPECT_EQ(At(order, 57, 33), (MenuCell{1, 2}));
  order.Painted(1, 1);
  order.Painted(2, 2);  // elsewhere
  EXPECT_EQ(At(order, 71, 33), (MenuCell{1, 1}));
}

// Column 2 is painted after all of column 1, whatever the rows.
TEST_F(PaintOrderOverlap, ColumnsArePaintedOneAfterTheOther) {
  Place(2, 1, 20, 30, "XXXXXXXXXX");  // box 17 to 103, over both of column 1
  const PaintOrder order(style);
  EXPECT_EQ(At(order, 30, 33), (MenuCell{2, 1}));
  EXPECT_EQ(At(order, 75, 33), (MenuCell{2, 1}));
}

// Only the ColumnCount x RowCount cells are the menu's: an item beyond the
// counts takes no click and its painting is not recorded.
TEST_F(PaintOrderOverlap, CellsOutsideTheCountsDoNotCount) {
  Place(1, 3, 60, 30, "CCCCCC");  // over both boxes, in row 3 of a two-row menu
  Place(3, 1, 200, 200, "D");
  PaintOrder order(style);
  order.Painted(1, 3);
  order.Painted(3, 1);
  order.Painted(0, 1);
  order.Painted(1, 0);
  EXPECT_EQ(At(order, 57, 33), (MenuCell{1, 2}));
  EXPECT_EQ(At(order, 100, 33), std::nullopt);
  EXPECT_EQ(At(order, 202, 202), std::nullopt);
}

}  // namespace
}  // namespace untersetzung::testing
