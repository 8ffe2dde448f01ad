#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "text/screen_texts.h"
#include "text/translation.h"

namespace untersetzung {

// The languages the screens speak: German, the original, and the
// translations compiled in from po/.
enum class Language { German, English };
inline constexpr std::array kLanguages = {Language::German, Language::English};

// A language's code, as --lang takes it and its PO file is named: "de", "en".
std::string_view CodeOf(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// Whether a top speed also shows in miles per hour, after the km/h: as the
// English-speaking RC drivers in the US and the UK read it.
bool SpeedsInMiles(Language language);

// Every text of the screens in the language, in code page 437.
TextSet TextsOf(Language language);

// The PO file's texts a language's TextSet is made from; none for German,
// whose texts are the table's own.
const Translation* TranslationOf(Language language);

}  // namespace untersetzung
