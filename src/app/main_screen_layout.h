#pragma once

#include <cstdint>
#include <cstddef>
#include <iterator>

#include "app/screen_layout.h"
#include "gfx/colours.h"
#include "ui/menu_grid.h"
#include "ui/read_byte_value.h"

namespace untersetzung {

// What choosing an item of the settings menu does.
enum class SettingsAction : std::uint8_t {
  ToggleTwoSpeed,
  ReadToothDifference,
  OpenTireScreen,
  ReadBeltPulley,
  ReadDiffPulley,
  BackOrLeave,  // Enter: back to the table; Esc: end the program
};

// A settings item: its cell, caption and action, and the field its value
// shows in (places 0: a text value; no field at all for the last two).
struct SettingsItem {
  MenuCell cell;
  PlacedText caption;
  SettingsAction action;
  EntryField value;
};

// The main screen: title, credit line, the settings menu with its values and
// the legend above the gear table.
struct MainScreenLayout {
  static constexpr PlacedText kTitle{{155, 12}, TextId::MainTitle};  // in the stroked font
  static constexpr PlacedText kCredit{{400, 25}, TextId::Author};

  // The values stand right of each column's item boxes.
  static constexpr int kLeftValueX = 210, kRightValueX = 530;

  static constexpr SettingsItem kItems[] = {
      {{1, 1}, {{50, 50}, TextId::TwoSpeedItem}, SettingsAction::ToggleTwoSpeed, {kLeftValueX, 50, 0, FieldFill::None}},
      {{1, 2}, {{50, 75}, TextId::ToothDifferenceItem}, SettingsAction::ReadToothDifference,
       {kLeftValueX, 75, 1, FieldFill::Blanks}},
      {{1, 3}, {{50, 100}, TextId::TireAdjustItem}, SettingsAction::OpenTireScreen, {}},
      {{2, 1}, {{400, 50}, TextId::BeltPulleyItem}, SettingsAction::ReadBeltPulley, {kRightValueX, 50, 2, FieldFill::Blanks}},
      {{2, 2}, {{400, 75}, TextId::DiffPulleyItem}, SettingsAction::ReadDiffPulley, {kRightValueX, 75, 2, FieldFill::Blanks}},
      {{2, 3}, {{400, 100}, TextId::ExitChoiceItem}, SettingsAction::BackOrLeave, {}},
  };
  static constexpr std::uint8_t kColumns = 2, kRows = 3;

  // "ja" or "nein" is cleared over this many pixels before it is drawn again.
  static constexpr int kTwoSpeedValueWidth = 40, kTwoSpeedValueHeight = 10;

  // The legend: a box in the table's colour for a mark, then what it means.
  struct LegendEntry {
    int box_x;
    std::uint8_t colour;
    int text_x;
    TextId text;
  };
  static constexpr int kLegendBoxTop = 120, kLegendBoxSize = 10, kLegendBoxWidth = 20, kLegendTextY = 122;
  static constexpr LegendEntry kTwoSpeedLegend[] = {{40, kGrey, 65, TextId::LegendNewSecondGear},
                                                    {250, kLightBlue, 275, TextId::LegendOldSecondGear},
                                                    {460, kDimGrey, 485, TextId::LegendFirstGear}};
  static constexpr LegendEntry kOneSpeedLegend[] = {{140, kGrey, 165, TextId::LegendNewRatio},
                                                    {350, kDimGrey, 375, TextId::LegendOldRatio}};

  // The items stand in the order of their actions and, column by column, of their cells.
  static constexpr const SettingsItem& ItemFor(SettingsAction action) {
    return kItems[static_cast<std::size_t>(action)];
  }
  static constexpr const SettingsItem& ItemAt(MenuCell cell) {
    return kItems[static_cast<std::size_t>((cell.column - 1) * kRows + cell.row - 1)];
  }
  static constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
      if (&ItemFor(kItems[i].action) != &kItems[i] || &ItemAt(kItems[i].cell) != &kItems[i]) return false;
    }
    return std::size(kItems) == kColumns * kRows;
  }
};
static_assert(MainScreenLayout::InOrder());

}  // namespace untersetzung
