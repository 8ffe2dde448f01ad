#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/common_options.h"
#include "app/option_parser.h"

namespace untersetzung {

// The runner's own options, and with those of every front end all it takes,
// in the help's order.
inline constexpr CommandOption kKeysOption{"--keys", "TEXT", NativeMessageId::KeysOptionText};
inline constexpr CommandOption kKeysFileOption{
    "--keys-file", "FILE", NativeMessageId::KeysFileOptionText};
inline constexpr CommandOption kTraceOption{"--trace", "FILE", NativeMessageId::TraceOptionText};
inline constexpr CommandOption kPngOption{
    "--png", "FILE", NativeMessageId::PngOptionText};
inline constexpr CommandOption kCsvOption{
    "--csv", "FILE", NativeMessageId::CsvOptionText};
inline constexpr CommandOption kSetupsOption{
    "--setups", "FILE", NativeMessageId::SetupsOptionText};
inline constexpr CommandOption kFailOption{"--fail", "WHAT", NativeMessageId::FailOptionText};
inline constexpr std::array kRunnerOptions = {kKeysOption,   kKeysFileOption, kTraceOption,    kPngOption,
                                              kCsvOption,    kSetupsOption,   kFailOption,     kExtendedOption,
                                              kLanguageOption, kHelpOption,   kVersionOption};

// What --help prints in the language: the synopsis, the options and the
// key-script tokens.
std::string HelpText(Language language);

}  // namespace untersetzung
