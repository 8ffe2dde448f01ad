#include "app/graphics_mode.h"

namespace untersetzung {
namespace {

constexpr int kVgaDriver = 9;
constexpr int kNotDetected = -2;  // the result code of an InitGraph that found no usable display

}  // namespace

int GraphicsMode::RegisterBGIdriver() { return faults_.driver ? -1 : kVgaDriver; }

int GraphicsMode::RegisterBGIfont() { return faults_.font ? -1 : kSmallFont; }

void GraphicsMode::InitGraph(int driver, int mode, std::string_view path) {
  // The driver and the font are built in, so neither the driver number nor the
  // path decide anything: the display alone does.
  (void)driver, (void)mode, (void)path;
  if (!frontend_.OpenDisplay()) {
    graph_result_ = kNotDetected;
    return;
  }
  graph_result_ = 0;
  graphics_.EnterGraphicsMode();
}

int GraphicsMode::GraphResult() {
  const int result = graph_result_;
  graph_result_ = 0;
  return result;
}

void GraphicsMode::CloseGraph() {
  if (trace_ != nullptr) trace_->Write("CloseGraph");
  if (!graphics_.GraphicsActive()) return;
  graphics_.LeaveGraphicsMode();
  frontend_.CloseDisplay();
}

}  // namespace untersetzung
