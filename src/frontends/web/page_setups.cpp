#include "frontends/web/page_setups.h"

#include <emscripten.h>

#include <string>

#include "app/setups_json.h"
#include "text/messages.h"

namespace untersetzung {
namespace {

// clang-format off
// The length in bytes of one of the page's setups texts, -1 where it has
// none; where it fits into `size` bytes with its NUL, it is copied into `text`.
EM_JS(int, untersetzung_setups_text, (int which, char* text, int size), {
  const held = Module["host"].setupsText(which);
  if (held === null) return -1;
  const length = lengthBytesUTF8(held);
  if (length < size) stringToUTF8(held, text, size);
  return length;
});

// Whether the browser's storage took the text.
EM_JS(int, untersetzung_setups_write, (const char* text), {
  return Module["host"].writeSetups(UTF8ToString(text)) ? 1 : 0;
});

// Why the stored text is left alone, or (`not_written`) why the setup was
// not kept.
EM_JS(void, untersetzung_setups_refused, (int not_written, const char* detail), {
  Module["host"].setupsRefused(not_written !== 0, UTF8ToString(detail));
});
// clang-format on

}  // namespace

std::variant<SetupMemories, SetupFileError> ReadPageSetups(PageSetupsText which, Language language) {
  const int code = static_cast<int>(which);
  const int length = untersetzung_setups_text(code, nullptr, 0);
  if (length < 0) return SetupMemories{};
  const auto bytes = static_cast<std::size_t>(length);
  if (bytes > kSetupsFileLimit) return SetupsTooLarge(language);
  std::string text(bytes + 1, '\0');
  if (untersetzung_setups_text(code, text.data(), static_cast<int>(text.size())) != length) {
    return SetupFileError{SetupFileFault::Unreadable, Said(MessageId::SetupsChangedWhileRead, language)};
  }
  text.resize(bytes);
  return SetupsFromJson(text, language);
}

std::variant<SetupMemories, SetupFileError> PageSetupsStore::Read() const {
  return ReadPageSetups(PageSetupsText::Stored, language_);
}

bool PageSetupsStore::HoldsNothing() const {
  return untersetzung_setups_text(static_cast<int>(PageSetupsText::Stored), nullptr, 0) < 0;
}

std::variant<SetupMemories, SetupFileError> PageSetupsStore::Keep(std::size_t index,
                                                                  const std::optional<Setup>& setup) const {
  std::variant<SetupMemories, SetupFileError> read = Read();
  if (auto* memories = std::get_if<SetupMemories>(&read)) {
    (*memories)[index] = setup;
    if (untersetzung_setups_write(SetupsJson(*memories).c_str()) == 0) {
      return SetupFileError{SetupFileFault::NotWritten, Said(MessageId::SetupsStorageRefused, language_)};
    }
  }
  return read;
}

void PageSetupsStore::Report(const SetupFileError& error) const {
  untersetzung_setups_refused(error.fault == SetupFileFault::NotWritten ? 1 : 0, error.detail.c_str());
}

}  // namespace untersetzung
