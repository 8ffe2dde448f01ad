#include "ui/menu_grid.h"

namespace untersetzung {

int PartnerRow(const MenuGrid& grid, const MenuItem& current, int offset) {
  // As plain integers: a negative A or a B above 255 equals no item's tag.
  const int a = current.TagA - offset;
  const int b = current.TagB + offset;
  constexpr int kLastSearchedRow = 142;
  int row = 1;
  while (row < kLastSearchedRow && !(grid.Item(1, row).TagA == a && grid.Item(1, row).TagB == b)) ++row;
  return row;
}

}  // namespace untersetzung
