// The key-script parser on any bytes: it either gives codes or names the
// token it refuses, and a script means the same as its tokens one by one.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/key_script.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The codes the program reads from a script's input, one after the other.
std::vector<untersetzung::KeyCode> CodesOf(const std::vector<untersetzung::InputEvent>& events) {
  std::vector<untersetzung::KeyCode> codes;
  for (const auto& e : events) codes.insert(codes.end(), e.key.codes.begin(), e.key.codes.begin() + e.key.count);
  return codes;
}

[[noreturn]] void Fail(std::string_view what, std::string_view script) {
  std::cerr << what << " for the script \"" << script << "\"\n";
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using untersetzung::KeyCode;
  using untersetzung::ParseKeyScript;
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto events = ParseKeyScript(script, error);
  if (!events && error.empty()) Fail("a refusal without a message", script);

  // Token by token, split at the same blanks.
  std::vector<untersetzung::InputEvent> joined;
  bool all_tokens_parse = true;
  for (std::size_t i = 0; i < script.size();) {
    if (IsBlank(script[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < script.size() && !IsBlank(script[end])) ++end;
    std::string token_error;
    const auto token_codes = ParseKeyScript(script.substr(i, end - i), token_error);
    if (token_codes) joined.insert(joined.end(), token_codes->begin(), token_codes->end());
    all_tokens_parse = all_tokens_parse && token_codes.has_value();
    i = end;
  }
  if (events.has_value() != all_tokens_parse) Fail("the script and its tokens disagree on refusing", script);
  if (!events) return 0;
  if (*events != joined) Fail("the script's input differs from its tokens' input", script);

  // The codes written back as raw codes read as the same codes.
  const std::vector<KeyCode> codes = CodesOf(*events);
  std::string raw;
  for (KeyCode code : codes) raw += "#" + std::to_string(code) + " ";
  const auto again = ParseKeyScript(raw, error);
  if (!again || CodesOf(*again) != codes) Fail("the raw form reads differently", script);
  return 0;
}
