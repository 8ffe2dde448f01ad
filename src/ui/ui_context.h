#pragma once

#include "gfx/graphics.h"
#include "input/console.h"

namespace untersetzung {

// What menus and number fields work with: the drawing layer and the keyboard.
struct UiContext {
  Graphics& graphics;
  Console& console;
};

}  // namespace untersetzung
