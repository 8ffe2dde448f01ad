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
void Move(KeyCode key, const MenuStyle& style, MenuCell& cell) {
  switch (static_cast<ScanCode>(key)) {
    case ScanCode::Down:
      cell.row = Forward(cell.row, style.RowCount);
      break;
    case ScanCode::Up:
      cell.row = Back(cell.row, style.RowCount);
      break;
    case ScanCode::Right:
      cell.column = Forward(cell.column, style.ColumnCount);
      break;
    case ScanCode::Left:
      cell.column = Back(cell.column, style.ColumnCount);
      break;
    default:
      break;
  }
}

}  // namespace

MenuDecision RunMenu(UiContext ui, MenuCell start, const MenuGrid& Grid, const MenuStyle& Style,
                     QuickEscape quick_escape) {
  Graphics& graphics = ui.graphics;
  Console& console = ui.console;
  MenuDecision decision{start};
  // A single item offers nothing to choose, but the call still waits for a key or a click.
  if (Style.ColumnCount == 1 && Style.RowCount == 1) console.ReadKeyOrClick();
  if (Style.RowCount <= 1 && (Style.BarMode != 0 || Style.ColumnCount <= 1)) return decision;

  MenuCell& current_cell = decision.Cell;
  KeyCode& key = decision.LastKey;
  MenuCell previous = start;
  const bool with_partner = Style.PartnerOffset > 0;
  int partner = with_partner ? PartnerRow(Grid, Grid.Item(start.column, start.row), Style.PartnerOffset) : 0;

  // The menu as DrawMenu leaves it: the marked cells over all others, the
  // current one last; from then on each painting here goes on top.
  PaintOrder order(Style);
  if (MarksOldCell(Style, start.column, start.row)) order.Painted(Style.OldColumn, Style.OldRow);
  if (with_partner && partner < kFirstUnmarkedPartnerRow) order.Painted(1, partner);
  order.Painted(start.column, start.row);
  const auto paint = [&](int column, int row, ItemRole role) {
    PaintItem(graphics, Grid.Item(column, row), Style, role);
    order.Painted(column, row);
  };
  const auto narrate = [&] {
    if (ui.narrator == nullptr || !console.Narrating()) return;
    Text said;
    ui.narrator->Describe(current_cell, said);
    console.Narrate(said);
  };
  narrate();
  const auto paint_old_cell = [&] {
    if (PaintOldCell(graphics, Grid, Style, current_cell.column, current_cell.row)) {
      order.Painted(Style.OldColumn, Style.OldRow);
    }
  };

  for (;;) {
    std::optional<MenuCell> clicked;  // another item, which a click walks to
    const Console::KeyOrClick input = console.ReadKeyOrClick();
    if (input.click) {
      clicked = order.CellAt(graphics, Grid, Style, *input.click);
      if (!clicked) continue;  // beside every item: nothing happens
      if (*clicked == current_cell) {
        clicked.reset();  // the current item: as Enter
        key = kKeyEnter;
      }
    } else {
      key = input.code;
      if (key == 0) key = console.ReadKey();
      if (quick_escape == QuickEscape::AtOnce && key == kKeyEsc) return decision;
    }
    if (clicked) {
      current_cell = *clicked;
    } else {
      Move(key, Style, current_cell);
    }

    // Every key and click repaints what its marking may have changed, even when nothing moved.
    paint(previous.column, previous.row, ItemRole::Unmarked);
    previous = current_cell;
    paint_old_cell();
    const MenuItem& current = Grid.Item(current_cell.column, current_cell.row);
    if (with_partner) {
      const int next_partner = PartnerRow(Grid, current, Style.PartnerOffset);
      paint(1, partner, ItemRole::Unmarked);
      partner = next_partner;
      paint_old_cell();  // it may have been the previous partner
      if (partner < kFirstUnmarkedPartnerRow) paint(1, partner, ItemRole::Partner);
    }
    if (Style.ItemShadow) {
      CoverItemShadow(graphics, current, Style);
      if (HasOldCell(Style)) CoverItemShadow(graphics, Grid.Item(Style.OldColumn, Style.OldRow), Style);
    }
    paint(current_cell.column, current_cell.row, ItemRole::Current);
    narrate();
    if (!clicked && (key == kKeyEnter || key == kKeyEsc)) return decision;
  }
}

}  // namespace untersetzung
