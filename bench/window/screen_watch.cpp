/*
 * Acts as an X server's window manager and times drawing by its damage events. The constructor
 * claims the redirection of window requests, which from then on wait until Handle answers them, so
 * a managed window appears only while one of the two wait methods is running. Handle subscribes a
 * window to damage as it maps it, and the waits stamp each reported drawing with the local clock.
 * WindowSize and Grab look at the window mapped last.
 */
#include "window/screen_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace untersetzung::bench {
namespace {

// Windows come and go while they are watched; a request about one that is
// gone must not end the process, as Xlib's default handler would. Only a
// refused redirection matters: another window manager is running.
bool another_manager = false;
int NoteXError(Display*, XErrorEvent* error) {
  if (error->error_code == BadAccess) another_manager = true;
  return 0;
}

}  // namespace

ScreenWatch::ScreenWatch(const std::string& display_name) {
  display_ = XOpenDisplay(display_name.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot connect to the X server " + display_name);
  // The handler is set for the whole process, not just for this connection.
  XSetErrorHandler(NoteXError);
  int damage_error_base = 0, xtest = 0;
  // The server assigns the damage event numbers at run time; Handle needs the base stored here to
  // recognise them.
  if (!XDamageQueryExtension(display_, &damage_event_base_, &damage_error_base) ||
      !XTestQueryExtension(display_, &xtest, &xtest, &xtest, &xtest)) {
    throw std::runtime_error("the X server lacks the DAMAGE or XTEST extension");
  }
  const Visual* visual = DefaultVisual(display_, DefaultScreen(display_));
  // Grab takes red, green and blue from fixed bit positions, which holds only for these masks.
  if (DefaultDepth(display_, DefaultScreen(display_)) != 24 || visual->red_mask != 0xff0000 ||
      visual->green_mask != 0xff00 || visual->blue_mask != 0xff) {
    throw std::runtime_error("the X server's screen is not 24-bit true colour");
  }
  // Cleared first, so that only a refusal of the request below counts.
  another_manager = false;
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask | SubstructureNotifyMask);
  // XSelectInput merely queues its request. The round trip brings back a BadAccess, which the
  // server sends if another client already holds the redirection, before the flag is tested.
  XSync(display_, False);
  if (another_manager) throw std::runtime_error("another client manages the X server's windows");
}

ScreenWatch::~ScreenWatch() { XCloseDisplay(display_); }

Clock::time_point ScreenWatch::Type(const std::vector<std::string>& keysyms) {
  for (const std::string& name : keysyms) {
    // An unknown name gives no keysym and so key code 0. Only the key itself is pressed, without
    // modifiers, so a keysym that needs Shift would not come out as such.
    const KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
    if (key == 0) throw std::runtime_error("no key for the keysym " + name);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
  }
  // Taken before the flush, so that the delivery of the keys is part of the measured time.
  const Clock::time_point sent = Clock::now();
  XFlush(display_);
  return sent;
}

bool ScreenWatch::Handle() {
  XEvent event;
  // Blocks when no event is queued; the wait methods call Handle only after XPending has reported
  // one.
  XNextEvent(display_, &event);
  switch (event.type) {
    case MapRequest: {
      const Window window = event.xmaprequest.window;
      // Watched before it is mapped, so that its first picture is seen too.
      XDamageCreate(display_, window, XDamageReportRawRectangles);
      XMapWindow(display_, window);
      XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
      latest_window_ = window;
      return false;
    }
    case ConfigureRequest: {
      const XConfigureRequestEvent& request = event.xconfigurerequest;
      // Passed on as asked: the value mask tells which of these fields the client set, and the
      // others are ignored.
      XWindowChanges changes{request.x,     request.y,       request.width, request.height, request.border_width,
                             request.above, request.detail};
      XConfigureWindow(display_, request.window, static_cast<unsigned>(request.value_mask), &changes);
      return false;
    }
    default:
      // The event number is known only at run time, so it can't be a case label.
      return event.type == damage_event_base_ + XDamageNotify;
  }
}

std::optional<Clock::time_point> ScreenWatch::WaitForDrawing(Clock::time_point deadline) {
  std::optional<Clock::time_point> drawn;
  for (;;) {
    // The queue must be empty before poll: events Xlib has already read no longer make the socket
    // readable, and poll would sleep past them. XPending also flushes waiting requests.
    while (XPending(display_) > 0) {
      if (Handle()) drawn = Clock::now();
    }
    if (drawn) return drawn;
    // Rounded down, so less than a millisecond left counts as the deadline reached.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd readable{ConnectionNumber(display_), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left));
  }
}

std::optional<Clock::time_point> ScreenWatch::WaitUntilQuiet(std::chrono::milliseconds quiet,
                                                              Clock::time_point deadline) {
  std::optional<Clock::time_point> drawn;
  // Counting from the call lets a window in which nothing is drawn end the wait too, with an empty
  // result.
  Clock::time_point quiet_since = Clock::now();
  for (;;) {
    while (XPending(display_) > 0) {
      if (Handle()) drawn = quiet_since = Clock::now();
    }
    const Clock::time_point now = Clock::now();
    // With 200 ms of quiet and a last drawing at 150 ms, the wait ends at 350 ms, or at the
    // deadline if that is sooner.
    const Clock::time_point until = std::min(quiet_since + quiet, deadline);
    if (now >= until) return drawn;
    pollfd readable{ConnectionNumber(display_), POLLIN, 0};
    // Rounded up: 0.4 ms left waits 1 ms, where 0 would make the loop spin.
    poll(&readable, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
  }
}

ScreenWatch::Size ScreenWatch::WindowSize() {
  XWindowAttributes attributes;
  if (latest_window_ == 0 || XGetWindowAttributes(display_, latest_window_, &attributes) == 0) {
    throw std::runtime_error("no window to look at");
  }
  return {attributes.width, attributes.height};
}

testing::RgbImage ScreenWatch::Grab(int top, int rows) {
  const Size size = WindowSize();
  if (rows == 0) rows = size.height;
  XImage* image = XGetImage(display_, latest_window_, 0, top, static_cast<unsigned>(size.width),
                            static_cast<unsigned>(rows), AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("cannot read the window's picture");
  testing::RgbImage grabbed{size.width, rows, {}};
  grabbed.pixels.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(rows));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The casts keep the low eight bits of each shift: 0x102030 becomes 0x10, 0x20, 0x30.
      grabbed.pixels.push_back({static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                static_cast<std::uint8_t>(pixel)});
    }
  }
  XDestroyImage(image);
  return grabbed;
}

}  // namespace untersetzung::bench
