#include "input/console.h"

#include <string>

namespace untersetzung {

KeyCode Console::ReadKey() {
  while (next_code_ >= pending_.count) {
    // The picture is shown only when the program would otherwise wait with an old one.
    if (!frontend_.InputQueued()) frontend_.Present(screen_, palette_);
    pending_ = frontend_.WaitInput().key;
    next_code_ = 0;
  }
  const KeyCode code = pending_.codes[next_code_++];
  if (trace_ != nullptr) trace_->Write("ReadKey " + std::to_string(code));
  return code;
}

void Console::ClrScr() {
  if (trace_ != nullptr) trace_->Write("ClrScr");
  frontend_.ClearConsole();
}

void Console::WriteLine(std::string_view cp437) {
  if (trace_ != nullptr) trace_->Write("Console " + QuotedTraceText(cp437));
  frontend_.WriteConsoleLine(cp437);
}

}  // namespace untersetzung
