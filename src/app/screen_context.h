#pragma once

#include "app/program_options.h"
#include "text/screen_texts.h"
#include "ui/ui_context.h"

namespace untersetzung {

// What every screen works with: the drawing layer and keyboard, the texts it
// draws, and how the program was asked to run.
struct ScreenContext {
  UiContext ui;
  TextSet texts;
  ProgramOptions options{};
};

}  // namespace untersetzung
