#include <cstdint>
#include <optional>

#include "input/key.h"
#include "ui/menu.h"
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

void Move(KeyCode key, const MenuStyle& style, std::uint8_t& column, std::uint8_t& row) {
  switch (key) {
    case kScanDown:
      row = Forward(row, style.RowCount);
      break;
    case kScanUp:
      row = Back(row, style.RowCount);
      break;
    case kScanRight:
      column = Forward(column, style.ColumnCount);
      break;
    case kScanLeft:
      column = Back(column, style.ColumnCount);
      break;
    default:
      break;
  }
}

}  // namespace

void RunMenu(Graphics& graphics, Console& console, KeyCode& LastKey, std::uint8_t& Column, std::uint8_t& Row, const MenuGrid& Grid,
             const MenuStyle& Style, char& QuickEscape) {
  // A single item offers nothing to choose, but the call still waits for a key or a click.
  if (Style.ColumnCount == 1 && Style.RowCount == 1) console.ReadKeyOrClick();
  if (Style.RowCount <= 1 && (Style.BarMode != 0 || Style.ColumnCount <= 1)) return;

  std::uint8_t previous_column = Column;
  std::uint8_t previous_row = Row;
  const bool with_partner = Style.PartnerOffset > 0;
  int partner = with_partner ? PartnerRow(Grid, Grid.Item(Column, Row), Style.PartnerOffset) : 0;

  // The menu as DrawMenu leaves it: the marked cells over all others, the
  // current one last; from then on each painting here goes on top.
  PaintOrder order(Style);
  if (MarksOldCell(Style, Column, Row)) order.Painted(Style.OldColumn, Style.OldRow);
  if (with_partner && partner < kFirstUnmarkedPartnerRow) order.Painted(1, partner);
  order.Painted(Column, Row);
  const auto paint = [&](int column, int row, ItemRole role) {
    PaintItem(graphics, Grid.Item(column, row), Style, role);
    order.Painted(column, row);
  };
  const auto paint_old_cell = [&] {
    if (PaintOldCell(graphics, Grid, Style, Column, Row)) order.Painted(Style.OldColumn, Style.OldRow);
  };

  for (;;) {
    std::optional<MenuCell> clicked;  // another item, which a click walks to
    const Console::KeyOrClick input = console.ReadKeyOrClick();
    if (input.click) {
      clicked = order.CellAt(graphics, Grid, Style, *input.click);
      if (!clicked) continue;  // beside every item: nothing happens
      if (*clicked == MenuCell{Column, Row}) {
        clicked.reset();  // the current item: as Enter
        LastKey = kKeyEnter;
      }
    } else {
      LastKey = input.code;
      if (LastKey == 0) LastKey = console.ReadKey();
      if (IsYes(QuickEscape) && LastKey == kKeyEsc) {
        QuickEscape = kYes;
        return;
      }
    }
    if (QuickEscape == kYes || QuickEscape == kNo) {
      if (clicked) {
        Column = clicked->column;
        Row = clicked->row;
      } else {
        Move(LastKey, Style, Column, Row);
      }
    }

    // Every key and click repaints what its marking may have changed, even when nothing moved.
    paint(previous_column, previous_row, ItemRole::Unmarked);
    previous_column = Column;
    previous_row = Row;
    paint_old_cell();
    const MenuItem& current = Grid.Item(Column, Row);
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
    paint(Column, Row, ItemRole::Current);
    if (!clicked && (LastKey == kKeyEnter || LastKey == kKeyEsc)) break;
  }
  QuickEscape = kYes;
}

}  // namespace untersetzung
