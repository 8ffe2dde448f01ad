#include "app/json_value.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <variant>

#include "app/setup.h"
#include "app/setups_json.h"

namespace untersetzung {
namespace {

bool WeRead(std::string_view text) { return std::holds_alternative<JsonValue>(ReadJson(text)); }
bool TheyRead(std::string_view text) { return nlohmann::json::accept(text); }

std::string Nested(int levels) { return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']'); }

// 2^1024 - 2^970, where a double's numbers end: it and all larger are infinite.
const std::string kHalfwayPastTheLargestDouble =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633028641"
    "66928879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700698555713669"
    "59622842914819860834936475292719074168444365510704342711559699508093042880177904174497792";

// The hard corners of the grammar: the program's reader takes and refuses
// exactly what a JSON library of wide use does.
TEST(JsonReader, TakesAndRefusesWhatJsonReadersDo) {
  using namespace std::string_literals;
  const std::string cases[] = {
      "", " ", "1", "-0", "01", "-", "-a", "1.", ".5", "1.5e", "1e+5", "1E-05", "2.0", "+1", "0x10",
      "true", "tru", "nul", "null", "True", "[1,]", "[,1]", "[1 2]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}",
      "{\"a\":1}{}", "[1] x", " \t\r\n[ 1 , 2 ]\n", "\f1", "\"\\u00e9\"", "\"\\u00E9\"", "\"\\ud800\"",
      "\"\\udc00\"", "\"\\ud83d\\ude00\"", "\"\\ud83d\\u0041\"", "\"\\u12\"", "\"\\u12G4\"", "\"\\x\"",
      "\"\\/\"", "\"a\tb\"", "\"\x7f\"", "\"\xC3\xA9\"", "\"\xC0\xAF\"", "\"\xC2\"", "\"\xE0\x9F\x80\"",
      "\"\xED\xA0\x80\"", "\"\xEF\xBF\xBF\"", "\"\xF0\x8F\xBF\xBF\"", "\"\xF4\x8F\xBF\xBF\"",
      "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"abc", "\xEF\xBB\xBF{}", "\xEF\xBB{}",
      "\"a\0b\""s, "[" + Nested(255) + "]", "{\"\\u0041\":[true,false,null,{}]}",
      "99999999999999999999999", "-9223372036854775809", "1e400", "-1e309", "1e-400", "1" + std::string(400, '0'), "0.0000e999999999999999999",
      "1.7976931348623157e308", "1.7976931348623158e308", "-1.797693134862315807937289714053034150799e308",
      "1.797693134862315807937289714053034150800e308", "0.017976931348623159e310", "17976931348623159e292",
      kHalfwayPastTheLargestDouble.substr(0, 308) + "1", kHalfwayPastTheLargestDouble,
      "1e0000000000000000000308", "1e0000000000000000000309", "-0.0e-99999999999999999999"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(WeRead(text), TheyRead(text));
  }
  EXPECT_FALSE(WeRead(kHalfwayPastTheLargestDouble));  // the boundary itself, on its right side
  EXPECT_TRUE(WeRead(kHalfwayPastTheLargestDouble.substr(0, 308) + "1"));
}

// Deeper than the program descends is refused with its own reason.
TEST(JsonReader, NestingPastTheLimitIsSaidAsSuch) {
  EXPECT_TRUE(WeRead(Nested(kJsonDepthLimit)));
  const auto deeper = ReadJson(Nested(kJsonDepthLimit + 1));
  ASSERT_TRUE(std::holds_alternative<JsonFault>(deeper));
  EXPECT_EQ(std::get<JsonFault>(deeper), JsonFault::TooDeep);
  EXPECT_EQ(std::get<JsonFault>(ReadJson("[1,")), JsonFault::NotJson);
}

// Some readers stop at a NUL byte as at the end; the program reads the whole
// file, and a file with anything after its value is no JSON text.
TEST(JsonReader, ANulByteAfterTheValueIsNotTheEnd) {
  using namespace std::string_literals;
  EXPECT_FALSE(WeRead("{}\0"s));
  EXPECT_FALSE(WeRead("{}\0{\"Version\": 2}"s));
}

TEST(JsonReader, NamesNumbersAndRepeatedMembers) {
  const std::string text = R"({"\u0056ersion": 1, "a": 2, "a": -0, "big": 9223372036854775808,
                              "max": 9223372036854775807, "real": 1.0, "flag": true})";
  const auto read = ReadJson(text);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(read));
  const JsonValue& value = std::get<JsonValue>(read);
  const nlohmann::json theirs = nlohmann::json::parse(text);
  ASSERT_NE(value.Member("Version"), nullptr);  // an escaped name is the name
  EXPECT_EQ(value.Member("Version")->Integer(), theirs["Version"].get<std::int64_t>());
  EXPECT_EQ(value.Member("a")->Integer(), theirs["a"].get<std::int64_t>());  // the last of a repeated name
  EXPECT_EQ(value.Member("max")->Integer(), INT64_MAX);
  EXPECT_EQ(value.Member("big")->kind, JsonValue::Kind::WholeNumber);  // whole, if past every integer type
  EXPECT_EQ(value.Member("big")->Integer(), std::nullopt);
  EXPECT_EQ(value.Member("big")->number, "9223372036854775808");
  EXPECT_EQ(value.Member("real")->kind, JsonValue::Kind::OtherNumber);
  EXPECT_EQ(value.Member("real")->Integer(), std::nullopt);
  EXPECT_TRUE(value.Member("flag")->boolean);
  EXPECT_EQ(value.Member("none"), nullptr);
}

