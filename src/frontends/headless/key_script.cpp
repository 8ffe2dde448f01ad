#include "frontends/headless/key_script.h"

#include "input/token_reader.h"
#include "text/messages.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

Result<std::vector<InputEvent>> ParseKeyScript(std::string_view script, Language language) {
  std::vector<InputEvent> events;
  TokenReader reader(language);
  std::size_t i = 0;
  while (i < script.size()) {
    if (IsSeparator(script[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < script.size() && !IsSeparator(script[end])) ++end;
    std::string_view token = script.substr(i, end - i);
    auto event = reader.Read(token);
    if (!event) return Failure{Said(NativeMessageId::InKeyScript, language, {event.Reason(), QuotedToken(token)})};
    events.push_back(*event);
    i = end;
  }
  return events;
}

}  // namespace untersetzung
