#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "frontends/sdl/window_scale.h"
#include "input/frontend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace untersetzung {

// The real window: the screen scaled by the largest whole factor that fits,
// input from the keyboard, the mouse and touch. It sleeps in the event queue
// while it waits.
class SdlFrontend final : public Frontend {
 public:
  SdlFrontend() = default;
  ~SdlFrontend() override { CloseDisplay(); }
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  bool OpenDisplay() override;
  void CloseDisplay() override;
  void Present(const Framebuffer& screen, const Palette& palette) override;
  bool InputQueued() override { return next_ < pending_.size(); }
  // Throws ProgramEnd (WindowClosed) when the window is closed while it waits.
  InputEvent WaitInput() override;
  void ClearConsole() override {}
  void WriteConsoleLine(std::string_view cp437) override;

 private:
  struct Destroy {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  ScreenPlacement Placement() const;  // in the renderer's pixels
  void Show();
  std::optional<ScreenPoint> ScreenPointAtWindow(int x, int y) const;
  void TakeEvent(const SDL_Event& event);

  // Declared in the order of creation, so that they go in reverse.
  std::unique_ptr<SDL_Window, Destroy> window_;
  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
  std::unique_ptr<SDL_Texture, Destroy> texture_;
  std::vector<InputEvent> pending_;   // input taken from SDL's queue, not yet delivered
  std::size_t next_ = 0;
};

}  // namespace untersetzung
