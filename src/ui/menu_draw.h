#pragma once

#include <cstdint>

#include "gfx/graphics.h"
#include "ui/menu_grid.h"

namespace untersetzung {

// Paints the whole grid: decoration, every item, then the old, partner and
// current cells when Column and Row are both nonzero. Reads the grid only.
void DrawMenu(Graphics& graphics, std::uint8_t Column, std::uint8_t Row, const MenuGrid& Grid,
              const MenuStyle& Style);

}  // namespace untersetzung
