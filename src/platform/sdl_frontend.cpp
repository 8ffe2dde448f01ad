#include "platform/sdl_frontend.h"

#include <SDL.h>

#include "platform/console.h"

namespace untersetzung {

SdlFrontend::~SdlFrontend() { CloseDisplay(); }

bool SdlFrontend::OpenDisplay() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  window_ = SDL_CreateWindow("untersetzung", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 960,
                             SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return false;
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                               kScreenHeight);
  SDL_StartTextInput();
  return texture_ != nullptr;
}

void SdlFrontend::CloseDisplay() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr, renderer_ = nullptr, window_ = nullptr;
  SDL_Quit();
}

void SdlFrontend::Present(const Framebuffer& screen, const Palette& palette) {
  std::uint32_t colours[16];
  for (int i = 0; i < 16; ++i) {
    const Rgb6& c = palette.Shown(i);
    colours[i] = 0xFF000000u | std::uint32_t{Expand6To8(c.r)} << 16 | std::uint32_t{Expand6To8(c.g)} << 8 |
                 Expand6To8(c.b);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[screen.At(x, y)];
    }
    SDL_UnlockTexture(texture_);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

KeyCode SdlFrontend::NextKey(const Framebuffer& screen, const Palette& palette) {
  if (pending_.empty()) Present(screen, palette);
  while (pending_.empty()) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) continue;
    if (event.type == SDL_QUIT) throw ProgramEnd{ProgramEnd::Reason::WindowClosed};
    if (event.type == SDL_WINDOWEVENT) Present(screen, palette);
  }
  KeyCode code = pending_.front();
  pending_.pop_front();
  return code;
}

void SdlFrontend::WriteConsoleLine(std::string_view line) { WriteStdoutLine(line); }

}  // namespace untersetzung
