#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_frontend.h"
#include "frontends/headless/key_script.h"
#include "gfx/framebuffer.h"
#include "gfx/graphics.h"
#include "gfx/palette.h"
#include "gfx/trace.h"
#include "input/console.h"

namespace untersetzung::testing {

// A framebuffer and a drawing layer on it in graphics mode, its calls recorded.
class DrawingFixture : public ::testing::Test {
 protected:
  DrawingFixture() { graphics_.EnterGraphicsMode(); }

  Graphics& g() { return graphics_; }
  const Framebuffer& Screen() const { return *screen_; }
  const Palette& Dac() const { return palette_; }
  const std::vector<std::string>& Calls() const { return trace_.lines(); }
  void ClearCalls() { trace_.Clear(); }
  TraceLines& Trace() { return trace_; }

 private:
  TraceLines trace_;
  std::unique_ptr<Framebuffer> screen_ = std::make_unique<Framebuffer>();
  Palette palette_;
  Graphics graphics_{*screen_, palette_, &trace_};
};

// The same with a console fed from a list of key codes, recorded into the same
// trace; running out of keys ends the run as the headless runner does.
class GraphicsFixture : public DrawingFixture {
 protected:
  void StartGraphics(const std::vector<KeyCode>& codes = {}) {
    std::vector<InputEvent> script;
    for (KeyCode code : codes) script.push_back(InputEvent::OfCode(code));
    StartGraphics(std::move(script));
  }
  void StartGraphics(std::vector<InputEvent> script) {
    frontend_ = std::make_unique<HeadlessFrontend>(std::move(script), false);
    console_ = std::make_unique<Console>(*frontend_, Screen(), Dac(), &Trace());
    g().EnterGraphicsMode();
    ClearCalls();
  }
  // The same from a script of the headless runner's tokens, clicks among them.
  void StartGraphics(std::string_view script) {
    auto input = ParseKeyScript(script);
    ASSERT_TRUE(input) << input.Reason();
    StartGraphics(std::move(*input));
  }
  Console& console() { return *console_; }

  // Whether `run` returned, rather than waiting for input past the script's end.
  template <typename Run>
  static bool Returns(Run run) {
    try {
      run();
      return true;
    } catch (const ProgramEnd&) {
      return false;
    }
  }

  // The calls so far without the reads of keys and clicks: what was drawn.
  std::vector<std::string> Drawing() const {
    std::vector<std::string> drawn;
    for (const std::string& line : Calls()) {
      if (!line.starts_with("ReadKey ") && !line.starts_with("Click ")) drawn.push_back(line);
    }
    return drawn;
  }

 private:
  std::unique_ptr<HeadlessFrontend> frontend_;
  std::unique_ptr<Console> console_;
};

}  // namespace untersetzung::testing
