#include "frontends/headless/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "text/cp437.h"
#include "text/quoted.h"
#include "input/key.h"
#include "input/input_event.h"

namespace untersetzung {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The input one token stands for; nothing when the token means nothing.
std::optional<InputEvent> EventOf(std::string_view token) {
  if (auto key = KeyNamed(token)) return InputEvent::Of(*key);
  if (token.size() > 1 && token[0] == '#') {
    std::string_view digits = token.substr(1);
    unsigned value = 0;
    auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (status != std::errc{} || end != digits.data() + digits.size() || value > 255 ||
        !std::isdigit(static_cast<unsigned char>(digits[0]))) {
      return std::nullopt;
    }
    return InputEvent::OfCode(static_cast<KeyCode>(value));
  }
  auto decoded = DecodeUtf8(token);
  if (!decoded || decoded->length != token.size()) return std::nullopt;
  auto code = UnicodeToCp437(decoded->code_point);
  if (!code) return std::nullopt;
  return InputEvent::OfCode(*code);
}

}  // namespace

std::optional<std::vector<InputEvent>> ParseKeyScript(std::string_view script, std::string& error) {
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
    auto event = EventOf(token);
    if (!event) {
      error = "unknown key in key script: " + QuotedToken(token);
      return std::nullopt;
    }
    events.push_back(*event);
    i = end;
  }
  return events;
}

}  // namespace untersetzung
