// The program in a web page. main runs once per start of the program; the
// page learns of its end and shows it.
#include <emscripten.h>

#include "app/startup.h"
#include "frontends/web/web_frontend.h"
#include "gfx/graphics.h"

namespace {

// clang-format off
EM_JS(void, untersetzung_ended, (int exit_code), {
  Module["host"].ended(exit_code);
});
// clang-format on

}  // namespace

int main() {
  untersetzung::WebFrontend frontend;
  untersetzung::Graphics graphics(frontend);
  const int exit_code = untersetzung::RunToEnd(graphics).exit_code;
  untersetzung_ended(exit_code);
  return exit_code;
}
