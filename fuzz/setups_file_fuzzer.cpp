// Reading a setups file from any text: the program's JSON reader takes and
// refuses exactly the texts a JSON library of wide use does, and the
// memories of a file the program takes are written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

#include "app/json_value.h"
#include "app/setups_json.h"

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  std::cerr << what << " for the text \"" << text << "\"\n";
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace untersetzung;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::variant<JsonValue, JsonFault> read = ReadJson(text);
  const bool taken = std::holds_alternative<JsonValue>(read);
  // The library stops at a NUL byte as at the end of the text; the program
  // reads on, and its depth has a limit the library's has not.
  const bool comparable = text.find('\0') == std::string_view::npos &&
                          !(std::holds_alternative<JsonFault>(read) && std::get<JsonFault>(read) == JsonFault::TooDeep);
  if (comparable && taken != nlohmann::json::accept(text)) Fail("the readers disagree", text);

  const auto memories = SetupsFromJson(text, Language::English);
  if (const auto* kept = std::get_if<SetupMemories>(&memories)) {
    const auto back = SetupsFromJson(SetupsJson(*kept), Language::English);
    if (!std::holds_alternative<SetupMemories>(back) || std::get<SetupMemories>(back) != *kept) {
      Fail("memories that do not read back as written", text);
    }
  }
  return 0;
}
