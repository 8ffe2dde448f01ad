#pragma once

#include <cstdint>

#include "gfx/graphics.h"
#include "input/console.h"
#include "ui/menu_grid.h"

namespace untersetzung {

// Paints the whole grid: decoration, every item, then the old, partner and
// current cells when Column and Row are both nonzero. Reads the grid only.
void DrawMenu(Graphics& graphics, std::uint8_t Column, std::uint8_t Row, const MenuGrid& Grid,
              const MenuStyle& Style);

// Moves the current cell with the cursor keys until Enter or Esc, repainting
// the cells whose marking changes. A click on another item walks there as
// the cursor keys would, one on the current item is Enter, one beside every
// item does nothing. Every key read goes into LastKey; QuickEscape ('j' or
// 'n') decides whether Esc returns before the repaint, and is 'j' on return.
void RunMenu(Graphics& graphics, Console& console, KeyCode& LastKey, std::uint8_t& Column, std::uint8_t& Row, const MenuGrid& Grid,
             const MenuStyle& Style, char& QuickEscape);

}  // namespace untersetzung
