// The bare SDL2 program the window program is measured against: a 640 x 480
// picture in a window with a renderer and a streaming texture, scaled by a
// whole factor, drawn anew and shown at every key press. It leaves every
// choice of renderer to SDL and to SDL's environment variables, so that both
// programs can be measured on the same renderer.
//
//   unt_sdl_baseline [SCALE]
//
// The picture is one colour that tells how many keys were pressed (see
// BaselineColour), so that a harness can tell which picture it sees.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "window/baseline_colour.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

void Draw(SDL_Renderer* renderer, SDL_Texture* texture, unsigned keys) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  const std::uint32_t colour = untersetzung::bench::BaselineColour(keys);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < kWidth; ++x) row[x] = colour;
  }
  SDL_UnlockTexture(texture);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

int Fail(const char* what) {
  std::fprintf(stderr, "unt_sdl_baseline: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int scale = argc > 1 ? std::atoi(argv[1]) : 1;
  if (argc > 2 || scale < 1 || scale > 8) {
    std::fputs("usage: unt_sdl_baseline [SCALE from 1 to 8]\n", stderr);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
  SDL_Window* window = SDL_CreateWindow("unt_sdl_baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth * scale, kHeight * scale, 0);
  if (window == nullptr) return Fail("SDL_CreateWindow");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return Fail("SDL_CreateRenderer");
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  if (texture == nullptr) return Fail("SDL_CreateTexture");
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  unsigned keys = 0;
  Draw(renderer, texture, keys);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN) Draw(renderer, texture, ++keys);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
