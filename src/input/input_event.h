#pragma once

#include <optional>

#include "input/key.h"

namespace untersetzung {

// A position on the 640 x 480 screen, after a front end has undone its
// window's scale and centring.
struct ScreenPoint {
  int x = 0, y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// One piece of input a front end delivers: the codes of one key press, or a
// click (a primary-button press or a tap) at a screen position.
struct InputEvent {
  KeyCodes key;                       // none for a click
  std::optional<ScreenPoint> click{};  // where, for a click

  static InputEvent Of(Key k) { return {CodesOf(k)}; }
  static constexpr InputEvent OfCode(KeyCode code) { return {KeyCodes::Single(code)}; }
  static constexpr InputEvent ClickAt(ScreenPoint point) { return {{}, point}; }
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace untersetzung
