#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/framebuffer.h"
#include "gfx/palette.h"
#include "text/result.h"

namespace untersetzung {

// The screen as an 8-bit indexed PNG with 16 palette entries, the colours as
// they show through the palette and DAC; each pixel's value is its colour
// index. A failure with libpng's reason when it cannot be made.
Result<std::string> EncodeScreenPng(const Framebuffer& screen, const Palette& palette);

struct Rgb8 {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// A PNG as the program writes it, decoded: pixel indices and the palette.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // row by row
  std::vector<Rgb8> palette;
};
std::optional<IndexedImage> ReadIndexedPng(const std::string& path, std::string& error);

}  // namespace untersetzung
