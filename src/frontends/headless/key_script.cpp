#include "frontends/headless/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "gfx/framebuffer.h"
#include "text/cp437.h"
#include "text/quoted.h"
#include "input/key.h"
#include "input/input_event.h"

namespace untersetzung {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Plain decimal digits, leading zeros allowed, of a number up to `max`.
std::optional<int> DecimalUpTo(std::string_view digits, int max) {
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;
  unsigned value = 0;
  auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (status != std::errc{} || end != digits.data() + digits.size() || value > static_cast<unsigned>(max)) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// "Click:X,Y", a click at that screen position.
std::optional<InputEvent> ClickOf(std::string_view token) {
  const std::size_t colon = token.find(':');
  if (colon == std::string_view::npos || !EqualsIgnoringCase(token.substr(0, colon), "Click")) return std::nullopt;
  const std::string_view place = token.substr(colon + 1);
  const std::size_t comma = place.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<int> x = DecimalUpTo(place.substr(0, comma), kScreenWidth - 1);
  const std::optional<int> y = DecimalUpTo(place.substr(comma + 1), kScreenHeight - 1);
  if (!x || !y) return std::nullopt;
  return InputEvent::ClickAt({*x, *y});
}

// The input one token stands for; nothing when the token means nothing.
std::optional<InputEvent> EventOf(std::string_view token) {
  if (auto key = KeyNamed(token)) return InputEvent::Of(*key);
  if (token.size() > 1 && token[0] == '#') {
    const std::optional<int> code = DecimalUpTo(token.substr(1), 255);
    if (!code) return std::nullopt;
    return InputEvent::OfCode(static_cast<KeyCode>(*code));
  }
  if (auto click = ClickOf(token)) return click;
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
    // The program reads the code after a lone 0 as a key's second code, which no click can be.
    if (event->click && !events.empty() && events.back() == InputEvent::OfCode(0)) {
      error = "click right after #0 in key script: " + QuotedToken(token);
      return std::nullopt;
    }
    events.push_back(*event);
    i = end;
  }
  return events;
}

}  // namespace untersetzung
