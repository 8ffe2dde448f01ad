#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/frontend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace untersetzung {

// The codes a key press gives besides its character, which arrives as text
// input: one code for Enter, Backspace, Esc and Tab; 0 and the scan code for
// the cursor block and F1 to F10; nothing for any other key. The keypad gives
// nothing here either: whether it types a digit depends on a Num Lock state
// that the key press does not reliably carry, and a digit must not also
// arrive as a cursor key.
struct KeyPressCodes {
  std::array<KeyCode, 2> codes{};
  int count = 0;
};
KeyPressCodes CodesForKeyPress(std::int32_t sdl_keycode);

// The codes of the characters of a text input (UTF-8); characters that code
// page 437 lacks give none.
void AppendTextCodes(std::string_view utf8, std::deque<KeyCode>& codes);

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
  // Throws ProgramEnd (WindowClosed) when the window is closed while it waits.
  KeyCode NextKey(const Framebuffer& screen, const Palette& palette) override;
  void ClearConsole() override {}
  void WriteConsoleLine(std::string_view line) override;

 private:
  void Upload(const Framebuffer& screen, const Palette& palette);
  void Show();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::deque<KeyCode> pending_;
};

}  // namespace untersetzung
