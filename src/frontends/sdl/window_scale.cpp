#include "frontends/sdl/window_scale.h"

#include <algorithm>

#include "gfx/framebuffer.h"

namespace untersetzung {

int ChooseScale(int area_width, int area_height) {
  return std::max(1, std::min(area_width / kScreenWidth, area_height / kScreenHeight));
}

}  // namespace untersetzung
