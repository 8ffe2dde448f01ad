#include "frontends/sdl/lost_display.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontends/sdl/stderr_capture.h"
#include "text/failure_line.h"
#include "text/messages.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

WindowState window_state = WindowState::kOpening;
Language language = Language::English;  // of the lines, as the handlers have no word for it

// Ends the program with its one line, the standard streams as they were.
[[noreturn]] void EndWith(const std::string& what, std::string_view reason, int status) {
  std::fflush(stdout);
  GiveBackStandardError();
  ReportFailure("untersetzung", what, reason);
  std::_Exit(status);
}

// Xlib calls this when the connection fails and ends the program if it
// returns: it does not.
[[noreturn]] int ReportFailedConnection(Display* display) {
  const int error = errno;
  const bool closed = error == 0 || error == EPIPE || error == ECONNRESET || error == EAGAIN;
  const std::string name = QuotedName(DisplayString(display));
  const bool opening = window_state == WindowState::kOpening;
  EndWith(Said(opening ? NativeMessageId::CannotOpenDisplay : NativeMessageId::LostDisplay, language, {name}),
          closed ? Said(NativeMessageId::XServerClosedConnection, language) : SystemReason(error),
          opening ? 1 : kLostDisplayStatus);
}

// Xlib calls this for a request the server refused that SDL did not expect.
// While the window is open that means the window is gone (another program
// destroyed it, as xdotool windowclose or a broken window manager does), and
// nothing can be shown any more.
int ReportRefusedRequest(Display* display, XErrorEvent* event) {
  if (window_state == WindowState::kClosing) return 0;
  char what[128] = "";
  XGetErrorText(display, event->error_code, what, sizeof what);
  const std::string reason = Said(NativeMessageId::XServerRefusedRequest, language, {what});
  const std::string name = QuotedName(DisplayString(display));
  if (window_state == WindowState::kOpening) {
    EndWith(Said(NativeMessageId::CannotOpenWindowOn, language, {Said(NativeMessageId::TheDisplay, language, {name})}),
            reason, 1);
  }
  EndWith(Said(NativeMessageId::LostWindowOnDisplay, language, {name}), reason, kLostDisplayStatus);
}

}  // namespace

void EndWhenTheXConnectionFails(Language lines_language) {
  window_state = WindowState::kOpening;
  language = lines_language;
  XSetIOErrorHandler(ReportFailedConnection);
  // Set before SDL opens the display: SDL's own handler passes every error
  // it does not expect on to the one it found.
  XSetErrorHandler(ReportRefusedRequest);
}

void SetWindowState(WindowState state) { window_state = state; }

}  // namespace untersetzung
