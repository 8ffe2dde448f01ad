#pragma once

#include <string_view>

#include "gfx/framebuffer.h"
#include "gfx/palette.h"
#include "gfx/trace.h"
#include "input/frontend.h"

namespace untersetzung {

// The keyboard and the text console as the program uses them, through a front
// end. Its calls go into the same trace as the drawing calls, in one order.
class Console {
 public:
  // `screen` and `palette` are the picture shown whenever a key read has to wait.
  Console(Frontend& frontend, const Framebuffer& screen, const Palette& palette, TraceSink* trace = nullptr)
      : frontend_(frontend), screen_(screen), palette_(palette), trace_(trace) {}

  // The next code: the second code of the last key press when it has one,
  // else the first code of a fresh one, waiting for it when none is queued.
  KeyCode ReadKey();
  void ClrScr();
  void WriteLine(std::string_view cp437);

 private:
  Frontend& frontend_;
  const Framebuffer& screen_;
  const Palette& palette_;
  TraceSink* trace_;
  KeyCodes pending_;  // the key press being read
  std::uint8_t next_code_ = 0;
};

}  // namespace untersetzung
