#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "text/language.h"

namespace untersetzung {

// One message of a translation as its PO file has it: the English text it
// was made from and the translation, both UTF-8.
template <typename Id>
struct TranslatedMessage {
  Id id{};
  std::string_view english;
  std::string_view text;
};

// A catalogue of messages, by its enum of ids; UNT_MESSAGE_CATALOGUE makes
// both.
template <typename Id>
struct MessageCatalogue;

#define UNT_CATALOGUE_ID(name, text) name,
#define UNT_CATALOGUE_ONE(name, text) +1
#define UNT_CATALOGUE_NAME(name, text) #name,
#define UNT_CATALOGUE_ENGLISH(name, text) text,

// From TEXTS, an X-macro list of X(name, English text): the enum class Id of
// the names and its catalogue, which holds each message's name (the key its
// PO files translate it under) and English text in the enum's order, and
// gives a language's translations (none for English, the source).
#define UNT_MESSAGE_CATALOGUE(Id, TEXTS)                                                             \
  enum class Id { TEXTS(UNT_CATALOGUE_ID) };                                                         \
  template <>                                                                                        \
  struct MessageCatalogue<Id> {                                                                      \
    static constexpr std::size_t kCount = 0 TEXTS(UNT_CATALOGUE_ONE);                                \
    static constexpr std::array<std::string_view, kCount> kNames = {TEXTS(UNT_CATALOGUE_NAME)};      \
    static constexpr std::array<std::string_view, kCount> kEnglish = {TEXTS(UNT_CATALOGUE_ENGLISH)}; \
    static std::span<const TranslatedMessage<Id>> Translations(Language language);                   \
  }

// A message in the language: its translation, else the English text.
template <typename Id>
std::string_view MessageText(Id id, Language language) {
  const std::span<const TranslatedMessage<Id>> translations = MessageCatalogue<Id>::Translations(language);
  const auto found = std::find_if(translations.begin(), translations.end(),
                                  [id](const TranslatedMessage<Id>& m) { return m.id == id; });
  return found == translations.end() ? MessageCatalogue<Id>::kEnglish[static_cast<std::size_t>(id)] : found->text;
}

// `text` with each %s replaced by the next of `values`, in order.
std::string FilledIn(std::string_view text, std::initializer_list<std::string_view> values);

// The message with each %s replaced by the next of `values`, in order.
template <typename Id>
std::string Said(Id id, Language language, std::initializer_list<std::string_view> values = {}) {
  return FilledIn(MessageText(id, language), values);
}

}  // namespace untersetzung
