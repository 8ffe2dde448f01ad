#pragma once

#include <optional>

#include "input/input_event.h"

namespace untersetzung {

// The largest whole factor by which the 640 x 480 screen fits into an area of
// the given size, at least 1 (a smaller area then shows part of the picture).
int ChooseScale(int area_width, int area_height);

// Where the screen lies in an area of pixels: scaled by ChooseScale, centred,
// black around it. The corner is outside the area when the area is smaller.
struct ScreenPlacement {
  int x, y, scale;
  friend bool operator==(const ScreenPlacement&, const ScreenPlacement&) = default;
};
ScreenPlacement PlaceScreen(int area_width, int area_height);

// The screen position that the area's pixel (x, y) shows; none on the border.
std::optional<ScreenPoint> ScreenPointAt(const ScreenPlacement& placement, int x, int y);

}  // namespace untersetzung
