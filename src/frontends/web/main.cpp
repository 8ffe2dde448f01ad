// The program in a web page. The page starts main once for every run of the
// program, with the arguments it asks for; it learns of the run's end and
// shows it.
#include <emscripten.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <variant>

#include "app/common_options.h"
#include "app/program.h"
#include "frontends/web/page_setups.h"
#include "frontends/web/web_frontend.h"
#include "text/language.h"

namespace {

constexpr std::array kWebOptions = {untersetzung::kLanguageOption, untersetzung::kExtendedOption};

// Their names separated by blanks, with a NUL: made by the compiler, so that
// the page's question costs the program nothing.
constexpr std::size_t kOptionNamesSize = [] {
  std::size_t size = 0;
  for (const auto& option : kWebOptions) size += option.name.size() + 1;  // a blank before the next, or the NUL
  return size;
}();
constexpr std::array<char, kOptionNamesSize> kOptionNames = [] {
  std::array<char, kOptionNamesSize> names{};
  std::size_t at = 0;
  for (const auto& option : kWebOptions) {
    if (at > 0) names[at++] = ' ';
    for (const char c : option.name) names[at++] = c;
  }
  return names;
}();

// clang-format off
EM_JS(void, untersetzung_ended, (int exit_code), {
  Module["host"].ended(exit_code);
});

// The code of the language the page runs the program in, into `code`.
EM_JS(void, untersetzung_page_language, (char* code, int size), {
  stringToUTF8(Module["host"].language(), code, size);
});
// clang-format on

// The run's front end, which lives in main: the exports the page calls while
// the program waits have no other way to reach it. Null while main is not
// running.
untersetzung::WebFrontend* running_frontend = nullptr;

}  // namespace

// The options main takes, separated by blanks: the page offers a switch for
// each and passes only these.
extern "C" EMSCRIPTEN_KEEPALIVE const char* untersetzung_options() { return kOptionNames.data(); }

// Why the program would not read the setups file the page is loading, empty
// where it would: the page keeps only a file that the program reads as it
// reads its own.
extern "C" EMSCRIPTEN_KEEPALIVE const char* untersetzung_setups_check() {
  using namespace untersetzung;
  static std::string fault;
  std::array<char, 8> code{};
  untersetzung_page_language(code.data(), static_cast<int>(code.size()));
  const Language language = LanguageOfCode(code.data()).value_or(Language::German);
  const auto read = ReadPageSetups(PageSetupsText::Loaded, language);
  const auto* error = std::get_if<SetupFileError>(&read);
  fault = error == nullptr ? "" : error->detail;
  return fault.c_str();
}

// Hand the page the table as it stands and the narration of the picture that
// waits, where WebFrontend::Narrate only kept them; the page calls them while
// the program waits.
extern "C" EMSCRIPTEN_KEEPALIVE void untersetzung_hand_table() {
  if (running_frontend != nullptr) running_frontend->HandTable();
}

extern "C" EMSCRIPTEN_KEEPALIVE void untersetzung_hand_narration() {
  if (running_frontend != nullptr) running_frontend->HandNarration();
}

// --extended, and --lang with a language's code. Arguments the program does
// not know are passed over, so that a page asking for more than this build
// offers still starts; so is a --lang this build has no language for.
int main(int argc, char** argv) {
  using namespace untersetzung;
  ProgramOptions options;
  const auto given = GivenOptionsOf(argc, argv, kWebOptions, UnknownArgument::PassedOver);
  if (const auto* read = std::get_if<GivenOptions>(&given)) {
    options.extended = read->Has(kExtendedOption.name);
    if (const auto program = ProgramOptionsOf(*read, Language::German)) options = *program;
  }
  WebFrontend frontend;
  const PageSetupsStore setups(options.language);
  auto program = std::make_unique<Program>(frontend, options);
  program->KeepSetupsIn(setups);
  frontend.KeepTableOf(program->State(), options);
  running_frontend = &frontend;
  const int exit_code = program->Run().exit_code;
  running_frontend = nullptr;
  untersetzung_ended(exit_code);
  return exit_code;
}
