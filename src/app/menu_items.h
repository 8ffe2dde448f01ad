#pragma once

#include <string_view>

#include "ui/menu_grid.h"

namespace untersetzung {

struct MenuEntry {
  int column, row;
  std::int16_t x, y;
  std::string_view caption;
};

// Writes the entries' positions and captions into the grid.
template <std::size_t N>
void WriteMenuItems(MenuGrid& grid, const MenuEntry (&entries)[N]) {
  for (const MenuEntry& e : entries) {
    MenuItem& item = grid.Item(e.column, e.row);
    item.X = e.x;
    item.Y = e.y;
    item.Caption = e.caption;
  }
}

// The style of the two screens' own menus: grey boxes with a blue shadow, the
// current item white on blue, no old cell and no partner.
constexpr MenuStyle ScreenMenuStyle(std::uint8_t columns, std::uint8_t rows) {
  return {.ColumnCount = columns, .RowCount = rows, .PanelShadow = kNo, .Panel = kNo, .PanelColor = 0,
          .Frame = kNo, .FrameColor = 0, .ItemShadow = kYes, .MarginX = 3, .MarginY = 3, .HighlightFill = 9,
          .HighlightText = 15, .ItemFill = 1, .ItemText = 0, .FirstLetterColor = 16, .OldColumn = 0, .OldRow = 0,
          .BarMode = 0, .OldFill = 7, .OldText = 15, .PartnerOffset = 0};
}

}  // namespace untersetzung
