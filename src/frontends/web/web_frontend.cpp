#include "frontends/web/web_frontend.h"

#include <emscripten.h>

#include <string>

#include "gfx/frame_convert.h"
#include "input/key.h"
#include "text/cp437.h"

namespace untersetzung {
namespace {

// What the page hands over for one input event.
enum InputKind : int { kKeyInput = 1 };

// clang-format off
EM_ASYNC_JS(int, untersetzung_next_input, (char* token, int size), {
  const event = await Module["host"].nextInput();
  stringToUTF8(event.token, token, size);
  return 1;
});

EM_JS(int, untersetzung_input_queued, (), {
  return Module["host"].inputQueued() ? 1 : 0;
});

EM_JS(void, untersetzung_present, (const void* rgba, int size), {
  Module["host"].present(HEAPU8.subarray(rgba, rgba + size));
});

EM_JS(void, untersetzung_clear_console, (), {
  Module["host"].clearConsole();
});

EM_JS(void, untersetzung_console_line, (const char* utf8), {
  Module["host"].writeConsoleLine(UTF8ToString(utf8));
});
// clang-format on

}  // namespace

KeyCodes CodesOfToken(std::string_view token) {
  if (const auto key = KeyNamed(token)) return CodesOf(*key);
  const auto character = DecodeUtf8(token);
  if (!character || character->length != token.size()) return {};
  const auto code = UnicodeToCp437(character->code_point);
  if (!code) return {};
  return KeyCodes{{*code, 0}, 1};
}

void WebFrontend::Present(const Framebuffer& screen, const Palette& palette) {
  ConvertFrameRgba(screen, palette, pixels_.data());
  untersetzung_present(pixels_.data(), static_cast<int>(sizeof pixels_));
}

bool WebFrontend::InputQueued() { return untersetzung_input_queued() != 0; }

InputEvent WebFrontend::WaitInput() {
  for (;;) {
    const int kind = untersetzung_next_input(token_.data(), static_cast<int>(token_.size()));
    if (kind != kKeyInput) continue;
    const KeyCodes codes = CodesOfToken(token_.data());
    if (codes.count > 0) return InputEvent{codes};
  }
}

void WebFrontend::ClearConsole() { untersetzung_clear_console(); }

void WebFrontend::WriteConsoleLine(std::string_view cp437) {
  untersetzung_console_line(Cp437ToUtf8(cp437).c_str());
}

}  // namespace untersetzung
