#include "frontends/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace untersetzung {
namespace {

// The codes the program reads from a script's input, one after the other.
std::vector<KeyCode> CodesOf(const std::vector<InputEvent>& events) {
  std::vector<KeyCode> codes;
  for (const InputEvent& e : events) codes.insert(codes.end(), e.key.codes.begin(), e.key.codes.begin() + e.key.count);
  return codes;
}

struct ScriptCase {
  const char* script;
  std::vector<KeyCode> codes;
};

TEST(KeyScript, TokensGiveTheirCodes) {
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
    std::string error;
    auto events = ParseKeyScript(c.script, error);
    ASSERT_TRUE(events) << c.script << ": " << error;
    EXPECT_EQ(CodesOf(*events), c.codes) << c.script;
  }
}

TEST(KeyScript, BadTokensAreNamed) {
  struct BadToken {
    const char* token;
    const char* shown;
  };
  const BadToken cases[] = {
      {"Enterr", "'Enterr'"}, {"#256", "'#256'"}, {"#-1", "'#-1'"}, {"#1x", "'#1x'"},     {"#+5", "'#+5'"},
      {"ab", "'ab'"},         {"€", "'€'"},       {"\xC3", "'\\xc3'"}, {"F11", "'F11'"},
  };
  for (const BadToken& c : cases) {
    std::string error;
    std::string script = std::string("Enter ") + c.token + " Esc";
    EXPECT_FALSE(ParseKeyScript(script, error)) << c.token;
    EXPECT_EQ(error, std::string("unknown key in key script: ") + c.shown);
  }
}

}  // namespace
}  // namespace untersetzung
