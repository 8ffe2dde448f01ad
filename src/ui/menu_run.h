#pragma once

#include <cstdint>

#include "ui/menu_grid.h"
#include "ui/ui_context.h"

namespace untersetzung {

// What Esc does in a running menu.
enum class QuickEscape : std::uint8_t {
  AfterRepaint,  // Esc repaints the current cell, as Enter does, then ends the menu
  AtOnce,        // Esc ends the menu before anything is repainted
};

// How a menu ended: the cell under the highlight and the key that ended it
// (Enter or Esc; 0 where the menu had nothing to choose and read no key into it).
struct MenuDecision {
  MenuCell Cell;
  KeyCode LastKey = 0;
};

// Moves the current cell from `start` with the cursor keys until Enter or
// Esc, repainting the cells whose marking changes. A click on another item
// walks there as the cursor keys would, one on the current item is Enter,
// one beside every item does nothing.
MenuDecision RunMenu(UiContext ui, MenuCell start, const MenuGrid& Grid, const MenuStyle& Style,
                     QuickEscape quick_escape);

}  // namespace untersetzung
