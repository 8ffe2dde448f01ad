#pragma once

#include <cstdint>
#include <deque>

#include "platform/frontend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace untersetzung {

// The real window: the screen scaled by the largest whole factor that fits,
// keys from the keyboard. It sleeps in the event queue while it waits.
class SdlFrontend final : public Frontend {
 public:
  SdlFrontend() = default;
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  bool OpenDisplay() override;
  void CloseDisplay() override;
  KeyCode NextKey(const Framebuffer& screen, const Palette& palette) override;
  void ClearConsole() override {}
  void WriteConsoleLine(std::string_view line) override;

 private:
  void Present(const Framebuffer& screen, const Palette& palette);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::deque<KeyCode> pending_;
};

}  // namespace untersetzung
