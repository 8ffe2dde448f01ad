#pragma once

#include <string_view>

#include "gfx/framebuffer.h"
#include "gfx/palette.h"
#include "gfx/shown_texts.h"
#include "input/input_event.h"

namespace untersetzung {

// Input that will never come: the program cannot go on. Thrown through the
// screens' loops so that everything on the way unwinds normally.
struct ProgramEnd {
  enum class Reason {
    KeysExhausted,  // headless: the program asked for a key and the script had none left
    WindowClosed,   // the user closed the window
  };
  Reason reason;
};

// What the highlight is on, in code page 437, made only when a front end
// reads it: a front end may not need it until later in the same wait.
class HighlightText {
 public:
  virtual Text Made() const = 0;

 protected:
  ~HighlightText() = default;
};

// Where the picture goes, where input comes from and where console lines are
// written: each program provides one.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // Graphics mode: false when no display can be opened.
  virtual bool OpenDisplay() = 0;
  virtual void CloseDisplay() = 0;

  // Shows this picture until the next one.
  virtual void Present(const Framebuffer& screen, const Palette& palette) = 0;

  // True when WaitInput would return at once.
  virtual bool InputQueued() = 0;
  // Blocks until input is there. Throws ProgramEnd when none will ever come.
  virtual InputEvent WaitInput() = 0;

  virtual void ClearConsole() = 0;
  virtual void WriteConsoleLine(std::string_view cp437) = 0;

  // A front end that serves a screen reader is told, with each picture that
  // waits for input, what the highlight is on and which texts the screen
  // shows; both stay as they are until the wait ends. The others are told
  // nothing, and nothing is kept for them.
  virtual bool Narrates() const { return false; }
  virtual void Narrate(const HighlightText& /*highlight*/, const ShownTexts& /*texts*/) {}
};

}  // namespace untersetzung
