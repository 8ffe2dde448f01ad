#include "gfx/graphics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/fonts/font8x8.h"
#include "gfx/fonts/stroke_font.h"

namespace untersetzung {
namespace {

std::string Format(const char* name, std::initializer_list<int> values) {
  std::string line = name;
  for (int v : values) {
    line.push_back(' ');
    line += std::to_string(v);
  }
  return line;
}

// A stroke font coordinate (quarter design units) in pixels at `size`: the
// factor is 2 * size / 7, rounded to the nearest pixel.
int StrokePixels(int quarter_units, int size) {
  int numerator = quarter_units * size * 2;
  constexpr int kDenominator = 28;
  int shifted = numerator + kDenominator / 2;
  return shifted >= 0 ? shifted / kDenominator : -((-shifted + kDenominator - 1) / kDenominator);
}

// For each glyph row (the leftmost pixel in the high bit): the bytes of its
// 8-pixel run in memory that the row sets, as one word.
constexpr std::array<std::uint64_t, 256> kGlyphRowBytes = [] {
  std::array<std::uint64_t, 256> words{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (int column = 0; column < 8; ++column) {
      if ((bits >> (7 - column)) & 1) {
        const int byte = std::endian::native == std::endian::little ? column : 7 - column;
        words[bits] |= std::uint64_t{0xFF} << (8 * byte);
      }
    }
  }
  return words;
}();

// Sets `count` pixels from `first` on. Most runs are short (the rows of a
// cell's box, one pixel of a vertical line): word stores beat starting a
// string fill there.
void FillRun(ColourIndex* first, int count, ColourIndex value) {
  constexpr int kLongRun = 128;
  if (count >= kLongRun) {
    std::memset(first, value, static_cast<std::size_t>(count));
    return;
  }
  const std::uint64_t word = 0x0101010101010101u * value;
  int i = 0;
  for (; i + 8 <= count; i += 8) std::memcpy(first + i, &word, sizeof word);
  for (; i < count; ++i) first[i] = value;
}

}  // namespace

void Graphics::EnterGraphicsMode() {
  active_ = true;
  screen_.pixels.fill(0);
  palette_.Reset();
  colour_ = kWhite;
  fill_colour_ = kWhite;
  font_ = kDefaultFont;
  text_size_ = 1;
  if (texts_ != nullptr) texts_->Clear();
}

void Graphics::RequireGraphicsMode() const {
  if (!active_) throw GraphicsNotInitialized{};
}

void Graphics::Trace(std::string_view line) {
  if (trace_ != nullptr) trace_->Write(line);
}

void Graphics::TraceCall(const char* name, std::initializer_list<int> values) {
  if (trace_ != nullptr) trace_->Write(Format(name, values));
}

void Graphics::Plot(int x, int y, int colour) {
  if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) screen_.At(x, y) = static_cast<ColourIndex>(colour);
}

void Graphics::FillClipped(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;  // wholly off the screen
  const auto value = static_cast<ColourIndex>(colour);
  auto first = screen_.pixels.begin() + y1 * kScreenWidth;
  if (x1 == 0 && x2 == kScreenWidth - 1) {
    // Whole rows lie one after the other: one run.
    FillRun(&first[0], (y2 - y1 + 1) * kScreenWidth, value);
    return;
  }
  const auto last = first + (y2 - y1) * kScreenWidth;
  if (x1 == x2) {
    // One pixel per row: a vertical line.
    for (auto row = first; row <= last; row += kScreenWidth) row[x1] = value;
    return;
  }
  for (auto row = first; row <= last; row += kScreenWidth) FillRun(&row[x1], x2 - x1 + 1, value);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2, int colour) {
  // Grid lines and outlines are horizontal or vertical: one run of pixels.
  if (x1 == x2 || y1 == y2) {
    FillClipped(x1, y1, x2, y2, colour);
    return;
  }
  // Bresenham: every pixel from one end point to the other, both included.
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y1 += step_y;
    }
  }
}

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  RequireGraphicsMode();
  TraceCall("Bar", {x1, y1, x2, y2, fill_colour_});
  FillClipped(x1, y1, x2, y2, fill_colour_);
  if (texts_ != nullptr) texts_->Covered(x1, y1, x2, y2);
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  RequireGraphicsMode();
  TraceCall("Rectangle", {x1, y1, x2, y2, colour_});
  DrawLine(x1, y1, x2, y1, colour_);
  DrawLine(x2, y1, x2, y2, colour_);
  DrawLine(x2, y2, x1, y2, colour_);
  DrawLine(x1, y2, x1, y1, colour_);
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  RequireGraphicsMode();
  TraceCall("Line", {x1, y1, x2, y2, colour_});
  DrawLine(x1, y1, x2, y2, colour_);
}

