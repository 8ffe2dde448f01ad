#include "app/tire_adjust_screen.h"

#include <array>

#include "app/menu_items.h"
#include "app/narration.h"
#include "app/screen_title.h"
#include "app/tire_screen_layout.h"
#include "numbers/number_text.h"
#include "ui/menu_draw.h"
#include "ui/menu_run.h"
#include "ui/read_byte_value.h"

namespace untersetzung {
namespace {

using Layout = TireScreenLayout;

class TireScreen final : public CellNarrator {
 public:
  TireScreen(const ScreenContext& screen, ProgramState& state) : screen_(screen), g_(screen.ui.graphics), state_(state) {
    for (std::size_t i = 0; i < Layout::kRowCount; ++i) {
      WriteMenuItem(grid_, Layout::CellOf(i), Layout::kRows[i].caption, screen.texts);
    }
  }

  void Run() {
    g_.SetFillStyle(kSolidFill, kBlack);
    g_.Bar(0, 0, g_.GetMaxX(), g_.GetMaxY());
    DrawScreenTitle(screen_, Layout::kTitle);

    MenuCell current = Layout::CellOf(0);
    QuickEscape quick_escape = QuickEscape::AfterRepaint;  // for the first run only, as in the settings menu
    DrawMenu(g_, current.column, current.row, grid_, kStyle);
    for (;;) {
      g_.SetColor(kWhite);
      for (const TireRow& row : Layout::kRows) DrawValue(row);

      current = RunMenu(ui_, current, grid_, kStyle, quick_escape).Cell;
      quick_escape = QuickEscape::AtOnce;
      const TireRow& chosen = Layout::kRows[current.row - 1];
      switch (chosen.action) {
        case TireAction::ReadOldDiameter:
          state_.OldTireDiameter = Read(chosen, state_.OldTireDiameter);
          break;
        case TireAction::ReadNewDiameter:
          state_.NewTireDiameter = Read(chosen, state_.NewTireDiameter);
          break;
        case TireAction::None:
          break;
        case TireAction::Exit:
          state_.OldTireDiameter = state_.NewTireDiameter;
          return;
      }
    }
  }

  // A row's caption and the value it shows.
  void Describe(MenuCell cell, Text& out) const override {
    const std::size_t row = cell.row - 1u;
    SayItem(out, screen_.texts[Layout::kRows[row].caption.text], shown_[row]);
  }

 private:
  std::uint8_t Read(const TireRow& row, std::uint8_t value) {
    return ReadByteValue(screen_.ui, Layout::FieldOf(row), value, screen_.texts[TextId::RangeWarning]);
  }

  // Clears a value row's area; the row stays empty where its value has no meaning.
  void ClearValue(const TireRow& row) {
    shown_[static_cast<std::size_t>(&row - Layout::kRows)].Clear();
    const ValueArea area = Layout::AreaOf(row);
    g_.SetFillStyle(kSolidFill, kBlack);
    g_.Bar(area.x, area.y, area.x + area.width, area.y + area.height);
  }

  // Draws a row's value, which the screen reader then says with the row.
  void Show(const TireRow& row, const Text& text) {
    g_.OutTextXY(Layout::kValueX, row.caption.at.y, text);
    shown_[static_cast<std::size_t>(&row - Layout::kRows)] = text;
  }

  void DrawDiameter(const TireRow& row, std::uint8_t diameter) {
    ClearValue(row);
    Text text = WholeNumberText(diameter);
    text.Append(screen_.texts[TextId::MillimetreUnit]);
    Show(row, text);
  }

  void DrawReal(const TireRow& row, Real value) { Show(row, TwoDecimalText(value)); }

  void DrawValue(const TireRow& row) {
    const Real old_diameter = Real::FromInteger(state_.OldTireDiameter);
    switch (row.value) {
      case TireValue::OldDiameter:
        DrawDiameter(row, state_.OldTireDiameter);
        break;
      case TireValue::NewDiameter:
        DrawDiameter(row, state_.NewTireDiameter);
        break;
      case TireValue::SelectedRatio:
        DrawReal(row, state_.SelectedRatio);
        break;
      case TireValue::Rollout:
        ClearValue(row);
        if (!state_.SelectedRatio.IsZero()) DrawReal(row, (Real::Pi() / state_.SelectedRatio) * old_diameter);
        break;
      case TireValue::AdjustedRatio:
        ClearValue(row);
        if (state_.OldTireDiameter == 0) {
          state_.AdjustedRatio = Real();
        } else {
          state_.AdjustedRatio = (Real::FromInteger(state_.NewTireDiameter) / old_diameter) * state_.SelectedRatio;
          DrawReal(row, state_.AdjustedRatio);
        }
        break;
      case TireValue::None:
        break;
    }
  }

  static constexpr MenuStyle kStyle = ScreenMenuStyle(1, Layout::kRowCount);

  const ScreenContext& screen_;
  const UiContext ui_{screen_.ui.graphics, screen_.ui.console, this};
  Graphics& g_;
  ProgramState& state_;
  MenuGrid grid_;
  std::array<Text, Layout::kRowCount> shown_{};  // each row's value as drawn last
};

}  // namespace

void TireAdjustScreen(const ScreenContext& screen, ProgramState& state) { TireScreen(screen, state).Run(); }

}  // namespace untersetzung
