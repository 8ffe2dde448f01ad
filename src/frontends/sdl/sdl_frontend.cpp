#include "frontends/sdl/sdl_frontend.h"

#include <SDL.h>

#include <string>

#include "frontends/sdl/sdl_keys.h"
#include "frontends/sdl/window_icon.h"
#include "frontends/sdl/window_scale.h"
#include "gfx/frame_convert.h"
#include "input/stdout_lines.h"

namespace untersetzung {
namespace {

// Without a desktop session SDL would fall back to drivers that show nothing
// (offscreen, dummy) or try to take over the console (KMSDRM); the program
// would then wait for keys nobody can type. Those are left out, so that
// graphics mode fails instead; a driver the user names in SDL_VIDEODRIVER is
// used as named. False when no driver is left.
bool PreferDesktopVideoDrivers() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) return true;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* name = SDL_GetVideoDriver(i);
    if (SDL_strcasecmp(name, "offscreen") == 0 || SDL_strcasecmp(name, "dummy") == 0 ||
        SDL_strcasecmp(name, "evdev") == 0 || SDL_strcasecmp(name, "kmsdrm") == 0) {
      continue;
    }
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  if (drivers.empty()) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  return true;
}

}  // namespace

void SdlFrontend::Destroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlFrontend::Destroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlFrontend::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

bool SdlFrontend::OpenDisplay() {
  CloseDisplay();
  if (!PreferDesktopVideoDrivers()) return false;
  // Pixels stay sharp: nearest-neighbour scaling, and on HiDPI displays the
  // picture is drawn at the display's own resolution.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  // A calculator that waits for keys must not keep the screen saver away or
  // switch off desktop compositing as a game would.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A tap on a touch screen then arrives as a press of the left button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    CloseDisplay();
    return false;
  }
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = ChooseScale(usable.w, usable.h);
  window_.reset(SDL_CreateWindow("untersetzung", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                 kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (renderer_) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     kScreenWidth, kScreenHeight));
  }
  if (!texture_) {
    CloseDisplay();
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), kScreenWidth, kScreenHeight);
  SetWindowIcon(window_.get());
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_StartTextInput();
  return true;
}

void SdlFrontend::CloseDisplay() {
  texture_.reset();
  renderer_.reset();
  window_.reset();
  pending_.clear();
  next_ = 0;
  SDL_Quit();
}

void SdlFrontend::Present(const Framebuffer& screen, const Palette& palette) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) == 0) {
    ConvertFrame(screen, palette, static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(texture_.get());
  }
  Show();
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
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Show();
      }
      break;
    case SDL_TEXTINPUT:
      AppendTextInput(event.text.text, pending_);
      break;
    case SDL_KEYDOWN:
      if (auto key = KeyOfSdlKey(event.key.keysym.sym)) pending_.push_back(InputEvent::Of(*key));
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

InputEvent SdlFrontend::WaitInput() {
  while (!InputQueued()) {
    pending_.clear();
    next_ = 0;
    SDL_Event event;
    // Waiting can only fail when the event queue is gone, and with it the window.
    if (SDL_WaitEvent(&event) == 0) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
    TakeEvent(event);
  }
  return pending_[next_++];
}

void SdlFrontend::WriteConsoleLine(std::string_view cp437) { WriteStdoutLine(cp437); }

}  // namespace untersetzung
