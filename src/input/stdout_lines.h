#pragma once

#include <string_view>

namespace untersetzung {

// Writes a code page 437 console line to standard output as UTF-8.
void WriteStdoutLine(std::string_view cp437);

}  // namespace untersetzung
