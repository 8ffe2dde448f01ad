#include "frontends/web/web_frontend.h"

#include <emscripten.h>

#include <string>
#include <utility>
#include <variant>

#include "app/table_export.h"
#include "app/table_text.h"
#include "frontends/web/chart_settings.h"
#include "gfx/frame_convert.h"
#include "text/cp437.h"
#include "text/language.h"

namespace untersetzung {
namespace {

// clang-format off
// The length in bytes of the page's next queued token, -1 when nothing is
// queued; where it fits into `size` bytes with its NUL, it is taken into
// `token`, else left queued.
EM_JS(int, untersetzung_take_input, (char* token, int size), {
  const host = Module["host"];
  const next = host.peekInput();
  if (next === null) return -1;
  const length = lengthBytesUTF8(next);
  if (length < size) {
    stringToUTF8(next, token, size);
    host.takeInput();
  }
  return length;
});

// The token taken last is none the program takes.
EM_JS(void, untersetzung_refuse_input, (), {
  Module["host"].refuseInput();
});

// Returns once the page has queued input; meanwhile the program is set aside.
EM_ASYNC_JS(void, untersetzung_await_input, (), {
  await Module["host"].inputArrived();
});

// The picture as RGBA for the canvas, and as the screen holds it: a colour
// index per pixel and the 16 colours, R, G, B each.
EM_JS(void, untersetzung_present, (const void* rgba, const void* indices, int pixels, const void* colours), {
  Module["host"].present(HEAPU8.subarray(rgba, rgba + 4 * pixels),
                         { indices: HEAPU8.subarray(indices, indices + pixels), colours: HEAPU8.subarray(colours, colours + 48) });
});

// Whether the page wants the table and the narration with the picture that
// waits now.
EM_JS(int, untersetzung_wants_narration, (), {
  return Module["host"].wantsNarration() ? 1 : 0;
});

// The table as it stands, as CSV, and the settings it was built from as
// lines of caption and value.
EM_JS(void, untersetzung_table, (const char* csv, const char* settings), {
  const host = Module["host"];
  const lines = UTF8ToString(settings).split("\n").filter((line) => line !== "");
  host.table(UTF8ToString(csv), lines.map((line) => line.split("\t")));
});

EM_JS(void, untersetzung_clear_console, (), {
  Module["host"].clearConsole();
});

// What the highlight is on; the screen's texts, each with its box, as lines
// of texts and lines of "x1 y1 x2 y2"; and the box of the text drawn last
// (x1 > x2 for none). The page may not take them.
EM_JS(void, untersetzung_narrate, (const char* said, const char* shown, const char* boxes, int x1, int y1, int x2, int y2), {
  const host = Module["host"];
  if (!host.narrate) return;
  const lines = UTF8ToString(shown).split("\n");
  const texts = UTF8ToString(boxes).split("\n").filter((line) => line !== "").map((line, i) => {
    const [left, top, right, bottom] = line.split(" ").map(Number);
    return { text: lines[i], x1: left, y1: top, x2: right, y2: bottom };
  });
  host.narrate(UTF8ToString(said), texts, x1 > x2 ? null : { x1, y1, x2, y2 });
});

EM_JS(void, untersetzung_console_line, (const char* utf8), {
  Module["host"].writeConsoleLine(UTF8ToString(utf8));
});
// clang-format on

}  // namespace

void WebFrontend::Present(const Framebuffer& screen, const Palette& palette) {
  ConvertFrameRgba(screen, palette, pixels_.get());
  for (int i = 0; i < 16; ++i) {
    const Rgb6& c = palette.Shown(i);
    const auto at = static_cast<std::size_t>(i) * 3;
    colours_[at] = Expand6To8(c.r);
    colours_[at + 1] = Expand6To8(c.g);
    colours_[at + 2] = Expand6To8(c.b);
  }
  untersetzung_present(pixels_.get(), screen.pixels.data(), kPixels, colours_.data());
}

bool WebFrontend::InputQueued() {
  while (!next_) {
    const int length = untersetzung_take_input(token_.data(), static_cast<int>(token_.size()));
    if (length < 0) return false;
    TakeToken(static_cast<std::size_t>(length));
  }
  return true;
}

// Out of line: the page's first run comes to its first wait with nothing
// queued, so that none of this is what it needs before its first picture.
[[gnu::noinline]] void WebFrontend::TakeToken(std::size_t bytes) {
  if (bytes >= token_.size()) {
    token_.resize(bytes + 1);
    return;
  }
  const std::variant<InputEvent, TokenFault> read = reader_.Read(std::string_view(token_.data(), bytes));
  if (const auto* event = std::get_if<InputEvent>(&read)) {
    next_ = *event;
  } else {
    untersetzung_refuse_input();
  }
}

InputEvent WebFrontend::WaitInput() {
  while (!InputQueued()) untersetzung_await_input();
  kept_.reset();
  return *std::exchange(next_, std::nullopt);
}

void WebFrontend::ClearConsole() { untersetzung_clear_console(); }

void WebFrontend::Narrate(const HighlightText& highlight, const ShownTexts& texts) {
  if (untersetzung_wants_narration() == 0) {
    kept_ = Kept{&highlight, &texts};
    return;
  }
  // The table first: the page lays its texts out with it.
  HandTable();
  Say(highlight, texts);
}

void WebFrontend::HandNarration() {
  if (kept_) Say(*kept_->highlight, *kept_->texts);
}

void WebFrontend::Say(const HighlightText& highlight, const ShownTexts& texts) {
  said_ = Cp437ToUtf8(highlight.Made());
  shown_.clear();
  boxes_.clear();
  texts.ForEachInReadingOrder([&](const ShownTexts::Entry& e) {
    if (!boxes_.empty()) shown_ += '\n';
    shown_ += Cp437ToUtf8(e.text);
    boxes_ += std::to_string(e.x1) + ' ' + std::to_string(e.y1) + ' ' + std::to_string(e.x2) + ' ' + std::to_string(e.y2) + '\n';
  });
  // Where the highlight is: a menu paints its current item last, a number
  // field its digits, so the text drawn last is in it.
  const ShownTexts::Entry* last = texts.LastDrawn();
  if (last == nullptr) {
    untersetzung_narrate(said_.c_str(), shown_.c_str(), boxes_.c_str(), 0, 0, -1, -1);
  } else {
    untersetzung_narrate(said_.c_str(), shown_.c_str(), boxes_.c_str(), last->x1, last->y1, last->x2, last->y2);
  }
}

void WebFrontend::HandTable() {
  if (table_state_ == nullptr) return;
  table_csv_ = TableCsv(TableAsItStands(*table_state_, options_.extended));
  settings_ = ChartSettings(*table_state_, TextsOf(options_.language), options_.extended);
  untersetzung_table(table_csv_.c_str(), settings_.c_str());
}

void WebFrontend::WriteConsoleLine(std::string_view cp437) {
  untersetzung_console_line(Cp437ToUtf8(cp437).c_str());
}

}  // namespace untersetzung
