#pragma once

#include <array>
#include <cstdint>

namespace untersetzung {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

using ColourIndex = std::uint8_t;

// The 640 x 480 screen as one colour index (0 to 15) per pixel, row by row.
struct Framebuffer {
  std::array<ColourIndex, kScreenWidth * kScreenHeight> pixels{};

  ColourIndex At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
  ColourIndex& At(int x, int y) { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
};

}  // namespace untersetzung
