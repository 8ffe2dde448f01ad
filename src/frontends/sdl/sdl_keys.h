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

// One Up per notch the mouse wheel turned away from the user, one Down per
// notch towards, from SDL's wheel motion; `flipped` when the system reports
// it the other way round ("natural" scrolling).
void AppendWheelSteps(std::int32_t wheel_y, bool flipped, std::vector<InputEvent>& events);

}  // namespace untersetzung
