#pragma once

#include "gfx/colours.h"
#include "app/screen_layout.h"
#include "text/screen_texts.h"
#include "ui/menu_grid.h"

namespace untersetzung {

// Writes one item of a screen's layout into its grid: its position and, in
// the screen's language, its caption.
inline void WriteMenuItem(MenuGrid& grid, MenuCell cell, const PlacedText& caption, const TextSet& texts) {
  MenuItem& item = grid.Item(cell.column, cell.row);
  item.X = static_cast<std::int16_t>(caption.at.x);
  item.Y = static_cast<std::int16_t>(caption.at.y);
  item.Caption = texts[caption.text];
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
