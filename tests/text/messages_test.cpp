#include "text/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace untersetzung {
namespace {

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

template <typename Id>
class MessageCatalogueTest : public ::testing::Test {};
using Catalogues = ::testing::Types<MessageId, NativeMessageId>;
TYPED_TEST_SUITE(MessageCatalogueTest, Catalogues);

// German is the one translation of the messages; in each catalogue each of
// them is there once, made from the English text the program has now, with
// as many %s.
TYPED_TEST(MessageCatalogueTest, EveryMessageIsTranslatedOnceFromItsCurrentEnglishText) {
  using Catalogue = MessageCatalogue<TypeParam>;
  std::set<TypeParam> seen;
  for (const TranslatedMessage<TypeParam>& m : Catalogue::Translations(Language::German)) {
    const auto i = static_cast<std::size_t>(m.id);
    EXPECT_TRUE(seen.insert(m.id).second) << Catalogue::kNames[i] << " is translated twice";
    EXPECT_EQ(m.english, Catalogue::kEnglish[i]) << Catalogue::kNames[i] << " translates an older English text";
    EXPECT_FALSE(m.text.empty()) << Catalogue::kNames[i];
    EXPECT_EQ(Count(m.text, "%s"), Count(m.english, "%s")) << Catalogue::kNames[i];
    EXPECT_EQ(m.text.ends_with('\n'), m.english.ends_with('\n')) << Catalogue::kNames[i];
  }
  for (std::size_t i = 0; i < Catalogue::kCount; ++i) {
    EXPECT_TRUE(seen.contains(static_cast<TypeParam>(i))) << Catalogue::kNames[i] << " has no German text";
  }
  EXPECT_TRUE(Catalogue::Translations(Language::English).empty());
}

TEST(Messages, SaidFillsEachMarkInTurn) {
  EXPECT_EQ(Said(NativeMessageId::LanguageTakes, Language::English, {"de or en", "'fr'"}),
            "--lang takes de or en, not 'fr'");
  EXPECT_EQ(Said(NativeMessageId::LanguageTakes, Language::German, {"de oder en", "'%s'"}),
            "--lang nimmt de oder en, nicht '%s'");  // a value is not read for marks
  EXPECT_EQ(Said(NativeMessageId::SeeHelp, Language::German), " (siehe --help)");
  EXPECT_EQ(Said(NativeMessageId::OptionTwice, Language::English), "option %s given twice");  // no value: kept
  EXPECT_EQ(Said(MessageId::SetupsOtherVersion, Language::German, {"2", "1"}), "ihre Version 2 ist nicht 1");
}

}  // namespace
}  // namespace untersetzung
