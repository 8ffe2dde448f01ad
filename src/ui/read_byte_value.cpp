#include "ui/read_byte_value.h"

#include <optional>
#include <string_view>

#include "numbers/number_text.h"
#include "ui/edit_digits.h"

namespace untersetzung {

namespace {

constexpr int kTooLarge = 256;
constexpr int kWarningX = 200;
constexpr int kWarningY = 200;
constexpr int kWarningBottom = 208;
constexpr int kWarningColour = kWhite;
constexpr int kBandColour = kDimGrey;

// The number the digits of `text` stand for, kept from growing past
// kTooLarge so that digit strings of any length stay in range; nothing when
// the text is empty or holds anything but digits.
std::optional<int> ReadDigits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
    if (number > kTooLarge) number = kTooLarge;
  }
  return number;
}

Text WithoutBlanks(const Text& text) {
  Text result;
  for (char c : text.view())
    if (c != ' ') result.Append(c);
  return result;
}

}  // namespace

std::uint8_t ReadByteValue(UiContext ui, const EntryField& field, std::uint8_t value, std::string_view range_warning) {
  Graphics& graphics = ui.graphics;
  for (;;) {
    Text text = WholeNumberText(value);
    if (field.fill != FieldFill::None) {
      const char filler = field.fill == FieldFill::Zeros ? '0' : ' ';
      while (text.size() < field.places) text.Prepend(filler);
    }
    EditDigits(ui, field.x, field.y, field.places, text);

    const std::optional<int> number = ReadDigits(WithoutBlanks(text));
    if (!number) continue;  // an emptied field opens again with the value as it was
    if (*number >= kTooLarge) {
      graphics.SetColor(kWarningColour);
      graphics.OutTextXY(kWarningX, kWarningY, range_warning);
      ui.console.Narrate(range_warning);
      ui.console.ReadKeyOrClick();  // any key or click dismisses the warning; which one does not matter
      graphics.SetFillStyle(kSolidFill, kBandColour);
      graphics.Bar(kWarningX, kWarningY, graphics.GetMaxX(), kWarningBottom);
      value = 0;
      continue;
    }
    return static_cast<std::uint8_t>(*number);
  }
}

}  // namespace untersetzung
