#include "frontends/web/web_frontend.h"

#include <emscripten.h>

#include <string>

#include "gfx/frame_convert.h"
#include "input/key_token.h"
#include "text/cp437.h"

namespace untersetzung {
namespace {

// clang-format off
// Awaits the page's next input event and writes it into `token` as a
// key-script token, NUL-terminated: a key's, or Click:X,Y for a click.
EM_ASYNC_JS(void, untersetzung_next_input, (char* token, int size), {
  const event = await Module["host"].nextInput();
  stringToUTF8(event.kind === "click" ? "Click:" + event.x + "," + event.y : event.token, token, size);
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

// What the highlight is on, and the screen's texts one a line; the page may
// not take them.
EM_JS(void, untersetzung_narrate, (const char* said, const char* shown), {
  const host = Module["host"];
  if (host.narrate) host.narrate(UTF8ToString(said), UTF8ToString(shown));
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
    untersetzung_next_input(token_.data(), static_cast<int>(token_.size()));
    if (const auto input = InputOfToken(token_.data())) return *input;
  }
}

void WebFrontend::ClearConsole() { untersetzung_clear_console(); }

void WebFrontend::Narrate(std::string_view highlight_cp437, const ScreenTexts& texts) {
  said_ = Cp437ToUtf8(highlight_cp437);
  shown_.clear();
  texts.ForEachInReadingOrder([&](const ScreenTexts::Entry& e) {
    if (!shown_.empty()) shown_ += '\n';
    shown_ += Cp437ToUtf8(e.text);
  });
  untersetzung_narrate(said_.c_str(), shown_.c_str());
}

void WebFrontend::WriteConsoleLine(std::string_view cp437) {
  untersetzung_console_line(Cp437ToUtf8(cp437).c_str());
}

}  // namespace untersetzung
