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
// current item white on blue.
inline MenuStyle ScreenMenuStyle(std::uint8_t columns, std::uint8_t rows) {
  MenuStyle style;
  style.ColumnCount = columns;
  style.RowCount = rows;
  style.PanelColor = 0;
  style.FrameColor = 0;
  style.ItemShadow = kYes;
  style.MarginX = 3;
  style.MarginY = 3;
  style.HighlightFill = 9;
  style.HighlightText = 15;
  style.ItemFill = 1;
  style.ItemText = 0;
  style.FirstLetterColor = 16;
  style.OldColumn = 0;
  style.OldRow = 0;
  style.BarMode = 0;
  style.PartnerOffset = 0;
  return style;
}

}  // namespace untersetzung
