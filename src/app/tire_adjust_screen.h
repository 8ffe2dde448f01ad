#pragma once

#include "app/program_state.h"
#include "gfx/graphics.h"
#include "input/console.h"

namespace untersetzung {

// Adapts the selected ratio to a new tire diameter; on " Exit" the new
// diameter becomes the old one.
void TireAdjustScreen(Graphics& graphics, Console& console, ProgramState& state);

}  // namespace untersetzung
