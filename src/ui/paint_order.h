#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gfx/graphics.h"
#include "input/input_event.h"
#include "ui/menu_grid.h"

namespace untersetzung {

// The order in which the cells of a running menu were last painted, so that
// a click where item boxes overlap goes to the one on top. Only the
// ColumnCount x RowCount cells of the menu count.
class PaintOrder {
 public:
  // Every cell painted once, column by column, as DrawMenu paints them
  // before it marks any.
  explicit PaintOrder(const MenuStyle& style);

  // The cell was painted over everything painted so far; a cell outside the
  // menu is not recorded.
  void Painted(int column, int row);

  // The cell whose item box, measured in the current text style, holds the
  // point, the last painted where several do.
  std::optional<MenuCell> CellAt(const Graphics& graphics, const MenuGrid& grid, const MenuStyle& style,
                                 ScreenPoint point) const;

 private:
  std::size_t Index(int column, int row) const { return static_cast<std::size_t>((column - 1) * rows_ + row - 1); }

  std::uint8_t columns_, rows_;
  std::vector<std::uint64_t> painted_;  // by cell, column by column: when it was last painted
  std::uint64_t next_ = 0;
};

}  // namespace untersetzung
