#pragma once

#include <optional>
#include <string_view>

#include "app/option_parser.h"
#include "app/program_options.h"
#include "text/language.h"
#include "text/result.h"

namespace untersetzung {

// The options every front end takes alike; each adds its own beside them.
inline constexpr CommandOption kLanguageOption{"--lang", "de|en", NativeMessageId::LanguageOptionText};
inline constexpr CommandOption kExtendedOption{"--extended", "", NativeMessageId::ExtendedOptionText};
inline constexpr CommandOption kHelpOption{"--help", "", NativeMessageId::HelpOptionText};
inline constexpr CommandOption kVersionOption{"--version", "", NativeMessageId::VersionOptionText};

// The program's options as given; `language` where --lang is not. None for a
// --lang that names no language.
std::optional<ProgramOptions> ProgramOptionsOf(const GivenOptions& given, Language language);

// The same, with a failure in `messages` for a --lang that names no language.
Result<ProgramOptions> ReadProgramOptions(const GivenOptions& given, Language language, Language messages);

// The language a program's messages take before its options are read: the
// first --lang's (as --lang CODE or --lang=CODE) where it names one, else
// `otherwise`, so that a usage error speaks as the help would.
Language MessageLanguage(int argc, const char* const* argv, Language otherwise);

// --help or --version, whichever was given first, if either.
std::optional<std::string_view> InfoOptionOf(const GivenOptions& given);

}  // namespace untersetzung
