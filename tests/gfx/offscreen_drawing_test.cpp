#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "gfx/graphics.h"
#include "support/graphics_fixture.h"

namespace untersetzung {
namespace {

using OffScreenDrawingTest = testing::DrawingFixture;

// Shapes wholly beside the screen on any side leave every pixel alone (and,
// under AddressSanitizer, write nothing outside the framebuffer).
TEST_F(OffScreenDrawingTest, ShapesWhollyBesideTheScreenDrawNothing) {
  struct Case {
    const char* what;
    std::function<void(Graphics&)> draw;
  };
  const Case cases[] = {
      {"bar right", [](Graphics& g) { g.Bar(700, 10, 800, 20); }},
      {"bar left", [](Graphics& g) { g.Bar(-30, 10, -20, 20); }},
      {"bar above", [](Graphics& g) { g.Bar(10, -30, 20, -20); }},
      {"bar below", [](Graphics& g) { g.Bar(10, 500, 20, 600); }},
      {"bar reversed, right", [](Graphics& g) { g.Bar(800, 20, 640, 10); }},
      {"vertical line left", [](Graphics& g) { g.Line(-1, 10, -1, 20); }},
      {"horizontal line below", [](Graphics& g) { g.Line(10, 480, 20, 480); }},
      {"horizontal line right", [](Graphics& g) { g.Line(640, 5, 700, 5); }},
      {"rectangle above left", [](Graphics& g) { g.Rectangle(-50, -50, -10, -10); }},
  };
  for (const Case& c : cases) {
    g().SetFillStyle(kSolidFill, 0);
    g().Bar(0, 0, 639, 479);
    g().SetFillStyle(kSolidFill, 6);
    g().SetColor(6);
    c.draw(g());
    const auto& pixels = Screen().pixels;
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), ColourIndex{6}), 0) << c.what;
  }
}

// A bar reaching over an edge keeps the part on the screen, up to the last column and row.
TEST_F(OffScreenDrawingTest, BarsOverAnEdgeKeepTheirVisiblePart) {
  struct Case {
    int x1, y1, x2, y2;
    int pixels;
  };
  const Case cases[] = {
      {630, 0, 700, 0, 10},       // over the right edge
      {-10, 479, 2, 600, 3},      // over the left and bottom edges
      {-5, -5, 700, 500, 640 * 480},
      {0, 100, 639, 101, 2 * 640},  // whole rows
  };
  for (const Case& c : cases) {
    g().SetFillStyle(kSolidFill, 0);
    g().Bar(0, 0, 639, 479);
    g().SetFillStyle(kSolidFill, 6);
    g().Bar(c.x1, c.y1, c.x2, c.y2);
    const auto& pixels = Screen().pixels;
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), ColourIndex{6}), c.pixels)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

}  // namespace
}  // namespace untersetzung