// Setups files damaged at random, byte by byte: both readers take and refuse
// the same ones, and a file the program takes is one the library takes too.
TEST(JsonReader, DamagedSetupsFilesAreReadAsJsonReadersReadThem) {
  SetupMemories memories{};
  memories[0] = untersetzung::Setup{};
  memories[6] = untersetzung::Setup{};
  memories[6]->Settings.TwoSpeed = true;
  const std::string file = SetupsJson(memories);
  const std::string alphabet = "{}[]\":,.-+eE0123456789 \n\\u\xC3\xA9\x80tfn";
  std::mt19937 random(20270101);
  const auto pick = [&random](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
  int taken = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = file;
    for (int change = 0, changes = 1 + static_cast<int>(pick(3)); change < changes; ++change) {
      const std::size_t at = pick(text.size());
      switch (pick(4)) {
        case 0: text[at] = alphabet[pick(alphabet.size())]; break;
        case 1: text.erase(at, 1 + pick(4)); break;
        case 2: text.insert(at, 1, alphabet[pick(alphabet.size())]); break;
        default: text.insert(at, text.substr(pick(text.size()), 1 + pick(8))); break;
      }
      if (text.empty()) text = "x";
    }
    ASSERT_EQ(WeRead(text), TheyRead(text)) << testing::PrintToString(text);
    taken += WeRead(text) ? 1 : 0;
  }
  EXPECT_GT(taken, 100);  // the damage also leaves readable files, whose values the setups' checks then judge
}

// The file is written as the library's pretty-printer writes it: two blanks
// per level, one member per line, an empty array as [].
TEST(SetupsFileText, IsWrittenAsPrettyPrintersWriteJson) {
  SetupMemories some{};
  some[2] = untersetzung::Setup{};
  some[8] = untersetzung::Setup{};
  some[8]->Settings.TwoSpeed = true;
  for (const SetupMemories& memories : {SetupMemories{}, some}) {
    const std::string text = SetupsJson(memories);
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(2) + "\n");
    const auto back = SetupsFromJson(text, Language::English);
    ASSERT_TRUE(std::holds_alternative<SetupMemories>(back));
    EXPECT_EQ(std::get<SetupMemories>(back), memories);
  }
}

}  // namespace
}  // namespace untersetzung
