#pragma once

#include <string_view>
#include <variant>

#include "input/input_event.h"

namespace untersetzung {

// Why a key-script token is no input where it stands.
enum class TokenFault {
  UnknownKey,      // no token that InputOfToken reads
  ClickAfterZero,  // a click right after a lone #0
};

// Reads key-script tokens one after another, as the headless runner's key
// scripts and the web page's sessions hold them: each as InputOfToken reads
// it, except that a click may not follow a lone #0, since the program reads
// the code after a 0 as a key's second code, which no click can be.
class TokenReader {
 public:
  // The input `token` stands for where it comes next, or why it is none; a
  // refused token counts as not read.
  std::variant<InputEvent, TokenFault> Read(std::string_view token);

 private:
  bool after_lone_zero_ = false;
};

}  // namespace untersetzung
