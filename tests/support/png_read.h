#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/result.h"

namespace untersetzung {

struct Rgb8 {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// A PNG as the headless runner writes it, decoded: pixel indices and the palette.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // row by row
  std::vector<Rgb8> palette;
};

// Reads an 8-bit indexed PNG; a failure names the file and libpng's reason.
Result<IndexedImage> ReadIndexedPng(const std::string& path);

}  // namespace untersetzung
