#include "frontends/sdl/display_failure.h"

#include <SDL.h>
#include <sys/mman.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <string>

#include "frontends/sdl/stderr_capture.h"
#include "text/failure_line.h"
#include "text/messages.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

constexpr const char* kProgram = "untersetzung";

const char* Variable(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The first line of what a library wrote, without its line end.
std::string FirstLine(const std::string& text) {
  const std::size_t start = text.find_first_not_of("\r\n");
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_first_of("\r\n", start) - start);
}

// Whether memory is so short that a few megabytes cannot be had. SDL and
// the connection then failed for want of it, whatever they say.
bool MemoryIsShort() {
  constexpr std::size_t kProbe = 8 * 1024 * 1024;
  void* probe = ::mmap(nullptr, kProbe, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) return true;
  ::munmap(probe, kProbe);
  return false;
}

// SDL does not say why it could not reach an X server, so the reason comes
// from a connection of the program's own. A server that refuses a client
// gives its reason, which libxcb writes to standard error.
std::string WhyNoXServer(const char* display, Language language) {
  if (MemoryIsShort()) return SystemReason(ENOMEM);
  errno = 0;
  int screen = 0;
  StderrCapture capture;
  xcb_connection_t* connection = xcb_connect(display, &screen);
  const int error = xcb_connection_has_error(connection);
  const int system_error = errno;
  xcb_disconnect(connection);
  const std::string refusal = FirstLine(capture.Text());
  switch (error) {
    case 0:
      return SDL_GetError();  // the server answers now: whatever stopped SDL, SDL has its words for it
    case XCB_CONN_ERROR:
      if (!refusal.empty()) return Said(NativeMessageId::XServerRefusedConnection, language, {refusal});
      return system_error != 0 ? SystemReason(system_error) : Said(NativeMessageId::NoXServerThere, language);
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
      return SystemReason(ENOMEM);
    case XCB_CONN_CLOSED_PARSE_ERR:
      return Said(NativeMessageId::NotADisplayName, language);
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return Said(NativeMessageId::XServerHasNoScreen, language, {std::to_string(screen)});
    default:
      return Said(NativeMessageId::XServerClosedConnection, language);
  }
}

// The display SDL's video driver shows windows on.
std::string DisplayOfDriver(Language language) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return Said(NativeMessageId::ADisplay, language);
  if (SDL_strcmp(driver, "x11") == 0 && Variable("DISPLAY") != nullptr) {
    return Said(NativeMessageId::TheDisplay, language, {QuotedName(Variable("DISPLAY"))});
  }
  if (SDL_strcmp(driver, "wayland") == 0 && Variable("WAYLAND_DISPLAY") != nullptr) {
    return Said(NativeMessageId::TheWaylandDisplay, language, {QuotedName(Variable("WAYLAND_DISPLAY"))});
  }
  return Said(NativeMessageId::DisplayOfVideoDriver, language, {QuotedName(driver)});
}

}  // namespace

void ReportNoDisplay(bool had_driver, Language language) {
  if (const char* named = Variable("SDL_VIDEODRIVER")) {
    ReportFailure(kProgram, Said(NativeMessageId::CannotStartVideoDriver, language, {QuotedName(named)}),
                  SDL_GetError());
  } else if (!had_driver) {
    ReportFailure(kProgram, Said(NativeMessageId::CannotOpenADisplay, language), Said(NativeMessageId::NoDesktopVideoDriver, language));
  } else if (const char* x_display = Variable("DISPLAY")) {
    ReportFailure(kProgram, Said(NativeMessageId::CannotOpenDisplay, language, {QuotedName(x_display)}),
                  WhyNoXServer(x_display, language));
  } else if (const char* wayland_display = Variable("WAYLAND_DISPLAY")) {
    ReportFailure(kProgram, Said(NativeMessageId::CannotOpenWaylandDisplay, language, {QuotedName(wayland_display)}),
                  SDL_GetError());
  } else {
    ReportFailure(kProgram, Said(NativeMessageId::CannotOpenADisplay, language), Said(NativeMessageId::NoDisplayVariable, language));
  }
}

void ReportNoWindow(Language language, SDL_Window* window, std::string_view reason) {
  // SDL knows no pixel format for a screen of 256 colours or fewer, and then
  // only says that no renderer matches.
  const bool true_colour = window == nullptr || SDL_GetWindowPixelFormat(window) != SDL_PIXELFORMAT_UNKNOWN;
  const std::string why = !reason.empty() ? std::string(reason)
                          : true_colour ? std::string(SDL_GetError())
                                        : Said(NativeMessageId::NotTrueColour, language);
  ReportFailure(kProgram, Said(NativeMessageId::CannotOpenWindowOn, language, {DisplayOfDriver(language)}), why);
}

}  // namespace untersetzung
