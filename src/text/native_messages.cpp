// The native programs' catalogue in its own object, which only what they
// alone run refers to: the web page's program links none of it.
#include "text/messages.h"

namespace untersetzung {

extern const std::span<const TranslatedMessage<NativeMessageId>> kNativeMessages_de;

std::span<const TranslatedMessage<NativeMessageId>> MessageCatalogue<NativeMessageId>::Translations(
    Language language) {
  return language == Language::German ? kNativeMessages_de : std::span<const TranslatedMessage<NativeMessageId>>{};
}

}  // namespace untersetzung
