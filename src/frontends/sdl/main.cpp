// The window program: the calculator in an SDL window, keys from the keyboard.
#include <cstdio>
#include <memory>

#include "app/program.h"
#include "frontends/sdl/sdl_frontend.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::fputs("untersetzung: takes no arguments (the headless runner is untersetzung-headless)\n", stderr);
    return 2;
  }
  untersetzung::SdlFrontend frontend;
  auto program = std::make_unique<untersetzung::Program>(frontend);
  return program->Run().exit_code;
}
