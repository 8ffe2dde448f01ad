#pragma once

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "text/screen_texts.h"

namespace untersetzung::testing {

// The words of a UTF-8 text: its runs of letters (a byte of a character
// beyond ASCII counts as a letter), in lower case.
inline std::set<std::string> WordsOf(std::string_view utf8) {
  std::set<std::string> words;
  std::string word;
  for (char c : std::string(utf8) + " ") {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalpha(byte) || byte >= 0x80) {
      word.push_back(static_cast<char>(std::tolower(byte)));
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

// The words of the German texts, but for what English writes alike: a name,
// a key, units and a word.
inline std::set<std::string> GermanWords() {
  const std::set<std::string> shared = {"kalvenstruup", "esc", "exit", "mm",  "kv",   "v",
                                        "s",            "km",  "h",    "mph", "lipo", "motor"};
  std::set<std::string> german;
  for (std::string_view text : kGermanTexts) {
    for (const std::string& word : WordsOf(Cp437ToUtf8(text))) {
      if (!shared.contains(word)) german.insert(word);
    }
  }
  return german;
}

}  // namespace untersetzung::testing
