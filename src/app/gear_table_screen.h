#pragma once

#include "app/program_state.h"
#include "app/screen_context.h"

namespace untersetzung {

// The main screen: settings, legend and the gear table, pass after pass,
// until the user presses Esc on "Auswahl oder [ESC] EXIT".
void GearTableScreen(const ScreenContext& screen, ProgramState& state);

}  // namespace untersetzung
