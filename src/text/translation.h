#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "text/cp437.h"
#include "text/screen_texts.h"

namespace untersetzung {

// One text of a translation as its PO file has it, in UTF-8: the German text
// it was made from and the translation.
struct TranslatedText {
  TextId id{};
  std::string_view german;
  std::string_view text;
};

// A language's texts, compiled in from po/CODE.po at build time: as the PO
// file has them, and in code page 437 for the screens. The tests see to it
// that every text of the table is there, from its current German text.
struct Translation {
  std::string_view code;  // the PO file's name: "en"
  std::span<const TranslatedText> texts;
  const TextTable* cp437;
};

// Room for a translation's texts in code page 437: never more characters
// than their UTF-8 has bytes.
constexpr std::size_t Utf8Size(std::span<const TranslatedText> texts) {
  std::size_t size = 0;
  for (const TranslatedText& t : texts) size += t.text.size();
  return size;
}

// A translation's texts in code page 437, one after the other, and where each
// text is; a text missing from the translation is empty.
template <std::size_t Capacity>
struct Cp437Texts {
  std::array<char, Capacity> chars{};
  std::array<std::size_t, kTextCount> begin{}, length{};

  constexpr TextTable Table() const {
    TextTable table{};
    for (std::size_t i = 0; i < kTextCount; ++i) table[i] = std::string_view(chars.data() + begin[i], length[i]);
    return table;
  }
};

// Converts while compiling: a text that is not UTF-8, or holds a character
// that code page 437 lacks, stops the build here.
template <std::size_t Capacity>
consteval Cp437Texts<Capacity> ToCp437(std::span<const TranslatedText> texts) {
  Cp437Texts<Capacity> out;
  std::size_t used = 0;
  for (const TranslatedText& t : texts) {
    const auto i = static_cast<std::size_t>(t.id);
    out.begin[i] = used;
    for (std::string_view rest = t.text; !rest.empty();) {
      const auto decoded = DecodeUtf8(rest);
      if (!decoded) throw "a translation that is not UTF-8";
      const auto code = UnicodeToCp437(decoded->code_point);
      if (!code) throw "a translation with a character that code page 437 lacks";
      out.chars[used++] = static_cast<char>(*code);
      rest.remove_prefix(decoded->length);
    }
    out.length[i] = used - out.begin[i];
  }
  return out;
}

}  // namespace untersetzung
