/*
 * Hands out the scripted events one by one and ends the run by exception once none is left.
 */
#include "frontends/headless/headless_frontend.h"

#include "input/stdout_lines.h"

namespace untersetzung {

InputEvent HeadlessFrontend::WaitInput() {
  if (next_ == script_.size()) throw ProgramEnd{ProgramEnd::Reason::KeysExhausted};
  return script_[next_++];
}

void HeadlessFrontend::WriteConsoleLine(std::string_view cp437) { WriteStdoutLine(cp437); }

}  // namespace untersetzung
