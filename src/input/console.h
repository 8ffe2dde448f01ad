#pragma once

#include <optional>
#include <string_view>

#include "gfx/framebuffer.h"
#include "gfx/palette.h"
#include "gfx/trace.h"
#include "input/frontend.h"
#include "text/short_text.h"

namespace untersetzung {

// The keyboard and the text console as the program uses them, through a front
// end. Its calls go into the same trace as the drawing calls, in one order.
class Console {
 public:
  // `screen` and `palette` are the picture shown whenever a key read has to wait.
  Console(Frontend& frontend, const Framebuffer& screen, const Palette& palette, TraceSink* trace = nullptr)
      : frontend_(frontend), screen_(screen), palette_(palette), trace_(trace) {}

  // What the program reads where a fresh key would do: the second code of
  // the last key press when it has one, else the first code of a new key
  // press or a click, waiting for one when none is queued.
  struct KeyOrClick {
    KeyCode code = 0;                  // when it is no click
    std::optional<ScreenPoint> click;  // where, for a click
  };
  KeyOrClick ReadKeyOrClick();
  // The same for a key alone, as a key's second code is read: a click
  // cannot stand for a key code, so one that arrives here is passed over.
  KeyCode ReadKey();
  void ClrScr();
  void WriteLine(std::string_view cp437);

  // For a front end that serves a screen reader: the texts the drawing
  // layer keeps, and what the highlight is on now, both handed over with each
  // picture that waits for input.
  void KeepNarration(const ShownTexts* texts) { texts_ = texts; }
  bool Narrating() const { return texts_ != nullptr; }
  void Narrate(std::string_view cp437) {
    if (texts_ == nullptr) return;
    narration_.text = cp437;
    made_by_ = nullptr;
  }
  // What the highlight is on, made only where a front end reads it: `said`
  // makes the same text at every wait until it is replaced or settled.
  void Narrate(const HighlightText& said) {
    if (texts_ != nullptr) made_by_ = &said;
  }
  // `said` is going: where it is still what the highlight is on, its text
  // stays in its place.
  void Settle(const HighlightText& said) {
    if (made_by_ == &said) Narrate(said.Made());
  }

 private:
  // Waits until a code is pending, or a click comes when `take_click`.
  std::optional<ScreenPoint> AwaitCode(bool take_click);
  KeyCode NextCode();

  Frontend& frontend_;
  const Framebuffer& screen_;
  const Palette& palette_;
  TraceSink* trace_;
  // A narration given as its text.
  struct Given final : HighlightText {
    Text Made() const override { return text; }
    Text text;
  };
  const ShownTexts* texts_ = nullptr;
  Given narration_;
  const HighlightText* made_by_ = nullptr;  // instead of narration_
  KeyCodes pending_;  // the key press being read
  std::uint8_t next_code_ = 0;
};

}  // namespace untersetzung
