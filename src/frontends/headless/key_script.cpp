#include "frontends/headless/key_script.h"

#include "input/key_token.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

Result<std::vector<InputEvent>> ParseKeyScript(std::string_view script) {
  std::vector<InputEvent> events;
  std::size_t i = 0;
  while (i < script.size()) {
    if (IsSeparator(script[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < script.size() && !IsSeparator(script[end])) ++end;
    std::string_view token = script.substr(i, end - i);
    auto event = InputOfToken(token);
    if (!event) {
      return Failure{"unknown key in key script: " + QuotedToken(token)};
    }
    // The program reads the code after a lone 0 as a key's second code, which no click can be.
    if (event->click && !events.empty() && events.back() == InputEvent::OfCode(0)) {
      return Failure{"click right after #0 in key script: " + QuotedToken(token)};
    }
    events.push_back(*event);
    i = end;
  }
  return events;
}

}  // namespace untersetzung
