/*
 * Checks how ParseKeyScript turns the text of a key script into input events, or into a reason
 * that quotes the offending token. Accepted scripts are compared as the flat run of codes they
 * produce, or event by event where clicks are mixed with keys. Refused tokens are placed between
 * valid ones, so the parser has to pick out the right one.
 */
#include "frontends/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace untersetzung {
namespace {

// The codes the program reads from a script's input, one after the other.
std::vector<KeyCode> CodesOf(const std::vector<InputEvent>& events) {
  std::vector<KeyCode> codes;
  // A key holds one or more codes, and only the first count entries of its array belong to it.
  for (const InputEvent& e : events) codes.insert(codes.end(), e.key.codes.begin(), e.key.codes.begin() + e.key.count);
  return codes;
}

struct ScriptCase {
  const char* script;
  std::vector<KeyCode> codes;
};

TEST(KeyScript, TokensGiveTheirCodes) {
  // Named keys without a character give two codes, a 0 and then a second one: Up is 0, 72. The
  // same 72 alone is the letter H. A number after # is a decimal code, so #013 is 13 despite its
  // leading zero, while a # by itself is the character, 35.
  const ScriptCase cases[] = {
      {"", {}},
      {"  \n\t ", {}},
      {"Enter Esc Backspace Tab Space", {13, 27, 8, 9, 32}},
      {"ENTER esc bAcKsPaCe", {13, 27, 8}},
      {"Up Down Left Right", {0, 72, 0, 80, 0, 75, 0, 77}},
      {"Home End PgUp PgDn Ins Del", {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
      {"F1 f10", {0, 59, 0, 68}},
      {"5 H ä #", {53, 72, 132, 35}},
      {"#0 #255 #013", {0, 255, 13}},
      {"1\r\n2", {49, 50}},
  };
  for (const ScriptCase& c : cases) {
    auto events = ParseKeyScript(c.script);
    ASSERT_TRUE(events) << c.script << ": " << events.Reason();
    EXPECT_EQ(CodesOf(*events), c.codes) << c.script;
  }
}

TEST(KeyScript, ClickTokensGiveClicksAtTheirPlace) {
  struct ClickCase {
    const char* script;
    std::vector<InputEvent> input;
  };
  // 639,479 is the last point accepted; 640 and 480 are refused in the next test. Leading zeros do
  // not count against a number, however many there are.
  const ClickCase cases[] = {
      {"Click:290,250", {InputEvent::ClickAt({290, 250})}},
      {"click:0,0 CLICK:639,479", {InputEvent::ClickAt({0, 0}), InputEvent::ClickAt({639, 479})}},
      {"cLiCk:0007,00000000000000000000012", {InputEvent::ClickAt({7, 12})}},
      {"Up Click:1,2 #0 Down", {InputEvent::Of(Key::Up), InputEvent::ClickAt({1, 2}), InputEvent::OfCode(0),
                                InputEvent::Of(Key::Down)}},
  };
  for (const ClickCase& c : cases) {
    auto input = ParseKeyScript(c.script);
    ASSERT_TRUE(input) << c.script << ": " << input.Reason();
    EXPECT_EQ(*input, c.input) << c.script;
  }
}

TEST(KeyScript, BadClicksAreNamed) {
  for (const char* token : {"Click:640,0", "Click:0,480", "Click:-1,5", "Click:+1,5", "Click:1,+5", "Click:1",
                            "Click:1,", "Click:,1", "Click:", "Click", "Click:1,2,3", "Click:1;2", "Click:0x10,5",
                            "Click:1 ,2", "Click:99999999999999999999,1", "Clicks:1,2", "Clic:1,2", "Click1,2"}) {
    const auto input = ParseKeyScript(std::string("Enter ") + token + " Esc");
    EXPECT_FALSE(input) << token;
    // One token holds a space, which splits it in the script: of 'Click:1 ,2' only 'Click:1' can
    // be expected in the message.
    EXPECT_NE(input.Reason().find(std::string_view(token).substr(0, std::string_view(token).find(' '))), std::string::npos)
        << input.Reason();
  }
}

// A real key never splits into a lone 0 and a click for its second code.
TEST(KeyScript, AClickRightAfterALoneZeroIsRefused) {
  const auto split = ParseKeyScript("Enter #0 Click:5,6 Esc");
  EXPECT_FALSE(split);
  EXPECT_EQ(split.Reason(), "click right after #0 in key script: 'Click:5,6'");
  EXPECT_FALSE(ParseKeyScript("#000 click:1,1"));
  // Neither click follows a lone 0 here: Up ends with its second code, 72, and the 5 has already
  // followed the #0.
  const auto apart = ParseKeyScript("Up Click:5,6 #0 5 Click:1,1");
  EXPECT_TRUE(apart) << apart.Reason();
}

TEST(KeyScript, BadTokensAreNamed) {
  struct BadToken {
    const char* token;
    const char* shown;
  };
  // A character without a code is shown as it is, but a byte that is not valid UTF-8 by itself is
  // shown as an escape, which keeps the message readable.
  const BadToken cases[] = {
      {"Enterr", "'Enterr'"}, {"#256", "'#256'"}, {"#-1", "'#-1'"}, {"#1x", "'#1x'"},     {"#+5", "'#+5'"},
      {"ab", "'ab'"},         {"€", "'€'"},       {"\xC3", "'\\xc3'"}, {"F11", "'F11'"},
  };
  for (const BadToken& c : cases) {
    const auto input = ParseKeyScript(std::string("Enter ") + c.token + " Esc");
    EXPECT_FALSE(input) << c.token;
    EXPECT_EQ(input.Reason(), std::string("unknown key in key script: ") + c.shown);
  }
}

}  // namespace
}  // namespace untersetzung
