#include "input/token_reader.h"

#include "input/key_token.h"
#include "text/messages.h"

namespace untersetzung {

Result<InputEvent> TokenReader::Read(std::string_view token) {
  const auto event = InputOfToken(token);
  if (!event) return Failure{Said(NativeMessageId::UnknownKey, language_)};
  if (event->click && after_lone_zero_) return Failure{Said(NativeMessageId::ClickAfterZero, language_)};
  after_lone_zero_ = *event == InputEvent::OfCode(0);
  return *event;
}

}  // namespace untersetzung
