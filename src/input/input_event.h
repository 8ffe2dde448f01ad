#pragma once

#include "input/key.h"

namespace untersetzung {

// One piece of input a front end delivers: the codes of one key press.
struct InputEvent {
  KeyCodes key;

  static InputEvent Of(Key k) { return {CodesOf(k)}; }
  static constexpr InputEvent OfCode(KeyCode code) { return {KeyCodes::Single(code)}; }
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace untersetzung
