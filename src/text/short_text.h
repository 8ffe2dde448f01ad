#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace untersetzung {

// A single-byte text (code page 437) of at most Capacity characters that
// carries its own length and never allocates. Whatever does not fit is cut off.
template <std::size_t Capacity>
class ShortText {
  static_assert(Capacity <= 255, "lengths are kept in one byte");

 public:
  constexpr ShortText() = default;
  constexpr ShortText(std::string_view text) { Assign(text); }  // NOLINT: texts convert freely

  constexpr void Assign(std::string_view text) {
    length_ = 0;
    Append(text);
  }
  constexpr void Append(std::string_view text) {
    for (char c : text) Append(c);
  }
  constexpr void Append(char c) {
    if (length_ < Capacity) chars_[length_++] = c;
  }
  // Puts c in front; the last character drops off when the text is full.
  constexpr void Prepend(char c) {
    std::size_t keep = length_ < Capacity ? length_ : Capacity - 1;
    for (std::size_t i = keep; i > 0; --i) chars_[i] = chars_[i - 1];
    chars_[0] = c;
    length_ = static_cast<std::uint8_t>(keep + 1);
  }
  constexpr void Truncate(std::size_t length) {
    if (length < length_) length_ = static_cast<std::uint8_t>(length);
  }
  constexpr void Clear() { length_ = 0; }

  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr char operator[](std::size_t i) const { return chars_[i]; }
  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT

  friend constexpr bool operator==(const ShortText& a, const ShortText& b) {
    return a.view() == b.view();
  }
  friend constexpr bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

 private:
  std::uint8_t length_ = 0;
  std::array<char, Capacity> chars_{};
};

using Text = ShortText<255>;

}  // namespace untersetzung
