#pragma once

#include <cstdint>
#include <string>

namespace untersetzung::testing {

// A key script of 1 to max_keys tokens, the same for the same seed. Mostly
// what the screens react to: cursor keys, Enter, digits, Backspace and clicks
// (on table cells, menu items and the number fields of the mode, extended or
// not); Esc more or less rare from run to run, since Esc on the settings
// menu's exit item ends the program; letters, function and other keys and raw
// codes mixed in.
std::string RandomKeyScript(std::uint64_t seed, int max_keys, bool extended);

}  // namespace untersetzung::testing
