// The program in a web page. main runs once for every start of the program,
// with the page's arguments; the page learns of its end and shows it.
#include <emscripten.h>

#include <memory>
#include <string_view>

#include "app/program.h"
#include "frontends/web/web_frontend.h"

namespace {

// clang-format off
EM_JS(void, untersetzung_ended, (int exit_code), {
  Module["host"].ended(exit_code);
});
// clang-format on

}  // namespace

// --extended, and --lang with a language's code. Arguments the program does
// not know are passed over, so that a page asking for more than this build
// offers still starts.
int main(int argc, char** argv) {
  untersetzung::ProgramOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == untersetzung::kExtendedOption) options.extended = true;
    if (argument == "--lang" && i + 1 < argc) {
      if (auto language = untersetzung::LanguageOfCode(argv[++i])) options.language = *language;
    }
  }
  untersetzung::WebFrontend frontend;
  auto program = std::make_unique<untersetzung::Program>(frontend, options);
  const int exit_code = program->Run().exit_code;
  untersetzung_ended(exit_code);
  return exit_code;
}
