#pragma once

#include <optional>
#include <string_view>

#include "input/input_event.h"

namespace untersetzung {

// The input one key-script token stands for: a key name (any case), a single
// character (UTF-8; its code page 437 code), #N, the raw code N from 0 to
// 255, or Click:X,Y, a click at screen position X (0 to 639), Y (0 to 479).
// Nothing for any other token, a character code page 437 lacks among them.
std::optional<InputEvent> InputOfToken(std::string_view token);

}  // namespace untersetzung
