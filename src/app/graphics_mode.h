#pragma once

#include <string_view>

#include "gfx/graphics.h"
#include "gfx/trace.h"
#include "input/frontend.h"

namespace untersetzung {

// Start-up failures that the headless runner can make graphics mode report.
struct DisplayFaults {
  bool driver = false;  // driver registration gives a negative result
  bool font = false;    // font registration gives a negative result
};

// Opening and closing graphics mode: the built-in driver and font, and the
// front end's display behind the drawing layer.
class GraphicsMode {
 public:
  GraphicsMode(Graphics& graphics, Frontend& frontend, TraceSink* trace = nullptr, DisplayFaults faults = {})
      : graphics_(graphics), frontend_(frontend), trace_(trace), faults_(faults) {}

  int RegisterBGIdriver();  // negative on failure
  int RegisterBGIfont();    // negative on failure
  void InitGraph(int driver, int mode, std::string_view path);
  int GraphResult();  // 0 after a successful InitGraph; reading it resets it
  void CloseGraph();

 private:
  Graphics& graphics_;
  Frontend& frontend_;
  TraceSink* trace_;
  DisplayFaults faults_;
  int graph_result_ = 0;
};

}  // namespace untersetzung
