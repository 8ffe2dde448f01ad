#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "input/input_event.h"
#include "input/key.h"

namespace untersetzung {

// The named key a key press stands for, from its SDL key code. Keys with a
// character arrive as text input instead and give nothing here. So does the
// keypad: whether it types a digit depends on a Num Lock state that the key
// press does not reliably carry, and a digit must not also arrive as a cursor key.
std::optional<Key> KeyOfSdlKey(std::int32_t sdl_keycode);

// One input per character of a text input (UTF-8); characters that code page
// 437 lacks give none.
void AppendTextInput(std::string_view utf8, std::vector<InputEvent>& events);

}  // namespace untersetzung
