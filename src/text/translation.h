#pragma once

#include <span>
#include <string_view>

#include "text/screen_texts.h"

namespace untersetzung {

// One text of a translation as its PO file has it, in UTF-8: the German text
// it was made from and the translation.
struct TranslatedText {
  TextId id{};
  std::string_view german;
  std::string_view text;
};

// A language's texts, compiled in from po/CODE.po at build time. The tests
// see to it that every text of the table is there, from its current German.
struct Translation {
  std::string_view code;  // the PO file's name: "en"
  std::span<const TranslatedText> texts;
};

}  // namespace untersetzung
