#include "text/language.h"

#include <memory>
#include <string>

#include "text/cp437.h"

namespace untersetzung {

// Compiled from po/*.po at build time.
extern const Translation kTranslation_en;

namespace {

struct LanguageEntry {
  Language language;
  std::string_view code;
  const Translation* translation;
};
constexpr LanguageEntry kEntries[] = {
    {Language::German, "de", nullptr},
    {Language::English, "en", &kTranslation_en},
};
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        if (kEntries[i].language != kLanguages[i] || static_cast<std::size_t>(kLanguages[i]) != i) return false;
      }
      return std::size(kEntries) == kLanguages.size();
    }(),
    "one entry per language, in the order of Language");

const LanguageEntry& EntryOf(Language language) { return kEntries[static_cast<std::size_t>(language)]; }

// A translation's texts in code page 437, in the order of TextId. The tests
// see to it that every character has its code there.
class Cp437Texts {
 public:
  explicit Cp437Texts(const Translation& translation) {
    for (const TranslatedText& t : translation.texts) {
      const auto i = static_cast<std::size_t>(t.id);
      texts_[i] = Utf8ToCp437(t.text).value();
      table_[i] = texts_[i];
    }
  }
  Cp437Texts(const Cp437Texts&) = delete;  // the table points into the texts
  Cp437Texts& operator=(const Cp437Texts&) = delete;
  const TextTable& Table() const { return table_; }

 private:
  std::array<std::string, kTextCount> texts_;
  TextTable table_;
};

}  // namespace

std::string_view CodeOf(Language language) { return EntryOf(language).code; }

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (const LanguageEntry& e : kEntries) {
    if (e.code == code) return e.language;
  }
  return std::nullopt;
}

const Translation* TranslationOf(Language language) { return EntryOf(language).translation; }

TextSet TextsOf(Language language) {
  // Every translation converted once, at the first use.
  static const auto converted = [] {
    std::array<std::unique_ptr<const Cp437Texts>, std::size(kEntries)> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (kEntries[i].translation != nullptr) all[i] = std::make_unique<const Cp437Texts>(*kEntries[i].translation);
    }
    return all;
  }();
  const auto& texts = converted[static_cast<std::size_t>(language)];
  return texts ? TextSet(texts->Table()) : kGerman;
}

}  // namespace untersetzung
