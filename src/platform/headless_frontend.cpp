/*
 * Replays a given list of keys in order, ignoring the picture, and passes console lines on to
 * stdout.
 */
#include "platform/headless_frontend.h"

#include "platform/console.h"

namespace untersetzung {

KeyCode HeadlessFrontend::NextKey(const Framebuffer&, const Palette&) {
  if (next_ == keys_.size()) throw ProgramEnd{ProgramEnd::Reason::KeysExhausted};
  return keys_[next_++];
}

void HeadlessFrontend::WriteConsoleLine(std::string_view line) { WriteStdoutLine(line); }

}  // namespace untersetzung
