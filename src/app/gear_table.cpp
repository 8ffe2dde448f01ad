#include "app/gear_table.h"

#include <array>

#include "numbers/number_text.h"
#include "ui/menu.h"

namespace untersetzung {
namespace {

constexpr int kTableColour = kGrey;
constexpr int kLabelY = 140;
constexpr int kColumnWidth = 47;
constexpr int kRowHeight = 30;

int ColumnCentre(int pinion) { return 55 + kColumnWidth * (pinion - kFirstPinion); }
int RowTop(int spur) { return 170 + kRowHeight * (spur - kFirstSpur); }

// Half a text width in whole pixels, halves away from zero.
int HalfWidth(const Graphics& graphics, std::string_view text) { return (graphics.TextWidth(text) + 1) / 2; }

Real CaptionValue(const MenuItem& item) { return ReadReal(item.Caption).value; }

}  // namespace

Real GearRatio(int pinion, int spur, std::uint8_t BeltPulleyTeeth, std::uint8_t DiffPulleyTeeth) {
  return Real::FromInteger(spur * DiffPulleyTeeth) / Real::FromInteger(pinion * BeltPulleyTeeth);
}

void BuildGearTable(Graphics& graphics, ProgramState& state, const DriveTrain& settings, MenuGrid& grid) {
  graphics.SetTextStyle(kDefaultFont, 0, 0);
  graphics.SetColor(kTableColour);
  for (int n = 0; n <= 13; ++n) graphics.Line(32 + kColumnWidth * n, kLabelY, 32 + kColumnWidth * n, 480);

  const int right_edge_offset = HalfWidth(graphics, "99.99");
  // What each row's caption reads back as, moved along with the items, so that
  // each caption is read once rather than at every comparison.
  std::array<Real, kGearTableRows + 1> row_values;
  int cell = 0;
  for (int pinion = kFirstPinion; pinion <= kLastPinion; ++pinion) {
    state.ScratchText = WholeNumberText(static_cast<std::uint64_t>(pinion));
    graphics.OutTextXY(ColumnCentre(pinion) - HalfWidth(graphics, state.ScratchText), kLabelY, state.ScratchText);
    for (int spur = kFirstSpur; spur <= kLastSpur; ++spur) {
      ++cell;
      const Real ratio = GearRatio(pinion, spur, settings.BeltPulleyTeeth, settings.DiffPulleyTeeth);
      state.ScratchText = TwoDecimalText(ratio);
      const MenuItem placed{
          static_cast<std::int16_t>(ColumnCentre(pinion) + right_edge_offset - graphics.TextWidth(state.ScratchText)),
          static_cast<std::int16_t>(RowTop(spur)), CaptionText(state.ScratchText.view()),
          static_cast<std::uint8_t>(pinion), static_cast<std::uint8_t>(spur)};

      // Sorted insertion against the neighbours' displayed values: a cell
      // passes only strictly smaller ones, so equal values keep the order made.
      int row = cell;
      while (row > 1 && ratio > row_values[static_cast<std::size_t>(row - 1)]) {
        grid.Item(1, row) = grid.Item(1, row - 1);
        row_values[static_cast<std::size_t>(row)] = row_values[static_cast<std::size_t>(row - 1)];
        --row;
      }
      grid.Item(1, row) = placed;
      row_values[static_cast<std::size_t>(row)] = CaptionValue(placed);

      state.ScratchText = WholeNumberText(static_cast<std::uint64_t>(spur));
      graphics.OutTextXY(10, RowTop(spur), state.ScratchText);
      graphics.Line(5, RowTop(spur) - 12, 635, RowTop(spur) - 12);
    }
  }
}

void RunGearTable(Graphics& graphics, Console& console, ProgramState& state, const DriveTrain& settings, const MenuGrid& grid,
                  std::uint8_t& TableColumn, std::uint8_t& TableRow) {
  const MenuStyle style{.ColumnCount = 1, .RowCount = kGearTableRows, .PanelShadow = false, .Panel = false,
                        .PanelColor = kBlack, .Frame = false, .FrameColor = kBlack, .ItemShadow = false, .MarginX = 1,
                        .MarginY = 3, .HighlightFill = kGrey, .HighlightText = kBlack, .ItemFill = kBlack, .ItemText = kWhite,
                        .FirstLetterColor = 16, .OldColumn = TableColumn, .OldRow = TableRow, .BarMode = 0,
                        .OldFill = kDimGrey, .OldText = kWhite,
                        .PartnerOffset = settings.TwoSpeed ? settings.ToothDifference : std::uint8_t{0}};

  DrawMenu(graphics, TableColumn, TableRow, grid, style);
  char quick_escape = kYes;
  RunMenu(graphics, console, state.LastKey, TableColumn, TableRow, grid, style, quick_escape);
  state.SelectedRatio = CaptionValue(grid.Item(1, TableRow));
}

}  // namespace untersetzung
