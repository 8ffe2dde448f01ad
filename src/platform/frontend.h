#pragma once

#include <cstdint>
#include <string_view>

#include "platform/framebuffer.h"
#include "platform/palette.h"

namespace untersetzung {

using KeyCode = std::uint8_t;

// How a run ended before the program got to its own end. Thrown through the
// screens' loops so that everything on the way unwinds normally.
struct ProgramEnd {
  enum class Reason {
    Exit,           // the program ended itself with `code`
    KeysExhausted,  // headless: the program asked for a key and the script had none left
    WindowClosed,   // the user closed the window
  };
  Reason reason;
  int code = 0;
};

// Where keys come from, where the picture goes and where console lines are
// written. The window program and the headless runner each provide one.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // Graphics mode: false when no display can be opened.
  virtual bool OpenDisplay() = 0;
  virtual void CloseDisplay() = 0;

  // Blocks until a key code is there; shows `screen` first whenever it has to
  // wait. Throws ProgramEnd when no key will ever come.
  virtual KeyCode NextKey(const Framebuffer& screen, const Palette& palette) = 0;

  virtual void ClearConsole() = 0;
  virtual void WriteConsoleLine(std::string_view line) = 0;
};

}  // namespace untersetzung
