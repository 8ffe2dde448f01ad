#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/headless_frontend.h"
#include "platform/trace.h"

namespace untersetzung::testing {

// A drawing layer in graphics mode with its calls recorded, fed from a list of
// key codes; running out of keys ends the run as the headless runner does.
class GraphicsFixture : public ::testing::Test {
 protected:
  void StartGraphics(std::vector<KeyCode> keys = {}) {
    frontend_ = std::make_unique<HeadlessFrontend>(std::move(keys), false);
    graphics_ = std::make_unique<Graphics>(*frontend_, &trace_);
    graphics_->InitGraph(9, 2, "");
    trace_.Clear();
  }
  Graphics& g() { return *graphics_; }
  const std::vector<std::string>& Calls() const { return trace_.lines(); }
  void ClearCalls() { trace_.Clear(); }

 private:
  TraceLines trace_;
  std::unique_ptr<HeadlessFrontend> frontend_;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace untersetzung::testing
