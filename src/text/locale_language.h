#pragma once

#include <string_view>

#include "text/language.h"

namespace untersetzung {

// The language a locale's name stands for: its language where the screens
// speak it ("de_DE.UTF-8" German, "en_GB" English), German for "C", "POSIX"
// ("C.UTF-8" too) and an empty name, English for any other language.
Language LanguageOfLocaleName(std::string_view name);

// The language of the locale for messages, in POSIX order: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty (nullptr: not set).
Language LanguageOfLocale(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace untersetzung
