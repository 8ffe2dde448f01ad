// The window program: the calculator in an SDL window, keys from the keyboard.
#include <cstdio>

#include "app/startup.h"
#include "platform/graphics.h"
#include "platform/sdl_frontend.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::fputs("untersetzung: takes no arguments (the headless runner is untersetzung-headless)\n", stderr);
    return 2;
  }
  untersetzung::SdlFrontend frontend;
  untersetzung::Graphics graphics(frontend);
  return untersetzung::RunToEnd(graphics).exit_code;
}
