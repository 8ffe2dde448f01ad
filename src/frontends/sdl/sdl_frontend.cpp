#include "frontends/sdl/sdl_frontend.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "frontends/sdl/display_failure.h"
#include "frontends/sdl/lost_display.h"
#include "frontends/sdl/sdl_keys.h"
#include "frontends/sdl/stderr_capture.h"
#include "frontends/sdl/window_commands.h"
#include "frontends/sdl/window_icon.h"
#include "frontends/sdl/window_scale.h"
#include "gfx/frame_convert.h"
#include "input/stdout_lines.h"
#include "text/messages.h"

namespace untersetzung {
namespace {

// SDL's video drivers that show nothing anyone could see or type into.
bool ShowsNoWindow(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0 ||
         SDL_strcasecmp(driver, "evdev") == 0;
}

// Without a desktop session SDL would fall back to drivers that show nothing
// or try to take over the console (KMSDRM); the program would then wait for
// keys nobody can type. Those are left out, so that graphics mode fails
// instead; a driver the user names in SDL_VIDEODRIVER is used as named.
// Wayland is tried only in a Wayland session: elsewhere its library writes a
// complaint of its own on standard error. False when no driver is left.
bool PreferDesktopVideoDrivers() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) return true;
  const bool wayland_session = SDL_getenv("WAYLAND_DISPLAY") != nullptr || SDL_getenv("WAYLAND_SOCKET") != nullptr;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* name = SDL_GetVideoDriver(i);
    if (ShowsNoWindow(name) || SDL_strcasecmp(name, "kmsdrm") == 0 ||
        (SDL_strcasecmp(name, "wayland") == 0 && !wayland_session)) {
      continue;
    }
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  if (drivers.empty()) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  return true;
}

// The renderer SDL tries first: the one the hint names, or -1 for SDL's choice.
int FirstRenderDriver() {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  SDL_RendererInfo info;
  for (int i = 0; named != nullptr && i < SDL_GetNumRenderDrivers(); ++i) {
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, named) == 0) return i;
  }
  return -1;
}

}  // namespace

void SdlFrontend::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlFrontend::Destroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlFrontend::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

bool SdlFrontend::OpenDisplay() {
  CloseDisplay();
  if (!PreferDesktopVideoDrivers()) {
    ReportNoDisplay(false, language_);
    return false;
  }
  // Pixels stay sharp: nearest-neighbour scaling, and on HiDPI displays the
  // picture is drawn at the display's own resolution.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  // The processor draws into the window's own pixels. SDL would otherwise pick
  // OpenGL, which without a graphics processor is emulated in dozens of
  // threads and about 100 MB (Mesa's llvmpipe), starts two to four times
  // slower and can crash under a memory limit. Both hints at the default
  // priority, so that SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in
  // the environment still choose otherwise.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SIGINT, SIGTERM and SIGHUP keep their default action, so that they end
  // the program at once wherever it is, even while the display is being
  // opened, and as killed by that signal. SDL would turn them into a quit
  // event, which nothing reads before the window is open.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  // A calculator that waits for keys must not keep the screen saver away or
  // switch off desktop compositing as a game would.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A tap on a touch screen then arrives as a press of the left button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // What libX11 and libxcb write on their way (a server's refusal, blank
  // lines) stays out: the program's one line says what failed and why.
  EndWhenTheXConnectionFails(language_);
  std::optional<StderrCapture> library_lines(std::in_place);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    library_lines.reset();
    ReportNoDisplay(true, language_);
    CloseDisplay();
    return false;
  }
  if (!drivers_without_a_window_ && ShowsNoWindow(SDL_GetCurrentVideoDriver())) {
    library_lines.reset();
    ReportNoWindow(language_, nullptr, Said(NativeMessageId::DriverShowsNoWindow, language_));
    CloseDisplay();
    return false;
  }
  if (!OpenWindow()) {
    library_lines.reset();
    ReportNoWindow(language_, window_.get());
    CloseDisplay();
    return false;
  }
  SDL_StartTextInput();
  SetWindowState(WindowState::kOpen);
  return true;
}

bool SdlFrontend::OpenWindow() {
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = ChooseScale(usable.w, usable.h);
  window_.reset(SDL_CreateWindow("untersetzung", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                 kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  // Having tried every renderer, SDL says only that none matches; the first
  // alone, asked again, says why it failed.
  if (window_ && !renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), FirstRenderDriver(), 0));
  if (renderer_) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     kScreenWidth, kScreenHeight));
  }
  if (!texture_) return false;
  SDL_RendererInfo info;
  keeps_pixels_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  redraw_whole_ = true;
  SDL_SetWindowMinimumSize(window_.get(), kScreenWidth, kScreenHeight);
  SetWindowIcon(window_.get());
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  return true;
}

