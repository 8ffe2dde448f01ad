#include "ui/number_entry.h"

#include <optional>
#include <string_view>

#include "numbers/number_text.h"

namespace untersetzung {

namespace {

constexpr int kTooLarge = 256;
constexpr std::string_view kRangeWarning = "Achtung bitte nur Zahlen von 0 bis 255 eingeben";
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

void ReadByteValue(Graphics& graphics, Console& console, KeyCode& LastKey, int x, int y, std::uint8_t N, std::uint8_t& value,
                   FieldFill fill) {
  for (;;) {
    Text text = WholeNumberText(value);
    if (fill != FieldFill::None) {
      const char filler = fill == FieldFill::Zeros ? '0' : ' ';
      while (text.size() < N) text.Prepend(filler);
    }
    EditDigits(graphics, console, LastKey, x, y, N, text);

    const std::optional<int> number = ReadDigits(WithoutBlanks(text));
    if (!number) continue;  // an emptied field opens again with the value as it was
    if (*number >= kTooLarge) {
      graphics.SetColor(kWarningColour);
      graphics.OutTextXY(kWarningX, kWarningY, kRangeWarning);
      console.ReadKeyOrClick();  // any key or click dismisses the warning; which one does not matter
      graphics.SetFillStyle(kSolidFill, kBandColour);
      graphics.Bar(kWarningX, kWarningY, graphics.GetMaxX(), kWarningBottom);
      value = 0;
      continue;
    }
    value = static_cast<std::uint8_t>(*number);
    return;
  }
}

}  // namespace untersetzung
