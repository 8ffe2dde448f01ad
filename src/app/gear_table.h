#pragma once

#include <cstdint>

#include "app/drive_train.h"
#include "app/program_state.h"
#include "numbers/real.h"
#include "gfx/graphics.h"
#include "input/console.h"
#include "ui/menu_grid.h"

namespace untersetzung {

inline constexpr int kFirstPinion = 12, kLastPinion = 24;
inline constexpr int kFirstSpur = 81, kLastSpur = 91;
inline constexpr int kGearTableRows = (kLastPinion - kFirstPinion + 1) * (kLastSpur - kFirstSpur + 1);  // 143

// (spur x differential pulley) / (pinion x belt pulley): both products as whole
// numbers, then one rounded division. The belt pulley must not be 0.
Real GearRatio(int pinion, int spur, std::uint8_t BeltPulleyTeeth, std::uint8_t DiffPulleyTeeth);

// Draws the grid lines and labels and fills rows 1 to 143 of column 1 with the
// cells in descending order of ratio.
void BuildGearTable(Graphics& graphics, ProgramState& state, const DriveTrain& settings, MenuGrid& grid);

// Draws the table and lets the user choose a cell; the cell chosen becomes
// the table's current cell and its displayed value the selected ratio.
void RunGearTable(Graphics& graphics, Console& console, ProgramState& state, const DriveTrain& settings, const MenuGrid& grid,
                  std::uint8_t& TableColumn, std::uint8_t& TableRow);

}  // namespace untersetzung
