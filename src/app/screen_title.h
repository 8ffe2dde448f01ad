#pragma once

#include <string_view>

#include "gfx/graphics.h"

namespace untersetzung {

// A screen's title in the stroked font, white with a light blue copy one pixel
// to the right and below; afterwards the 8 x 8 font is set again.
inline void DrawScreenTitle(Graphics& graphics, int x, int y, std::string_view title) {
  graphics.SetTextStyle(kSmallFont, 0, 7);
  graphics.SetColor(kLightBlue);
  graphics.OutTextXY(x + 1, y + 1, title);
  graphics.SetColor(kWhite);
  graphics.OutTextXY(x, y, title);
  graphics.SetTextStyle(kDefaultFont, 0, 0);
}

}  // namespace untersetzung
