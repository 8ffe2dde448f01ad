/*
 * Draws bars, lines and text as colour indices into a framebuffer, which reaches the frontend
 * together with the palette when ReadKey asks for a key. InitGraph must succeed first: without it
 * the drawing calls write an error line and throw ProgramEnd. Drawing goes through FillClipped or
 * Plot, which drop whatever lies off the screen. Colours, font and text size persist between calls
 * until a successful InitGraph resets them, and calls are logged when a trace sink is set.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/font8x8.h"
#include "platform/stroke_font.h"

namespace untersetzung {
namespace {

constexpr int kVgaDriver = 9;
constexpr int kNotDetected = -2;  // the result code of an InitGraph that found no usable display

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
  // One design unit (4 quarters) at size 4 gives 32 / 28, which rounds to 1 pixel.
  int numerator = quarter_units * size * 2;
  constexpr int kDenominator = 28;
  int shifted = numerator + kDenominator / 2;
  // Division truncates towards zero, so negative values are floored by hand to round the same way
  // on both sides of zero. A numerator of -32 becomes -18 after the shift and gives -1, where
  // plain division would give 0.
  return shifted >= 0 ? shifted / kDenominator : -((-shifted + kDenominator - 1) / kDenominator);
}

}  // namespace

Graphics::Graphics(Frontend& frontend, TraceSink* trace, DisplayFaults faults)
    : frontend_(frontend), trace_(trace), faults_(faults) {}

// A negative result reports a failed registration, which the faults passed to the constructor can
// force.
int Graphics::RegisterBGIdriver() { return faults_.driver ? -1 : kVgaDriver; }

int Graphics::RegisterBGIfont() { return faults_.font ? -1 : kSmallFont; }

void Graphics::InitGraph(int driver, int mode, std::string_view path) {
  // The driver and the font are built in, so neither the driver number nor the
  // path decide anything: the display alone does.
  (void)driver, (void)mode, (void)path;
  // On failure only the result code changes; the mode flag, picture and drawing state stay as they
  // were.
  if (!frontend_.OpenDisplay()) {
    graph_result_ = kNotDetected;
    return;
  }
  active_ = true;
  graph_result_ = 0;
  screen_ = {};
  palette_.Reset();
  colour_ = 15;
  fill_pattern_ = kSolidFill;
  fill_colour_ = 15;
  font_ = kDefaultFont;
  text_size_ = 1;
}

// Reading the result clears it, so a second call in a row returns 0. Callers that need it twice
// must keep it.
int Graphics::GraphResult() {
  int result = graph_result_;
  graph_result_ = 0;
  return result;
}

void Graphics::CloseGraph() {
  Trace("CloseGraph");
  // The call is traced even outside graphics mode, but the frontend is closed only if a display
  // was opened.
  if (!active_) return;
  active_ = false;
  frontend_.CloseDisplay();
}

void Graphics::RequireGraphicsMode() {
  if (active_) return;
  // Must come before the throw, which leaves the caller's drawing code at once.
  WriteLine("BGI Error: Graphics not initialized (use InitGraph)");
  throw ProgramEnd{ProgramEnd::Reason::Exit, 1};
}

void Graphics::Trace(std::string_view line) {
  if (trace_ != nullptr) trace_->Write(line);
}

void Graphics::TraceCall(const char* name, std::initializer_list<int> values) {
  // The check comes first so that no string is built when tracing is off.
  if (trace_ != nullptr) trace_->Write(Format(name, values));
}

void Graphics::Plot(int x, int y, int colour) {
  if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) screen_.At(x, y) = static_cast<ColourIndex>(colour);
}

void Graphics::FillClipped(int x1, int y1, int x2, int y2, int colour) {
  // Corners may come in any order; both are part of the filled area.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  // std::fill must not get a reversed range. A reversed y range needs no such check, since the
  // loop below then does not run.
  if (x1 > x2) return;  // wholly left or right of the screen
  for (int y = y1; y <= y2; ++y) {
    auto row = screen_.pixels.begin() + y * kScreenWidth;
    std::fill(row + x1, row + x2 + 1, static_cast<ColourIndex>(colour));
  }
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham: every pixel from one end point to the other, both included.
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    // Taken once, before either update, so that both tests judge the same error and one pass can
    // step in x and y together. From (0,0) to (3,1) this plots (0,0), (1,0), (2,1) and (3,1).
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
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  RequireGraphicsMode();
  TraceCall("Rectangle", {x1, y1, x2, y2, colour_});
  // The sides share their corners, which are plotted twice in the same colour without effect.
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
  if (font_ == kSmallFont) {
    DrawStrokeText(x, y, text);
  } else {
    DrawBitmapText(x, y, text);
  }
}

void Graphics::DrawBitmapText(int x, int y, std::string_view text) {
  const int scale = Magnification();
  const int cell = 8 * scale;
  for (char c : text) {
    // A character is drawn only when its whole cell is on the screen.
    if (x >= 0 && y >= 0 && x + cell <= kScreenWidth && y + cell <= kScreenHeight) {
      const Glyph8x8& glyph = kFont8x8[static_cast<std::uint8_t>(c)];
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
          // Bit 7 of a glyph row is its leftmost pixel; each set bit becomes a square of scale by
          // scale pixels.
          if ((glyph[static_cast<std::size_t>(row)] >> (7 - column)) & 1) {
            FillClipped(x + column * scale, y + row * scale, x + column * scale + scale - 1,
                        y + row * scale + scale - 1, colour_);
          }
        }
      }
    }
    // Skipped characters advance too, so the rest keep their places: at x = -8 and scale 1 the
    // first is left out and the second is drawn at 0.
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
    // Rounding the running sum, not each advance, keeps rounding errors from adding up along the
    // text.
    const int left = x + StrokePixels(origin * 4, size);
    for (const StrokeSegment& s : glyph.segments) {
      // Glyph y counts upwards from the base line, screen y downwards, hence the subtraction.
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
  // Any font number other than the small font's selects the bitmap font.
  font_ = font == kSmallFont ? kSmallFont : kDefaultFont;
  text_size_ = std::clamp(size, 0, 10);
}

int Graphics::TextWidth(std::string_view text) const {
  if (font_ == kSmallFont) {
    int units = 0;
    for (char c : text) units += StrokeGlyphFor(static_cast<std::uint8_t>(c)).advance;
    // Sums first and rounds once, as DrawStrokeText does, so the width is exactly where a
    // following character would start.
    return StrokePixels(units * 4, Magnification());
  }
  return static_cast<int>(text.size()) * 8 * Magnification();
}

int Graphics::TextHeight(std::string_view text) const {
  (void)text;  // every character of a font has the same height
  // Includes the descent below the base line, which DrawStrokeText leaves out when placing the
  // text.
  if (font_ == kSmallFont) return StrokePixels((kStrokeCapHeight + kStrokeDescent) * 4, Magnification());
  return 8 * Magnification();
}

KeyCode Graphics::ReadKey() {
  KeyCode code = frontend_.NextKey(screen_, palette_);
  // Traced only once a key has arrived; when NextKey throws, no line is written.
  TraceCall("ReadKey", {code});
  return code;
}

void Graphics::ClrScr() {
  // Clears the console only and leaves the framebuffer alone.
  Trace("ClrScr");
  frontend_.ClearConsole();
}

// Must work without graphics mode, since RequireGraphicsMode reports its error through it.
void Graphics::WriteLine(std::string_view line) {
  if (trace_ != nullptr) Trace("Console " + QuotedTraceText(line));
  frontend_.WriteConsoleLine(line);
}

}  // namespace untersetzung
