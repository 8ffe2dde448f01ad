#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/framebuffer.h"
#include "support/png_read.h"

namespace untersetzung::testing {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<Rgb8> pixels;  // row by row
};

// A window dump in X's XWD format (as xwd writes it) of a true-colour window.
// Throws std::runtime_error for anything else.
RgbImage ParseXwd(std::string_view dump);

// The colour pixel (x, y) of a window of the given size must show for
// `screen` (a 640 x 480 PNG as the program writes it): the screen scaled by
// the largest whole factor that fits, centred, with black around.
Rgb8 ExpectedWindowPixel(const IndexedImage& screen, int width, int height, int x, int y);

// Empty when `shown` is `screen` (a 640 x 480 PNG as the program writes it)
// scaled by the largest whole factor that fits, centred, with black around;
// otherwise how they differ.
std::string DifferenceFromScreen(const RgbImage& shown, const IndexedImage& screen);

// For looking at a failure.
void WritePpm(const std::filesystem::path& path, const RgbImage& image);

}  // namespace untersetzung::testing
