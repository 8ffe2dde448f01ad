#include "frontends/sdl/lost_display.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "frontends/sdl/stderr_capture.h"
#include "text/failure_line.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

bool window_open = false;

// Xlib calls this when the connection fails and ends the program if it
// returns: it does not.
[[noreturn]] int ReportFailedConnection(Display* display) {
  const int error = errno;
  const bool closed = error == 0 || error == EPIPE || error == ECONNRESET || error == EAGAIN;
  std::fflush(stdout);
  GiveBackStandardError();
  const std::string name = QuotedName(DisplayString(display));
  ReportFailure("untersetzung", (window_open ? "lost the display " : "cannot open the display ") + name,
                closed ? "the X server closed the connection" : SystemReason(error));
  std::_Exit(window_open ? kLostDisplayStatus : 1);
}

}  // namespace

void EndWhenTheXConnectionFails() { XSetIOErrorHandler(ReportFailedConnection); }

void SetWindowOpen(bool open) { window_open = open; }

}  // namespace untersetzung
