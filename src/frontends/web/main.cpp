// The program in a web page. The page starts main once for every run of the
// program, with the arguments it asks for; it learns of the run's end and
// shows it.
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

// The options main takes, separated by blanks: the page offers a switch for
// each and passes only these.
extern "C" EMSCRIPTEN_KEEPALIVE const char* untersetzung_options() { return "--lang --extended"; }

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
