#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace untersetzung {

// Code page 437 as Unicode, the pictographs of the control range included.
char32_t Cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> UnicodeToCp437(char32_t c);

void AppendUtf8(std::string& out, char32_t c);
// A code page 437 text as UTF-8.
std::string Cp437ToUtf8(std::string_view text);
// A UTF-8 text in code page 437; nullopt when it is not UTF-8 or holds a
// character that code page 437 lacks.
std::optional<std::string> Utf8ToCp437(std::string_view utf8);

// Decodes the code point at the start of utf8 and tells how many bytes it took;
// nullopt for a malformed sequence or an empty text.
struct DecodedChar {
  char32_t code_point;
  std::size_t length;
};
std::optional<DecodedChar> DecodeUtf8(std::string_view utf8);

}  // namespace untersetzung
