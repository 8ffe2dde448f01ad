#include "platform/sdl_frontend.h"

#include <SDL.h>

#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/frame_convert.h"
#include "platform/key_codes.h"
#include "platform/window_scale.h"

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

struct KeyScan {
  SDL_Keycode key;
  KeyCode scan;
};

constexpr KeyScan kCursorBlock[] = {
    {SDLK_UP, kScanUp},     {SDLK_DOWN, kScanDown},     {SDLK_LEFT, kScanLeft},     {SDLK_RIGHT, kScanRight},
    {SDLK_HOME, kScanHome}, {SDLK_END, kScanEnd},       {SDLK_PAGEUP, kScanPgUp},   {SDLK_PAGEDOWN, kScanPgDn},
    {SDLK_INSERT, kScanIns}, {SDLK_DELETE, kScanDel},
};

}  // namespace

KeyPressCodes CodesForKeyPress(std::int32_t sdl_keycode) {
  auto single = [](KeyCode code) { return KeyPressCodes{{code, 0}, 1}; };
  auto extended = [](KeyCode scan) { return KeyPressCodes{{0, scan}, 2}; };
  switch (sdl_keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return single(kKeyEnter);
    case SDLK_BACKSPACE:
      return single(kKeyBackspace);
    case SDLK_ESCAPE:
      return single(kKeyEsc);
    case SDLK_TAB:
      return single(kKeyTab);
    default:
      break;
  }
  for (const KeyScan& k : kCursorBlock) {
    if (k.key == sdl_keycode) return extended(k.scan);
  }
  if (sdl_keycode >= SDLK_F1 && sdl_keycode <= SDLK_F10) {
    return extended(static_cast<KeyCode>(kScanF1 + (sdl_keycode - SDLK_F1)));
  }
  return {};
}

void AppendTextCodes(std::string_view utf8, std::deque<KeyCode>& codes) {
  while (auto decoded = DecodeUtf8(utf8)) {
    if (auto code = UnicodeToCp437(decoded->code_point)) codes.push_back(*code);
    utf8.remove_prefix(decoded->length);
  }
}

SdlFrontend::~SdlFrontend() { CloseDisplay(); }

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
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    CloseDisplay();
    return false;
  }
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = ChooseScale(usable.w, usable.h);
  window_ = SDL_CreateWindow("untersetzung", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                             kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                 kScreenHeight);
  }
  if (texture_ == nullptr || SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight) != 0 ||
      SDL_RenderSetIntegerScale(renderer_, SDL_TRUE) != 0) {
    CloseDisplay();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_StartTextInput();
  return true;
}

void SdlFrontend::CloseDisplay() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  pending_.clear();
  SDL_Quit();
}

void SdlFrontend::Upload(const Framebuffer& screen, const Palette& palette) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  ConvertFrame(screen, palette, static_cast<std::uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(texture_);
}

// The texture keeps the last picture, so a window that needs repainting is
// shown again without converting the screen anew.
void SdlFrontend::Show() {
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

KeyCode SdlFrontend::NextKey(const Framebuffer& screen, const Palette& palette) {
  if (pending_.empty()) {
    Upload(screen, palette);
    Show();
  }
  while (pending_.empty()) {
    SDL_Event event;
    // Waiting can only fail when the event queue is gone, and with it the window.
    if (SDL_WaitEvent(&event) == 0) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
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
        AppendTextCodes(event.text.text, pending_);
        break;
      case SDL_KEYDOWN: {
        const KeyPressCodes press = CodesForKeyPress(event.key.keysym.sym);
        pending_.insert(pending_.end(), press.codes.begin(), press.codes.begin() + press.count);
        break;
      }
      default:
        break;
    }
  }
  const KeyCode code = pending_.front();
  pending_.pop_front();
  return code;
}

void SdlFrontend::WriteConsoleLine(std::string_view line) { WriteStdoutLine(line); }

}  // namespace untersetzung
