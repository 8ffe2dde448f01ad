#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "app/setup.h"
#include "app/setup_file_error.h"
#include "text/language.h"

namespace untersetzung {

// The setups file's format: a JSON object with "Version" and "Memories", an
// array of the memories that hold a setup, each an object with "Memory" (1 to
// 9) and the setup's fields; the table's cells stand as their pinion and
// spur. README "Setups" shows it whole.
inline constexpr int kSetupsVersion = 1;

// Larger is not a setups file: nine memories take a few kilobytes.
inline constexpr std::size_t kSetupsFileLimit = 1 << 20;

std::string SetupsJson(const SetupMemories& memories);

// The fault of a text past kSetupsFileLimit, said in `language`.
SetupFileError SetupsTooLarge(Language language);

// The memories in a file's text; every value is checked against its field's
// limits and every cell against the table its setup builds. A fault's detail
// is in `language`.
std::variant<SetupMemories, SetupFileError> SetupsFromJson(std::string_view text, Language language);

}  // namespace untersetzung
