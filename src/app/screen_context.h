#pragma once

#include "text/screen_texts.h"
#include "ui/ui_context.h"

namespace untersetzung {

// What every screen works with: the drawing layer and keyboard, and the
// texts it draws.
struct ScreenContext {
  UiContext ui;
  TextSet texts;
};

}  // namespace untersetzung
