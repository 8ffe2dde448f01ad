#pragma once

#include "app/program_state.h"
#include "app/screen_context.h"

namespace untersetzung {

// Adapts the selected ratio to a new tire diameter; on " Exit" the new
// diameter becomes the old one.
void TireAdjustScreen(const ScreenContext& screen, ProgramState& state);

}  // namespace untersetzung
