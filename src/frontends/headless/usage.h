#pragma once

#include <string>
#include <string_view>

namespace untersetzung {

// The headless runner's synopsis, one line.
std::string_view Usage();

// What --help prints: the synopsis, the options and the key-script tokens.
std::string HelpText();

}  // namespace untersetzung
