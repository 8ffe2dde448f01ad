#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "input/frontend.h"

namespace untersetzung {

// The codes a key-script token from the page stands for: a key's name (any
// case) or one character (UTF-8), which gives its code page 437 code. None
// for anything else, a character that code page 437 lacks among them.
KeyCodes CodesOfToken(std::string_view token);

// The program in a web page: pictures go to the page's canvas, keys come from
// the page's keyboard handler and key pad. While the program waits for input
// its stack is set aside until the page hands over the next event, so that a
// waiting page runs nothing at all.
class WebFrontend final : public Frontend {
 public:
  bool OpenDisplay() override { return true; }
  void CloseDisplay() override {}
  void Present(const Framebuffer& screen, const Palette& palette) override;
  bool InputQueued() override;
  InputEvent WaitInput() override;
  void ClearConsole() override;
  void WriteConsoleLine(std::string_view cp437) override;

 private:
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> pixels_{};  // R, G, B, A bytes, as the canvas takes them
  std::array<char, 16> token_{};  // the last input event's token, NUL-terminated
};

}  // namespace untersetzung
