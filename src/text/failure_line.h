#pragma once

#include <string>
#include <string_view>

namespace untersetzung {

// Every failure a program reports is one line on standard error: the
// program's name, what failed and, where there is one, why:
// "untersetzung-headless: cannot read key file 'x': No such file or directory".
std::string FailureLine(std::string_view program, std::string_view what, std::string_view reason = {});

// Writes FailureLine(...) to standard error in one piece.
void ReportFailure(std::string_view program, std::string_view what, std::string_view reason = {});

// The system's words for an error number, as strerror gives them.
std::string SystemReason(int error_number);

}  // namespace untersetzung
