// The window program: the calculator in an SDL window, keys from the keyboard.
#include "app/startup.h"
#include "platform/graphics.h"
#include "platform/sdl_frontend.h"

int main() {
  untersetzung::SdlFrontend frontend;
  untersetzung::Graphics graphics(frontend);
  return untersetzung::RunToEnd(graphics).exit_code;
}
