#include "ui/menu_run.h"

#include <cstdint>
#include <optional>

#include "input/key.h"
#include "ui/menu_paint.h"
#include "ui/paint_order.h"

namespace untersetzung {
namespace {

// One step through the cell numbers 1 to count, wrapping at either end. Cell
// numbers are bytes; the counts stay below 255, so one past the count fits.
std::uint8_t Forward(std::uint8_t n, std::uint8_t count) {
  n = static_cast<std::uint8_t>(n + 1);
  return n > count ? 1 : n;
}
std::uint8_t Back(std::uint8_t n, std::uint8_t count) {
  n = static_cast<std::uint8_t>(n - 1);
  return n < 1 ? count : n;
}

// A cursor key arrives as 0 and its scan code, and the menu keeps only the
// second code. So the letters H, P, K and M, whose codes are the scan codes
// of Up, Down, Left and Right, move the highlight as those keys do.
MenuCell Moved(MenuCell cell, KeyCode key, const MenuStyle& style) {
  switch (static_cast<ScanCode>(key)) {
    case ScanCode::Down:
      return {cell.column, Forward(cell.row, style.RowCount)};
    case ScanCode::Up:
      return {cell.column, Back(cell.row, style.RowCount)};
    case ScanCode::Right:
      return {Forward(cell.column, style.ColumnCount), cell.row};
    case ScanCode::Left:
      return {Back(cell.column, style.ColumnCount), cell.row};
    default:
      return cell;
  }
}

// What the narrator says of the current cell, made only where a front end
// reads it; settled into the console's text when the menu ends.
class CellSaid final : public HighlightText {
 public:
  CellSaid(Console& console, const CellNarrator& narrator) : console_(console), narrator_(narrator) {}
  CellSaid(const CellSaid&) = delete;
  CellSaid& operator=(const CellSaid&) = delete;
  ~CellSaid() { console_.Settle(*this); }

  void Say(MenuCell cell) {
    cell_ = cell;
    console_.Narrate(*this);
  }
  Text Made() const override { return narrator_.Describe(cell_); }

 private:
  Console& console_;
  const CellNarrator& narrator_;
  MenuCell cell_{};
};

}  // namespace

MenuDecision RunMenu(UiContext ui, MenuCell start, const MenuGrid& grid, const MenuStyle& style,
                     QuickEscape quick_escape) {
  Graphics& graphics = ui.graphics;
  Console& console = ui.console;
  MenuCell current_cell = start;
  // A single item offers nothing to choose, but the call still waits for a key or a click.
  if (style.ColumnCount == 1 && style.RowCount == 1) console.ReadKeyOrClick();
  if (style.RowCount <= 1 && (style.BarMode != kBoxedItems || style.ColumnCount <= 1)) return {start};

  KeyCode key = 0;
  MenuCell previous = start;
  const bool with_partner = style.PartnerOffset > 0;
  int partner = with_partner ? PartnerRow(grid, grid.Item(start.column, start.row), style.PartnerOffset) : 0;

  // The menu as DrawMenu leaves it: the marked cells over all others, the
  // current one last; from then on each painting here goes on top.
  PaintOrder order(style);
  if (MarksOldCell(style, start.column, start.row)) order.Painted(style.OldColumn, style.OldRow);
  if (with_partner && partner < kFirstUnmarkedPartnerRow) order.Painted(1, partner);
  order.Painted(start.column, start.row);
  const auto paint = [&](int column, int row, ItemRole role) {
    PaintItem(graphics, grid.Item(column, row), style, role);
    order.Painted(column, row);
  };
  std::optional<CellSaid> said;
  if (ui.narrator != nullptr && console.Narrating()) said.emplace(console, *ui.narrator);
  const auto narrate = [&] {
    if (said) said->Say(current_cell);
  };
  narrate();
  const auto paint_old_cell = [&] {
    if (PaintOldCell(graphics, grid, style, current_cell.column, current_cell.row)) {
      order.Painted(style.OldColumn, style.OldRow);
    }
  };

  for (;;) {
    std::optional<MenuCell> clicked;  // another item, which a click walks to
    const Console::KeyOrClick input = console.ReadKeyOrClick();
    if (input.click) {
      clicked = order.CellAt(graphics, grid, style, *input.click);
      if (!clicked) continue;  // beside every item: nothing happens
      if (*clicked == current_cell) {
        clicked.reset();  // the current item: as Enter
        key = kKeyEnter;
      }
    } else {
      key = input.code;
      const bool typed = key != 0;  // not a key that arrives as 0 and its scan code
      if (key == 0) key = console.ReadKey();
      if (typed && ui.keys != nullptr) {
        MenuCell to = current_cell;
        if (ui.keys->Take(key, to)) {
          if (to == current_cell) continue;
          clicked = to;
        }
      }
      if (!clicked && quick_escape == QuickEscape::AtOnce && key == kKeyEsc) return {current_cell, MenuEnd::Esc};
    }
    current_cell = clicked ? *clicked : Moved(current_cell, key, style);

    // Every key and click repaints what its marking may have changed, even when nothing moved.
    paint(previous.column, previous.row, ItemRole::Unmarked);
    previous = current_cell;
    paint_old_cell();
    const MenuItem& current = grid.Item(current_cell.column, current_cell.row);
    if (with_partner) {
      const int next_partner = PartnerRow(grid, current, style.PartnerOffset);
      paint(1, partner, ItemRole::Unmarked);
      partner = next_partner;
      paint_old_cell();  // it may have been the previous partner
      if (partner < kFirstUnmarkedPartnerRow) paint(1, partner, ItemRole::Partner);
    }
    if (style.ItemShadow) {
      CoverItemShadow(graphics, current, style);
      if (HasOldCell(style)) CoverItemShadow(graphics, grid.Item(style.OldColumn, style.OldRow), style);
    }
    paint(current_cell.column, current_cell.row, ItemRole::Current);
    narrate();
    if (!clicked && key == kKeyEnter) return {current_cell, MenuEnd::Enter};
    if (!clicked && key == kKeyEsc) return {current_cell, MenuEnd::Esc};
  }
}

}  // namespace untersetzung
