#pragma once

#include <string>

#include "app/graphics_mode.h"
#include "app/program_options.h"
#include "app/program_state.h"
#include "app/setups_store.h"
#include "gfx/framebuffer.h"
#include "gfx/graphics.h"
#include "gfx/palette.h"
#include "gfx/trace.h"
#include "input/console.h"
#include "input/frontend.h"

namespace untersetzung {

// How a run ended, whatever ended it.
struct RunOutcome {
  bool waiting_for_key = false;  // headless: the key script ran out
  int exit_code = 0;
};

// The trace's last line for an outcome: "Waiting" or "Exit N".
std::string FinalTraceLine(const RunOutcome& outcome);

// One run of the program: the screen it draws on, the keyboard and console it
// uses, all through one front end and into one trace, with the options the
// front end chose.
class Program {
 public:
  explicit Program(Frontend& frontend, ProgramOptions options = {}, TraceSink* trace = nullptr,
                   DisplayFaults faults = {})
      : options_(options), graphics_(screen_, palette_, trace), console_(frontend, screen_, palette_, trace),
        mode_(graphics_, frontend, trace, faults) {
    if (frontend.Narrates()) {
      graphics_.KeepTexts(&texts_);
      console_.KeepNarration(&texts_);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The whole program, from clearing the console to closing graphics mode.
  RunOutcome Run();

  const Framebuffer& Screen() const { return screen_; }
  const Palette& Dac() const { return palette_; }
  // What outlives the screens, as it stands now: while the program waits for
  // input (a front end may read it then) and after the run.
  const ProgramState& State() const { return state_; }

  // In the extended mode the memories are kept in `store`, which outlives
  // the run; without one they last for the run only.
  void KeepSetupsIn(const SetupsStore& store) { setups_store_ = &store; }

 private:
  ProgramOptions options_;
  const SetupsStore* setups_store_ = nullptr;
  ProgramState state_;
  Framebuffer screen_;
  Palette palette_;
  ShownTexts texts_;  // kept only for a front end that narrates
  Graphics graphics_;
  Console console_;
  GraphicsMode mode_;
};

}  // namespace untersetzung
