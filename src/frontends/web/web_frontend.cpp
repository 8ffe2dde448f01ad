#include "frontends/web/web_frontend.h"

#include <emscripten.h>

#include <string>

#include "gfx/frame_convert.h"
#include "input/key_token.h"
#include "text/cp437.h"

namespace untersetzung {
namespace {

// What untersetzung_next_input returns for an event of the kind "key"; it
// returns 0 for any other kind, which this program does not take.
constexpr int kKeyEvent = 1;

// clang-format off
EM_ASYNC_JS(int, untersetzung_next_input, (char* token, int size), {
  const event = await Module["host"].nextInput();
  if (event.kind !== "key") return 0;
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

void WebFrontend::Present(const Framebuffer& screen, const Palette& palette) {
  ConvertFrameRgba(screen, palette, pixels_.get());
  untersetzung_present(pixels_.get(), kPixels * static_cast<int>(sizeof pixels_[0]));
}

bool WebFrontend::InputQueued() { return untersetzung_input_queued() != 0; }

InputEvent WebFrontend::WaitInput() {
  for (;;) {
    if (untersetzung_next_input(token_.data(), static_cast<int>(token_.size())) != kKeyEvent) continue;
    if (const auto input = InputOfToken(token_.data())) return *input;
  }
}

void WebFrontend::ClearConsole() { untersetzung_clear_console(); }

void WebFrontend::WriteConsoleLine(std::string_view cp437) {
  untersetzung_console_line(Cp437ToUtf8(cp437).c_str());
}

}  // namespace untersetzung
