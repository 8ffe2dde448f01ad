#pragma once

#include <cstddef>
#include <cstdint>

#include "app/screen_layout.h"
#include "ui/menu_grid.h"
#include "ui/read_byte_value.h"

namespace untersetzung {

// What a row of the tire screen shows right of its caption.
enum class TireValue : std::uint8_t { OldDiameter, NewDiameter, SelectedRatio, Rollout, AdjustedRatio, None };

// What choosing a row does; the rows that only show a value do nothing.
enum class TireAction : std::uint8_t { None, ReadOldDiameter, ReadNewDiameter, Exit };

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
  static constexpr std::uint8_t kRowCount = std::size(kRows);

  // Values are drawn from x = 400 on the row's line, each into an area that
  // is cleared first where the value may change.
  static constexpr int kValueX = 400;
  static constexpr int kValueWidth = 80, kValueHeight = 25;
  static constexpr std::uint8_t kDiameterPlaces = 2;

  static constexpr MenuCell CellOf(std::size_t index) { return {1, static_cast<std::uint8_t>(index + 1)}; }
  static constexpr ValueArea AreaOf(const TireRow& row) { return {kValueX, row.caption.at.y, kValueWidth, kValueHeight}; }
  static constexpr EntryField FieldOf(const TireRow& row) {
    return {kValueX, row.caption.at.y, kDiameterPlaces, FieldFill::Blanks};
  }
};

}  // namespace untersetzung
