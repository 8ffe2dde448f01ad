#pragma once

#include <cstddef>
#include <vector>

#include "platform/frontend.h"

namespace untersetzung {

// Keys from a script, the picture kept in memory, console lines on stdout.
class HeadlessFrontend final : public Frontend {
 public:
  HeadlessFrontend(std::vector<KeyCode> keys, bool display_fails) : keys_(std::move(keys)), display_fails_(display_fails) {}

  bool OpenDisplay() override { return !display_fails_; }
  void CloseDisplay() override {}
  // Throws ProgramEnd (KeysExhausted) when the script has no key left.
  KeyCode NextKey(const Framebuffer& screen, const Palette& palette) override;
  void ClearConsole() override {}
  void WriteConsoleLine(std::string_view line) override;

 private:
  std::vector<KeyCode> keys_;
  std::size_t next_ = 0;
  bool display_fails_;
};

}  // namespace untersetzung
