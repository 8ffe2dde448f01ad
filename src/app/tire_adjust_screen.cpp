#include "app/tire_adjust_screen.h"

#include "app/menu_items.h"
#include "app/screen_title.h"
#include "numbers/number_text.h"
#include "ui/menu.h"
#include "ui/number_entry.h"

namespace untersetzung {
namespace {

constexpr int kValueX = 400;
constexpr int kOldDiameterY = 150, kNewDiameterY = 175, kRatioY = 200, kTravelY = 225, kAdjustedY = 250;
constexpr int kExitRow = 6;

constexpr MenuEntry kItems[] = {
    {1, 1, 150, 150, "Alter Reifendurchmesser"}, {1, 2, 150, 175, "Neuer Reifendurchmesser"},
    {1, 3, 150, 200, "Alte Untersetzung      "}, {1, 4, 150, 225, "mm pro Motorumdrehung  "},
    {1, 5, 150, 250, "Angepasste Untersetzung"}, {1, 6, 150, 275, " Exit                  "},
};

// Clears a value row's area; the row stays empty where its value has no meaning.
void ClearValue(Graphics& graphics, int y) {
  graphics.SetFillStyle(kSolidFill, kBlack);
  graphics.Bar(kValueX, y, 480, y + 25);
}

void DrawDiameter(Graphics& graphics, ProgramState& state, int y, std::uint8_t diameter) {
  ClearValue(graphics, y);
  state.ScratchText = WholeNumberText(diameter);
  state.ScratchText.Append(" mm");
  graphics.OutTextXY(kValueX, y, state.ScratchText);
}

void DrawReal(Graphics& graphics, ProgramState& state, int y, Real value) {
  state.ScratchText = TwoDecimalText(value);
  graphics.OutTextXY(kValueX, y, state.ScratchText);
}

}  // namespace

void TireAdjustScreen(Graphics& graphics, Console& console, ProgramState& state) {
  graphics.SetFillStyle(kSolidFill, kBlack);
  graphics.Bar(0, 0, graphics.GetMaxX(), graphics.GetMaxY());
  DrawScreenTitle(graphics, 186, 72, "Untersetzungsanpassung");

  MenuGrid grid;
  WriteMenuItems(grid, kItems);
  const MenuStyle style = ScreenMenuStyle(1, 6);
  std::uint8_t column = 1, row = 1;
  char quick_escape = kNo;
  DrawMenu(graphics, column, row, grid, style);

  for (;;) {
    graphics.SetColor(kWhite);
    DrawDiameter(graphics, state, kOldDiameterY, state.OldTireDiameter);
    DrawDiameter(graphics, state, kNewDiameterY, state.NewTireDiameter);
    DrawReal(graphics, state, kRatioY, state.SelectedRatio);

    const Real old_diameter = Real::FromInteger(state.OldTireDiameter);
    ClearValue(graphics, kTravelY);
    if (!state.SelectedRatio.IsZero()) DrawReal(graphics, state, kTravelY, (Real::Pi() / state.SelectedRatio) * old_diameter);

    ClearValue(graphics, kAdjustedY);
    if (state.OldTireDiameter == 0) {
      state.AdjustedRatio = Real();
    } else {
      state.AdjustedRatio = (Real::FromInteger(state.NewTireDiameter) / old_diameter) * state.SelectedRatio;
      DrawReal(graphics, state, kAdjustedY, state.AdjustedRatio);
    }

    RunMenu(graphics, console, state.LastKey, column, row, grid, style, quick_escape);
    if (row == 1) ReadByteValue(graphics, console, state.LastKey, kValueX, kOldDiameterY, 2, state.OldTireDiameter, FieldFill::Blanks);
    if (row == 2) ReadByteValue(graphics, console, state.LastKey, kValueX, kNewDiameterY, 2, state.NewTireDiameter, FieldFill::Blanks);
    if (row == kExitRow) break;
  }
  state.OldTireDiameter = state.NewTireDiameter;
}

}  // namespace untersetzung
