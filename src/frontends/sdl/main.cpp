// The window program: the calculator in an SDL window, keys from the keyboard.
#include <cstdio>
#include <memory>
#include <string_view>

#include "app/info_options.h"
#include "app/out_of_memory.h"
#include "app/program.h"
#include "frontends/sdl/sdl_frontend.h"
#include "frontends/sdl/stderr_capture.h"

namespace {

constexpr const char* kHelp =
    "usage: untersetzung [--extended] | --help | --version\n"
    "The overall gear reduction of a model car's drive train, in a window of its own.\n"
    "\n"
    "  --extended  the tire screen also shows top speed and the pairing nearest\n"
    "              a target rollout\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Keys: the arrows (or H P K M) move the highlight; Enter chooses; Esc on\n"
    "\"Auswahl oder [ESC] EXIT\" ends the program; digits and Backspace edit a\n"
    "number, Enter takes it. The headless runner is untersetzung-headless.\n"
    "More in untersetzung(1).\n";

}  // namespace

int main(int argc, char** argv) {
  untersetzung::ProgramOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (auto status = untersetzung::AnswerInfoOption(argument, "untersetzung", kHelp)) return *status;
    if (argument == untersetzung::kExtendedOption && !options.extended) {
      options.extended = true;
      continue;
    }
    std::fputs("untersetzung: takes no arguments but --extended, --help and --version (the headless runner is "
               "untersetzung-headless)\n",
               stderr);
    return 2;
  }
  untersetzung::EndProgramWhenOutOfMemory("untersetzung", 1, untersetzung::GiveBackStandardError);
  untersetzung::SdlFrontend frontend;
  auto program = std::make_unique<untersetzung::Program>(frontend, options);
  return program->Run().exit_code;
}
