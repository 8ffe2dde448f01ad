// The key-script parser on any bytes: it either gives input or names the
// token it refuses, and a script means the same as its tokens one by one
// (except that a click may not follow a lone 0).
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/key_script.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// What the program reads from a script's input, one after the other, as
// tokens: "#N" for each code, "Click:X,Y" for each click.
std::vector<std::string> ReadsOf(const std::vector<untersetzung::InputEvent>& events) {
  std::vector<std::string> reads;
  for (const auto& e : events) {
    if (e.click) reads.push_back("Click:" + std::to_string(e.click->x) + "," + std::to_string(e.click->y));
    for (int i = 0; i < e.key.count; ++i) reads.push_back("#" + std::to_string(e.key.codes[static_cast<std::size_t>(i)]));
  }
  return reads;
}

[[noreturn]] void Fail(std::string_view what, std::string_view script) {
  std::cerr << what << " for the script \"" << script << "\"\n";
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using untersetzung::ParseKeyScript;
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  const auto events = ParseKeyScript(script);
  if (!events && events.Reason().empty()) Fail("a refusal without a message", script);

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
    const auto token_input = ParseKeyScript(script.substr(i, end - i));
    const bool after_lone_zero = !joined.empty() && joined.back() == untersetzung::InputEvent::OfCode(0);
    if (token_input) joined.insert(joined.end(), token_input->begin(), token_input->end());
    all_tokens_parse = all_tokens_parse && token_input && !(after_lone_zero && token_input->front().click);
    i = end;
  }
  if (static_cast<bool>(events) != all_tokens_parse) Fail("the script and its tokens disagree on refusing", script);
  if (!events) return 0;
  if (*events != joined) Fail("the script's input differs from its tokens' input", script);

  // Written back as raw codes and clicks, it reads the same.
  const std::vector<std::string> reads = ReadsOf(*events);
  std::string raw;
  for (const std::string& read : reads) raw += read + " ";
  const auto again = ParseKeyScript(raw);
  if (!again || ReadsOf(*again) != reads) Fail("the raw form reads differently", script);
  return 0;
}