void Graphics::OutTextXY(int x, int y, std::string_view text) {
  RequireGraphicsMode();
  if (trace_ != nullptr) Trace(Format("OutTextXY", {x, y, colour_, font_, text_size_}) + " " + QuotedTraceText(text));
  if (texts_ != nullptr) texts_->Drawn(x, y, x + TextWidth(text) - 1, y + TextHeight(text) - 1, text);
  if (font_ == kSmallFont) {
    DrawStrokeText(x, y, text);
  } else {
    DrawBitmapText(x, y, text);
  }
}

void Graphics::DrawBitmapText(int x, int y, std::string_view text) {
  const int scale = Magnification();
  const int cell = 8 * scale;
  const auto value = static_cast<ColourIndex>(colour_);
  const std::uint64_t colour_run = 0x0101010101010101u * value;
  for (char c : text) {
    // A character is drawn only when its whole cell is on the screen, so its
    // pixels need no clipping.
    if (x >= 0 && y >= 0 && x + cell <= kScreenWidth && y + cell <= kScreenHeight) {
      const Glyph8x8& glyph = kFont8x8[static_cast<std::uint8_t>(c)];
      ColourIndex* cell_row = screen_.pixels.data() + y * kScreenWidth + x;
      for (std::uint8_t bits : glyph) {
        if (scale == 1) {
          // The 8 pixels of a glyph row at once: set where the row has a bit, kept elsewhere.
          if (bits != 0) {
            const std::uint64_t set = kGlyphRowBytes[bits];
            std::uint64_t run;
            std::memcpy(&run, cell_row, sizeof run);
            run = (run & ~set) | (colour_run & set);
            std::memcpy(cell_row, &run, sizeof run);
          }
          cell_row += kScreenWidth;
        } else {
          for (int line = 0; line < scale; ++line, cell_row += kScreenWidth) {
            for (int column = 0; column < 8; ++column) {
              if ((bits >> (7 - column)) & 1) std::fill_n(cell_row + column * scale, scale, value);
            }
          }
        }
      }
    }
    x += cell;
  }
}

void Graphics::DrawStrokeText(int x, int y, std::string_view text) {
  // (x, y) is the top of the capitals; the base line lies a cap height below.
  const int baseline = y + StrokePixels(kStrokeCapHeight * 4, Magnification());
  const int size = Magnification();
  int origin = 0;  // design units from x
  for (char c : text) {
    const StrokeGlyph& glyph = StrokeGlyphFor(static_cast<std::uint8_t>(c));
    const int left = x + StrokePixels(origin * 4, size);
    for (const StrokeSegment& s : glyph.segments) {
      DrawLine(left + StrokePixels(s.x1, size), baseline - StrokePixels(s.y1, size), left + StrokePixels(s.x2, size),
               baseline - StrokePixels(s.y2, size), colour_);
    }
    origin += glyph.advance;
  }
}

void Graphics::SetRGBPalette(int reg, int r, int g, int b) {
  RequireGraphicsMode();
  TraceCall("SetRGBPalette", {reg, r, g, b});
  palette_.LoadRegister(reg, r, g, b);
}

void Graphics::SetTextStyle(int font, int direction, int size) {
  (void)direction;  // only horizontal text exists here
  font_ = font == kSmallFont ? kSmallFont : kDefaultFont;
  text_size_ = std::clamp(size, 0, 10);
}

int Graphics::TextWidth(std::string_view text) const {
  if (font_ == kSmallFont) {
    int units = 0;
    for (char c : text) units += StrokeGlyphFor(static_cast<std::uint8_t>(c)).advance;
    return StrokePixels(units * 4, Magnification());
  }
  return static_cast<int>(text.size()) * 8 * Magnification();
}

int Graphics::TextHeight(std::string_view text) const {
  (void)text;  // every character of a font has the same height
  if (font_ == kSmallFont) return StrokePixels((kStrokeCapHeight + kStrokeDescent) * 4, Magnification());
  return 8 * Magnification();
}

}  // namespace untersetzung
