// The program in a web page. main runs once for every start of the program;
// the page learns of its end and shows it.
#include <emscripten.h>

#include <memory>

#include "app/program.h"
#include "frontends/web/web_frontend.h"

namespace {

// clang-format off
EM_JS(void, untersetzung_ended, (int exit_code), {
  Module["host"].ended(exit_code);
});
// clang-format on

}  // namespace

int main() {
  untersetzung::WebFrontend frontend;
  auto program = std::make_unique<untersetzung::Program>(frontend);
  const int exit_code = program->Run().exit_code;
  untersetzung_ended(exit_code);
  return exit_code;
}
