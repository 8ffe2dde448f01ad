#pragma once

#include <optional>

#include "gfx/framebuffer.h"

namespace untersetzung {

// A rectangle of the 640 x 480 screen.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// The smallest rectangle outside which `before` and `after` are the same
// pixel for pixel; none when they are the same everywhere.
std::optional<ScreenArea> ChangedArea(const Framebuffer& before, const Framebuffer& after);

}  // namespace untersetzung
