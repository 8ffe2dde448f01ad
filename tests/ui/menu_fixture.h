#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "input/key.h"
#include "gfx/trace.h"
#include "support/graphics_fixture.h"
#include "support/trace_line.h"
#include "ui/menu_grid.h"

namespace untersetzung::testing {

using Lines = std::vector<std::string>;

inline Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Colours distinct from each other and from the shadow colour 9, so that
// every traced call shows which role painted it.
inline MenuStyle DistinctStyle() {
  MenuStyle s;
  s.PanelColor = 1;
  s.FrameColor = 2;
  s.HighlightFill = 3;
  s.HighlightText = 4;
  s.ItemFill = 5;
  s.ItemText = 6;
  s.OldFill = 10;
  s.OldText = 11;
  s.MarginX = 3;
  s.MarginY = 2;
  return s;
}

// A recorded drawing layer in the menus' 8 x 8 text style, one grid and its style.
class MenuTest : public GraphicsFixture {
 protected:
  static constexpr int kNoShadow = -1;

  void Start(std::vector<KeyCode> keys = {}) {
    StartGraphics(std::move(keys));
    g().SetTextStyle(kDefaultFont, 0, 0);
  }
  void StartScript(std::string_view script) {
    StartGraphics(script);
    g().SetTextStyle(kDefaultFont, 0, 0);
  }

  void Place(int column, int row, int x, int y, std::string_view caption, int tag_a = 0, int tag_b = 0) {
    MenuItem& item = grid.Item(column, row);
    item.X = static_cast<std::int16_t>(x);
    item.Y = static_cast<std::int16_t>(y);
    item.Caption = caption;
    Tag(column, row, tag_a, tag_b);
  }

  void SetOldCell(int column, int row) {
    style.OldColumn = static_cast<std::uint8_t>(column);
    style.OldRow = static_cast<std::uint8_t>(row);
  }

  void Tag(int column, int row, int tag_a, int tag_b) {
    grid.Item(column, row).TagA = static_cast<std::uint8_t>(tag_a);
    grid.Item(column, row).TagB = static_cast<std::uint8_t>(tag_b);
  }

  // columns x rows items well apart, (c, r) captioned with the column's
  // letter and the row's number, e.g. "B3"; the counts go into the style.
  void FillTable(int columns, int rows) {
    for (int c = 1; c <= columns; ++c) {
      for (int r = 1; r <= rows; ++r) {
        Place(c, r, 120 * c - 100, 30 * r, std::string(1, static_cast<char>('A' + c - 1)) + std::to_string(r));
      }
    }
    style.ColumnCount = static_cast<std::uint8_t>(columns);
    style.RowCount = static_cast<std::uint8_t>(rows);
  }

  // The gear table's shape: 143 rows of one column, laid out 13 to a line.
  void FillGearTable() {
    for (int r = 1; r <= 143; ++r) Place(1, r, 10 + 48 * ((r - 1) % 13), 40 + 20 * ((r - 1) / 13), std::to_string(r));
    style.ColumnCount = 1;
    style.RowCount = 143;
  }

  // Where the box and the shadow of an item reach, for pixel checks.
  int BoxLeft(int column, int row) const { return grid.Item(column, row).X - style.MarginX; }
  int BoxTop(int column, int row) const { return grid.Item(column, row).Y - style.MarginY; }
  int ShadowRight(int column, int row) const {
    const MenuItem& item = grid.Item(column, row);
    return item.X + 8 * static_cast<int>(item.Caption.size()) + style.MarginX + 2;
  }
  int ShadowBottom(int column, int row) const { return grid.Item(column, row).Y + 8 + style.MarginY + 3; }

  // The calls that paint an item in the given colours (no shadow step for kNoShadow).
  Lines Painted(int column, int row, int shadow, int box, int text) const {
    const MenuItem& item = grid.Item(column, row);
    const int right = item.X + 8 * static_cast<int>(item.Caption.size());
    Lines lines;
    if (style.ItemShadow && shadow != kNoShadow) lines.push_back(ShadowLine(column, row, shadow));
    lines.push_back(BarLine(item.X - style.MarginX, item.Y - style.MarginY, right + style.MarginX,
                            item.Y + 8 + style.MarginY, box));
    lines.push_back(TextLine(item.X, item.Y, text, item.Caption));
    if (style.FirstLetterColor < 16) {
      lines.push_back(TextLine(item.X, item.Y, style.FirstLetterColor, item.Caption.view().substr(0, 1)));
    }
    return lines;
  }
  std::string ShadowLine(int column, int row, int colour) const {
    return BarLine(BoxLeft(column, row) + 2, BoxTop(column, row) + 3, ShadowRight(column, row),
                   ShadowBottom(column, row), colour);
  }

  Lines Unmarked(int column, int row) const { return Painted(column, row, 9, style.ItemFill, style.ItemText); }
  Lines Old() const { return Painted(style.OldColumn, style.OldRow, kNoShadow, style.OldFill, style.OldText); }
  Lines Partner(int row) const { return Painted(1, row, style.PanelColor, 9, style.HighlightText); }
  Lines Current(int column, int row) const {
    return Painted(column, row, kNoShadow, style.HighlightFill, style.HighlightText);
  }
  Lines CoveredShadow(int column, int row) const { return {ShadowLine(column, row, style.PanelColor)}; }

  // Every shown item painted unmarked, column by column.
  Lines AllUnmarked() const {
    Lines lines;
    for (int c = 1; c <= style.ColumnCount; ++c) {
      for (int r = 1; r <= style.RowCount; ++r) lines = Join({lines, Unmarked(c, r)});
    }
    return lines;
  }

  MenuGrid grid;
  MenuStyle style = DistinctStyle();
};

}  // namespace untersetzung::testing
