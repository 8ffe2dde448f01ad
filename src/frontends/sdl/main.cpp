// The window program: the calculator in an SDL window, keys from the keyboard.
#include <cstdio>
#include <memory>

#include "app/info_options.h"
#include "app/program.h"
#include "frontends/sdl/sdl_frontend.h"

namespace {

constexpr const char* kHelp =
    "usage: untersetzung [--help | --version]\n"
    "The overall gear reduction of a model car's drive train, in a window of its own.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Keys: the arrows (or H P K M) move the highlight; Enter chooses; Esc on\n"
    "\"Auswahl oder [ESC] EXIT\" ends the program; digits and Backspace edit a\n"
    "number, Enter takes it. The headless runner is untersetzung-headless.\n"
    "More in untersetzung(1).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (auto status = untersetzung::AnswerInfoOption(argv[1], "untersetzung", kHelp)) return *status;
    std::fputs("untersetzung: takes no arguments but --help and --version (the headless runner is untersetzung-headless)\n",
               stderr);
    return 2;
  }
  untersetzung::SdlFrontend frontend;
  auto program = std::make_unique<untersetzung::Program>(frontend);
  return program->Run().exit_code;
}
