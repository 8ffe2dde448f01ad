#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/graphics.h"
#include "ui/menu_grid.h"

namespace untersetzung {

// The colour of item shadows and of the panel's drop shadow; also the box of
// the partner cell.
inline constexpr int kShadowColour = kLightBlue;

// How an item is shown: the painting that DrawMenu and RunMenu share.
enum class ItemRole { Unmarked, Old, Partner, Current };

// Shadow (for the roles that have one, when item shadows are on), box,
// caption and, for a first-letter colour below 16, the first letter again.
void PaintItem(Graphics& graphics, const MenuItem& item, const MenuStyle& style, ItemRole role);

// The caption's first letter again, in `colour`.
void DrawFirstLetter(Graphics& graphics, const MenuItem& item, int colour);

// Fills the item's shadow area in the panel colour, so that a marked cell
// stands flat on the panel.
void CoverItemShadow(Graphics& graphics, const MenuItem& item, const MenuStyle& style);

// Paints the old cell in its role when it has both fields and is not the
// current cell; true when it did.
bool PaintOldCell(Graphics& graphics, const MenuGrid& grid, const MenuStyle& style, std::uint8_t column,
                  std::uint8_t row);

inline bool HasOldCell(const MenuStyle& style) { return style.OldColumn != 0 && style.OldRow != 0; }
// Whether the old cell shows beside the current cell: it has both fields and is another cell.
inline bool MarksOldCell(const MenuStyle& style, int column, int row) {
  return HasOldCell(style) && (style.OldColumn != column || style.OldRow != row);
}

// A one-character text holding the caption's first character (empty for an
// empty caption).
inline std::string_view FirstLetter(const CaptionText& caption) { return caption.view().substr(0, 1); }

}  // namespace untersetzung
