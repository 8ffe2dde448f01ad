#pragma once

#include "gfx/graphics.h"
#include "input/input_event.h"
#include "ui/menu_grid.h"

namespace untersetzung {

// A rectangle on the screen, both corners included.
struct ScreenBox {
  int x1, y1, x2, y2;

  constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  constexpr bool Contains(ScreenPoint p) const { return Contains(p.x, p.y); }
  constexpr ScreenBox Shifted(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
  friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// The box an item is painted in: its caption, measured in the current text
// style, widened by the style's margins. Its shadow lies 2 right and 3 down.
ScreenBox ItemBox(const Graphics& graphics, const MenuItem& item, const MenuStyle& style);
inline constexpr int kItemShadowDx = 2;
inline constexpr int kItemShadowDy = 3;

}  // namespace untersetzung
