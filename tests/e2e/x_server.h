#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "e2e/child_process.h"

struct _XDisplay;

namespace untersetzung::testing {

using XWindowId = unsigned long;

// What a window manager would read off a top-level window.
struct WindowFacts {
  int x = 0, y = 0, width = 0, height = 0;  // on the screen
  std::string title;
  int min_width = 0, min_height = 0;  // 0: no minimum size hint
  bool has_max_size = false;
  bool takes_delete_window = false;  // WM_PROTOCOLS names WM_DELETE_WINDOW
  int icon_width = 0, icon_height = 0;  // the first image in _NET_WM_ICON; 0 without one
};

// An Xvfb server of the test's own on a display number that Xvfb picks
// itself among the free ones, with the test's connection to it. No window
// manager runs there; the test does the few things one would.
class XServer {
 public:
  struct Options {
    int width = 1600, height = 1200;
    int depth = 24;  // bits per pixel: 24 for true colour, 8 for 256 colours from a colour map
    int repeat_delay_ms = 300, repeat_interval_ms = 50;  // the keyboard's autorepeat
    // Only clients with a cookie that nobody has may connect: every client
    // is refused, and the test makes no connection of its own either.
    bool refuse_clients = false;
  };
  // Throws std::runtime_error when the server cannot be started or reached.
  explicit XServer(const Options& options);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& DisplayName() const { return display_name_; }  // ":N"

  // The viewable top-level window of process `pid`, once it has one.
  std::optional<XWindowId> WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout);
  WindowFacts Facts(XWindowId window);
  void Focus(XWindowId window);
  // Also centres it on the screen, which it must not stick out of: xwd sees
  // only the part on the screen.
  void Resize(XWindowId window, int width, int height);
  // Asks the window to close the way a window manager's close button does: a
  // WM_PROTOCOLS client message naming WM_DELETE_WINDOW.
  void SendDeleteWindow(XWindowId window);
  // Destroys another client's window, as xdotool windowclose does.
  void DestroyWindow(XWindowId window);

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::string cookie_file_;  // for a server that refuses clients
  std::string display_name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace untersetzung::testing
