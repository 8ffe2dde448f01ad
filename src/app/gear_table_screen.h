#pragma once

#include "app/program_state.h"
#include "gfx/graphics.h"
#include "input/console.h"

namespace untersetzung {

// The main screen: settings, legend and the gear table, pass after pass,
// until the user presses Esc on "Auswahl oder [ESC] EXIT".
void GearTableScreen(Graphics& graphics, Console& console, ProgramState& state);

}  // namespace untersetzung
