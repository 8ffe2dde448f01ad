#pragma once

#include "app/program_state.h"
#include "platform/graphics.h"

namespace untersetzung {

// Adapts the selected ratio to a new tire diameter; on " Exit" the new
// diameter becomes the old one.
void TireAdjustScreen(Graphics& graphics, ProgramState& state);

}  // namespace untersetzung
