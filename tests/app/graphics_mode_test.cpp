/*
 * Checks how GraphicsMode opens and closes the display, and how it reports failure through result
 * codes. The fixture supplies the drawing layer and its trace; each test picks a front end whose
 * display opens or, with true as its second argument, fails.
 */
#include "app/graphics_mode.h"

#include <gtest/gtest.h>

#include <memory>

#include "frontends/headless/headless_frontend.h"

namespace untersetzung {
namespace {

struct GraphicsModeTest : ::testing::Test {
  std::unique_ptr<Framebuffer> screen = std::make_unique<Framebuffer>();
  Palette palette;
  TraceLines trace;
  // Declared last because it is built from the members above, which must exist first.
  Graphics graphics{*screen, palette, &trace};
};

TEST_F(GraphicsModeTest, InitGraphOpensTheDisplayAndCloseGraphEndsDrawing) {
  HeadlessFrontend frontend({}, false);
  GraphicsMode mode(graphics, frontend, &trace);
  mode.InitGraph(9, 2, "c:\\tp\\bin");
  EXPECT_EQ(mode.GraphResult(), 0);
  EXPECT_TRUE(graphics.GraphicsActive());
  graphics.Bar(0, 0, 1, 1);
  mode.CloseGraph();
  EXPECT_THROW(graphics.Bar(0, 0, 1, 1), GraphicsNotInitialized);
  // The refused second Bar leaves no line: it throws before anything is traced.
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"Bar 0 0 1 1 15", "CloseGraph"}));
}

TEST_F(GraphicsModeTest, AFailedDisplayGivesANonZeroResultOnce) {
  HeadlessFrontend frontend({}, true);
  GraphicsMode mode(graphics, frontend);
  mode.InitGraph(9, 2, "c:\\tp\\bin");
  EXPECT_FALSE(graphics.GraphicsActive());
  EXPECT_LT(mode.GraphResult(), 0);
  EXPECT_EQ(mode.GraphResult(), 0);  // reading the result resets it
}

TEST_F(GraphicsModeTest, RegistrationFailuresAreNegative) {
  HeadlessFrontend frontend({}, false);
  GraphicsMode ok(graphics, frontend);
  EXPECT_GE(ok.RegisterBGIdriver(), 0);
  EXPECT_GE(ok.RegisterBGIfont(), 0);
  // The last argument makes one registration fail by itself, so the font still registers here.
  // InitGraph is not needed first.
  GraphicsMode no_driver(graphics, frontend, nullptr, {.driver = true});
  EXPECT_LT(no_driver.RegisterBGIdriver(), 0);
  EXPECT_GE(no_driver.RegisterBGIfont(), 0);
  GraphicsMode no_font(graphics, frontend, nullptr, {.font = true});
  EXPECT_LT(no_font.RegisterBGIfont(), 0);
}

}  // namespace
}  // namespace untersetzung
