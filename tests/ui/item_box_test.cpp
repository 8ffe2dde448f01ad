#include "ui/item_box.h"

#include <gtest/gtest.h>

#include "support/graphics_fixture.h"
#include "ui/menu_paint.h"

namespace untersetzung {
namespace {

using ItemBoxTest = testing::DrawingFixture;

// The box is exactly what painting an item fills: its pixels and no others
// change, edges included; the shadow is not part of it.
TEST_F(ItemBoxTest, IsTheRectanglePaintingFills) {
  g().SetTextStyle(kDefaultFont, 0, 0);
  MenuItem item;
  item.X = 100;
  item.Y = 50;
  item.Caption = std::string_view("10.39");
  MenuStyle style;
  style.MarginX = 1;
  style.MarginY = 3;
  style.ItemShadow = true;
  style.OldFill = 4;
  style.OldText = 5;
  const ScreenBox box = ItemBox(g(), item, style);
  EXPECT_EQ(box, (ScreenBox{99, 47, 141, 61}));

  PaintItem(g(), item, style, ItemRole::Old);  // the old cell's role paints no shadow
  for (int y = 40; y < 70; ++y) {
    for (int x = 90; x < 150; ++x) {
      EXPECT_EQ(Screen().At(x, y) != 0, box.Contains(x, y)) << x << "," << y;
    }
  }
}

TEST(ScreenBox, ContainsItsEdgesAndNothingBeyond) {
  const ScreenBox box{10, 20, 30, 40};
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {{10, 20, true},  {30, 40, true},  {10, 40, true},  {30, 20, true}, {20, 30, true},
                        {9, 30, false},  {31, 30, false}, {20, 19, false}, {20, 41, false}};
  for (const Case& c : cases) EXPECT_EQ(box.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  EXPECT_EQ(box.Shifted(2, 3), (ScreenBox{12, 23, 32, 43}));
}

}  // namespace
}  // namespace untersetzung
