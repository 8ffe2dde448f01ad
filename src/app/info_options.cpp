#include "app/info_options.h"

#include <cstdio>
#include <string>

#include "app/version.h"

namespace untersetzung {

std::optional<int> AnswerInfoOption(std::string_view argument, std::string_view program, std::string_view help) {
  std::string text;
  if (argument == "--help") {
    text = help;
  } else if (argument == "--version") {
    text = std::string(program) + " " + std::string(kVersion) + "\n";
  } else {
    return std::nullopt;
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%.*s: cannot write to standard output\n", static_cast<int>(program.size()), program.data());
    return 1;
  }
  return 0;
}

}  // namespace untersetzung
