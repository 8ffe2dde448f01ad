#include <cstdint>

#include "input/key.h"
#include "ui/menu.h"
#include "ui/menu_paint.h"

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
  // A single item offers nothing to choose, but the call still waits for a key.
  if (Style.ColumnCount == 1 && Style.RowCount == 1) console.ReadKey();
  if (Style.RowCount <= 1 && (Style.BarMode != 0 || Style.ColumnCount <= 1)) return;

  std::uint8_t previous_column = Column;
  std::uint8_t previous_row = Row;
  const bool with_partner = Style.PartnerOffset > 0;
  int partner = with_partner ? PartnerRow(Grid, Grid.Item(Column, Row), Style.PartnerOffset) : 0;

  do {
    LastKey = console.ReadKey();
    if (LastKey == 0) LastKey = console.ReadKey();
    if (IsYes(QuickEscape) && LastKey == kKeyEsc) {
      QuickEscape = kYes;
      return;
    }
    if (QuickEscape == kYes || QuickEscape == kNo) Move(LastKey, Style, Column, Row);

    // Every key repaints what its marking may have changed, even when nothing moved.
    PaintItem(graphics, Grid.Item(previous_column, previous_row), Style, ItemRole::Unmarked);
    previous_column = Column;
    previous_row = Row;
    PaintOldCell(graphics, Grid, Style, Column, Row);
    const MenuItem& current = Grid.Item(Column, Row);
    if (with_partner) {
      const int next_partner = PartnerRow(Grid, current, Style.PartnerOffset);
      PaintItem(graphics, Grid.Item(1, partner), Style, ItemRole::Unmarked);
      partner = next_partner;
      PaintOldCell(graphics, Grid, Style, Column, Row);  // it may have been the previous partner
      if (partner < kFirstUnmarkedPartnerRow) PaintItem(graphics, Grid.Item(1, partner), Style, ItemRole::Partner);
    }
    if (Style.ItemShadow) {
      CoverItemShadow(graphics, current, Style);
      if (HasOldCell(Style)) CoverItemShadow(graphics, Grid.Item(Style.OldColumn, Style.OldRow), Style);
    }
    PaintItem(graphics, current, Style, ItemRole::Current);
  } while (LastKey != kKeyEnter && LastKey != kKeyEsc);
  QuickEscape = kYes;
}

}  // namespace untersetzung
