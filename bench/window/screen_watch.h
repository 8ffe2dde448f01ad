#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "e2e/window_image.h"

struct _XDisplay;

namespace untersetzung::bench {

using Clock = std::chrono::steady_clock;
using XWindowId = unsigned long;

// A connection to an X server that stands in for its window manager: it maps
// every top-level window that asks to be mapped, gives it the keyboard focus,
// and notes when anything is drawn into it (the X Damage extension), so that
// the time a picture reaches the screen is known without polling the screen.
// It also types keys (XTEST) and reads pictures back.
class ScreenWatch {
 public:
  // Throws std::runtime_error when the server cannot be reached, lacks an
  // extension or a 24-bit true-colour screen, or has a window manager.
  explicit ScreenWatch(const std::string& display_name);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Presses and releases each key (X keysym names such as "Down") in turn,
  // sends them all at once and returns when they were sent.
  Clock::time_point Type(const std::vector<std::string>& keysyms);

  // Handles events until something is drawn, then takes every event already
  // there. Returns when the last drawing arrived; nothing at `deadline`.
  std::optional<Clock::time_point> WaitForDrawing(Clock::time_point deadline);

  // Handles events until nothing has been drawn for `quiet`, or until
  // `deadline`. Returns when the last drawing arrived, if any did.
  std::optional<Clock::time_point> WaitUntilQuiet(std::chrono::milliseconds quiet, Clock::time_point deadline);

  // The window mapped last, 0 before the first.
  XWindowId LatestWindow() const { return latest_window_; }
  struct Size {
    int width = 0, height = 0;
  };
  Size WindowSize();
  // Rows `top` to `top + rows - 1` of the latest window as they show now; the
  // whole window for rows = 0.
  testing::RgbImage Grab(int top = 0, int rows = 0);

 private:
  // Handles one event; true if it tells of drawing.
  bool Handle();

  _XDisplay* display_ = nullptr;
  int damage_event_base_ = 0;
  XWindowId latest_window_ = 0;
};

}  // namespace untersetzung::bench
