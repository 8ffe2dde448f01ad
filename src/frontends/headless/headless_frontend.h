#pragma once

#include <cstddef>
#include <vector>

#include "input/frontend.h"

namespace untersetzung {

// Input from a script, the picture kept in memory, console lines on stdout.
class HeadlessFrontend final : public Frontend {
 public:
  HeadlessFrontend(std::vector<InputEvent> script, bool display_fails)
      : script_(std::move(script)), display_fails_(display_fails) {}

  bool OpenDisplay() override { return !display_fails_; }
  void CloseDisplay() override {}
  void Present(const Framebuffer&, const Palette&) override {}
  bool InputQueued() override { return next_ < script_.size(); }
  // Throws ProgramEnd (KeysExhausted) when the script has nothing left.
  InputEvent WaitInput() override;
  void ClearConsole() override {}
  void WriteConsoleLine(std::string_view cp437) override;

 private:
  std::vector<InputEvent> script_;
  std::size_t next_ = 0;
  bool display_fails_;
};

}  // namespace untersetzung