void SdlFrontend::CloseDisplay() {
  SetWindowState(WindowState::kClosing);
  texture_.reset();
  renderer_.reset();
  window_.reset();
  pending_.clear();
  next_ = 0;
  closed_ = false;
  SDL_Quit();
}

void SdlFrontend::Present(const Framebuffer& screen, const Palette& palette) {
  program_screen_ = &screen;
  program_palette_ = &palette;
  std::array<std::uint32_t, 16> colours;
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = ArgbOf(palette.Shown(static_cast<int>(i)));
  std::optional<ScreenArea> changed = ScreenArea{0, 0, kScreenWidth, kScreenHeight};
  if (keeps_pixels_ && !redraw_whole_ && colours == shown_colours_) changed = ChangedArea(*shown_, screen);
  if (!changed) return;  // the window shows this picture already
  *shown_ = screen;
  shown_colours_ = colours;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) == 0) {
    ConvertFrame(screen, palette, static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(texture_.get());
  }
  if (keeps_pixels_ && !redraw_whole_) ShowPart(*changed);
  else Show();
}

ScreenPlacement SdlFrontend::Placement() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return PlaceScreen(width, height);
}

// The texture keeps the last picture, so a window that needs repainting is
// shown again without converting the screen anew.
void SdlFrontend::Show() {
  const ScreenPlacement placement = Placement();
  const SDL_Rect target{placement.x, placement.y, kScreenWidth * placement.scale, kScreenHeight * placement.scale};
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
  SDL_RenderPresent(renderer_.get());
  redraw_whole_ = false;
}

// Scaling the whole screen up is most of a picture's cost at scales of 2 and
// more; a key mostly changes a few cells.
void SdlFrontend::ShowPart(const ScreenArea& area) {
  const ScreenPlacement placement = Placement();
  const SDL_Rect source{area.x, area.y, area.width, area.height};
  const SDL_Rect target{placement.x + area.x * placement.scale, placement.y + area.y * placement.scale,
                        area.width * placement.scale, area.height * placement.scale};
  SDL_RenderCopy(renderer_.get(), texture_.get(), &source, &target);
  SDL_RenderPresent(renderer_.get());
}

std::optional<ScreenPoint> SdlFrontend::ScreenPointAtWindow(int x, int y) const {
  int window_width = 0, window_height = 0, width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &window_width, &window_height);
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  if (window_width <= 0 || window_height <= 0) return std::nullopt;
  // On a high-resolution display the window has more pixels than coordinates.
  return ScreenPointAt(Placement(), x * width / window_width, y * height / window_height);
}

void SdlFrontend::TakeEvent(const SDL_Event& event) {
  if (next_ == pending_.size()) {
    pending_.clear();
    next_ = 0;
  }
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      // A new size gives the software renderer new pixels, so all of the
      // window is drawn again, as it is when the window lost what it showed.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_whole_ = true;
      }
      break;
    case SDL_TEXTINPUT:
      AppendTextInput(event.text.text, pending_);
      break;
    case SDL_KEYDOWN:
      if (auto command = WindowCommandOf(event.key.keysym.sym, event.key.keysym.mod)) {
        if (*command == WindowCommand::SavePicture && program_screen_ != nullptr) {
          SavePicture(*program_screen_, *program_palette_, language_);
        }
        if (*command == WindowCommand::CopyTable && table_state_ != nullptr) CopyTable(*table_state_, extended_, language_);
      } else if (auto key = KeyOfSdlKey(event.key.keysym.sym)) {
        pending_.push_back(InputEvent::Of(*key));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (auto point = ScreenPointAtWindow(event.button.x, event.button.y)) {
        pending_.push_back(InputEvent::ClickAt(*point));
      }
      break;
    case SDL_MOUSEWHEEL:
      AppendWheelSteps(event.wheel.y, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED, pending_);
      break;
    default:
      break;
  }
}

bool SdlFrontend::InputQueued() {
  SDL_Event event;
  while (next_ == pending_.size() && !closed_ && SDL_PollEvent(&event) == 1) TakeEvent(event);
  return next_ < pending_.size() || closed_;
}

InputEvent SdlFrontend::WaitInput() {
  while (!InputQueued()) {
    // The program showed its picture before it waits; a window that lost it
    // shows it again.
    if (redraw_whole_) Show();
    SDL_Event event;
    // Waiting can only fail when the event queue is gone, and with it the window.
    if (SDL_WaitEvent(&event) == 0) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
    TakeEvent(event);
  }
  if (next_ == pending_.size()) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
  return pending_[next_++];
}

void SdlFrontend::WriteConsoleLine(std::string_view cp437) { WriteStdoutLine(cp437); }

}  // namespace untersetzung
