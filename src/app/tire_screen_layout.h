#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "app/screen_layout.h"
#include "ui/menu_grid.h"
#include "ui/read_byte_value.h"

namespace untersetzung {

// What a row of the tire screen shows right of its caption.
enum class TireValue : std::uint8_t {
  OldDiameter, NewDiameter, SelectedRatio, Rollout, AdjustedRatio,
  // the extended mode's
  MotorKv, Cells, TopSpeed, TargetRollout, NearestPairing, PairingRollout,
  None
};

// What choosing a row does; the rows that only show a value do nothing.
enum class TireAction : std::uint8_t {
  None, ReadOldDiameter, ReadNewDiameter,
  ReadMotorKv, ReadCells, ReadTargetRollout,  // the extended mode's
  Exit
};

struct TireRow {
  PlacedText caption;
  TireValue value;
  TireAction action;
};

// The tire screen: one column of items, each row's value beside it.
struct TireScreenLayout {
  static constexpr PlacedText kTitle{{186, 72}, TextId::TireTitle};  // in the stroked font

  static constexpr TireRow kRows[] = {
      {{{150, 150}, TextId::OldTireItem}, TireValue::OldDiameter, TireAction::ReadOldDiameter},
      {{{150, 175}, TextId::NewTireItem}, TireValue::NewDiameter, TireAction::ReadNewDiameter},
      {{{150, 200}, TextId::OldRatioItem}, TireValue::SelectedRatio, TireAction::None},
      {{{150, 225}, TextId::RolloutItem}, TireValue::Rollout, TireAction::None},
      {{{150, 250}, TextId::AdjustedRatioItem}, TireValue::AdjustedRatio, TireAction::None},
      {{{150, 275}, TextId::TireExitItem}, TireValue::None, TireAction::Exit},
  };

  // The extended mode: the same rows up to the adjusted ratio, then the motor,
  // the pack and the top speed, a target rollout and the pairing nearest it,
  // and " Exit" last.
  static constexpr TireRow kExtendedRows[] = {
      kRows[0], kRows[1], kRows[2], kRows[3], kRows[4],
      {{{150, 275}, TextId::MotorKvItem}, TireValue::MotorKv, TireAction::ReadMotorKv},
      {{{150, 300}, TextId::CellsItem}, TireValue::Cells, TireAction::ReadCells},
      {{{150, 325}, TextId::TopSpeedItem}, TireValue::TopSpeed, TireAction::None},
      {{{150, 350}, TextId::TargetRolloutItem}, TireValue::TargetRollout, TireAction::ReadTargetRollout},
      {{{150, 375}, TextId::NearestPairingItem}, TireValue::NearestPairing, TireAction::None},
      {{{150, 400}, TextId::PairingRolloutItem}, TireValue::PairingRollout, TireAction::None},
      {{{150, 425}, TextId::TireExitItem}, TireValue::None, TireAction::Exit},
  };
  static constexpr std::size_t kMostRows = std::size(kExtendedRows);

  static constexpr std::span<const TireRow> RowsFor(bool extended) {
    return extended ? std::span<const TireRow>(kExtendedRows) : std::span<const TireRow>(kRows);
  }

  // Values are drawn from x = 400 on the row's line, each into an area that
  // is cleared first where the value may change; the extended mode's values
  // may reach the screen's right edge.
  static constexpr int kValueX = 400;
  static constexpr int kValueWidth = 80, kWideValueWidth = 239, kValueHeight = 25;

  // The fields: two places for a diameter or the cells, five for the kV and
  // for the target, which takes tenths.
  static constexpr std::uint8_t kDiameterPlaces = 2, kCellsPlaces = 2, kKvPlaces = 5, kTargetPlaces = 5;
  static constexpr std::uint16_t kLargestKv = 65535, kLargestTargetTenths = 9999;  // 999.9 mm
  // The warning line of a wide field, below the rows.
  static constexpr int kWarningY = 450;

  static constexpr MenuCell CellOf(std::size_t index) { return {1, static_cast<std::uint8_t>(index + 1)}; }
  static constexpr bool IsExtended(TireValue value) { return value >= TireValue::MotorKv && value != TireValue::None; }
  static constexpr ValueArea AreaOf(const TireRow& row) {
    return {kValueX, row.caption.at.y, IsExtended(row.value) ? kWideValueWidth : kValueWidth, kValueHeight};
  }
  static constexpr EntryField FieldOf(const TireRow& row) {
    switch (row.action) {
      case TireAction::ReadMotorKv:
        return {kValueX, row.caption.at.y, kKvPlaces, FieldFill::Blanks};
      case TireAction::ReadCells:
        return {kValueX, row.caption.at.y, kCellsPlaces, FieldFill::Blanks};
      case TireAction::ReadTargetRollout:
        return {kValueX, row.caption.at.y, kTargetPlaces, FieldFill::Blanks, FieldKeys::DigitsAndPoint};
      default:
        return {kValueX, row.caption.at.y, kDiameterPlaces, FieldFill::Blanks};
    }
  }
};

}  // namespace untersetzung
