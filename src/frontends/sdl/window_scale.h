#pragma once

namespace untersetzung {

// The largest whole factor by which the 640 x 480 screen fits into an area of
// the given size, at least 1 (a smaller area then shows part of the picture).
int ChooseScale(int area_width, int area_height);

}  // namespace untersetzung
