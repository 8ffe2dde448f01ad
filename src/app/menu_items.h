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
  return {.ColumnCount = columns, .RowCount = rows, .PanelShadow = false, .Panel = false, .PanelColor = kBlack,
          .Frame = false, .FrameColor = kBlack, .ItemShadow = true, .MarginX = 3, .MarginY = 3, .HighlightFill = kLightBlue,
          .HighlightText = kWhite, .ItemFill = kGrey, .ItemText = kBlack, .FirstLetterColor = 16, .OldColumn = 0, .OldRow = 0,
          .BarMode = 0, .OldFill = kDimGrey, .OldText = kWhite, .PartnerOffset = 0};
}

}  // namespace untersetzung
