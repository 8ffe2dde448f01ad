/*
 * Turns a script of tokens separated by white space into the key codes a program would read.
 * ParseKeyScript cuts out the tokens, and AppendToken tries each as a key name, then as # with a
 * decimal code, then as one UTF-8 character found in code page 437. The first token that fits none
 * of these ends the parse with an error.
 */
#include "platform/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace untersetzung {
namespace {

struct NamedKey {
  std::string_view name;
  KeyCode code;
  bool extended;  // read as 0 followed by the scan code
};

constexpr std::array<NamedKey, 25> kNamedKeys = {{
    {"enter", kKeyEnter, false}, {"esc", kKeyEsc, false},     {"backspace", kKeyBackspace, false},
    {"tab", kKeyTab, false},     {"space", ' ', false},       {"up", kScanUp, true},
    {"down", kScanDown, true},   {"left", kScanLeft, true},   {"right", kScanRight, true},
    {"home", kScanHome, true},   {"end", kScanEnd, true},     {"pgup", kScanPgUp, true},
    {"pgdn", kScanPgDn, true},   {"ins", kScanIns, true},     {"del", kScanDel, true},
    {"f1", kScanF1, true},       {"f2", kScanF1 + 1, true},   {"f3", kScanF1 + 2, true},
    {"f4", kScanF1 + 3, true},   {"f5", kScanF1 + 4, true},   {"f6", kScanF1 + 5, true},
    {"f7", kScanF1 + 6, true},   {"f8", kScanF1 + 7, true},   {"f9", kScanF1 + 8, true},
    {"f10", kScanF1 + 9, true},
}};

// White space never reaches AppendToken, so a space key has to be written as "space" or #32.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has. The
  // casts matter since std::tolower is undefined for negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Appends the codes of one token; false when the token means nothing.
bool AppendToken(std::string_view token, std::vector<KeyCode>& codes) {
  for (const NamedKey& key : kNamedKeys) {
    if (EqualsIgnoringCase(token, key.name)) {
      // "up" thus appends two codes, 0 and 72.
      if (key.extended) codes.push_back(0);
      codes.push_back(key.code);
      return true;
    }
  }
  // A lone "#" is not a number and falls through to be typed as the character itself.
  if (token.size() > 1 && token[0] == '#') {
    std::string_view digits = token.substr(1);
    unsigned value = 0;
    auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the token: "#13" gives 13, while "#1x" and "#256" are rejected.
    if (status != std::errc{} || end != digits.data() + digits.size() || value > 255 ||
        !std::isdigit(static_cast<unsigned char>(digits[0]))) {
      return false;
    }
    codes.push_back(static_cast<KeyCode>(value));
    return true;
  }
  auto decoded = DecodeUtf8(token);
  // The token must be exactly one character, so a misspelt name fails instead of being typed
  // letter by letter.
  if (!decoded || decoded->length != token.size()) return false;
  auto code = UnicodeToCp437(decoded->code_point);
  if (!code) return false;
  codes.push_back(*code);
  return true;
}

}  // namespace

// An empty or blank script is valid and gives no codes. error is written only on failure.
std::optional<std::vector<KeyCode>> ParseKeyScript(std::string_view script, std::string& error) {
  std::vector<KeyCode> codes;
  std::size_t i = 0;
  while (i < script.size()) {
    if (IsSeparator(script[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < script.size() && !IsSeparator(script[end])) ++end;
    std::string_view token = script.substr(i, end - i);
    if (!AppendToken(token, codes)) {
      error = "unknown key in key script: '" + std::string(token) + "'";
      return std::nullopt;
    }
    i = end;
  }
  return codes;
}

}  // namespace untersetzung
