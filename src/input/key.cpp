#include "input/key.h"

#include <algorithm>
#include <cctype>

namespace untersetzung {
namespace {

struct KeyEntry {
  std::string_view name;
  KeyCodes codes;
};

// In the order of Key.
constexpr std::array<KeyEntry, kKeyCount> kKeys = {{
    {"Enter", KeyCodes::Single(kKeyEnter)},  {"Esc", KeyCodes::Single(kKeyEsc)},
    {"Backspace", KeyCodes::Single(kKeyBackspace)}, {"Tab", KeyCodes::Single(kKeyTab)},
    {"Space", KeyCodes::Single(kKeySpace)},  {"Up", KeyCodes::Extended(kScanUp)},
    {"Down", KeyCodes::Extended(kScanDown)}, {"Left", KeyCodes::Extended(kScanLeft)},
    {"Right", KeyCodes::Extended(kScanRight)}, {"Home", KeyCodes::Extended(kScanHome)},
    {"End", KeyCodes::Extended(kScanEnd)},   {"PgUp", KeyCodes::Extended(kScanPgUp)},
    {"PgDn", KeyCodes::Extended(kScanPgDn)}, {"Ins", KeyCodes::Extended(kScanIns)},
    {"Del", KeyCodes::Extended(kScanDel)},   {"F1", KeyCodes::Extended(kScanF1)},
    {"F2", KeyCodes::Extended(kScanF1 + 1)}, {"F3", KeyCodes::Extended(kScanF1 + 2)},
    {"F4", KeyCodes::Extended(kScanF1 + 3)}, {"F5", KeyCodes::Extended(kScanF1 + 4)},
    {"F6", KeyCodes::Extended(kScanF1 + 5)}, {"F7", KeyCodes::Extended(kScanF1 + 6)},
    {"F8", KeyCodes::Extended(kScanF1 + 7)}, {"F9", KeyCodes::Extended(kScanF1 + 8)},
    {"F10", KeyCodes::Extended(kScanF1 + 9)},
}};

const KeyEntry& EntryOf(Key key) { return kKeys[static_cast<std::size_t>(key)]; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

KeyCodes CodesOf(Key key) { return EntryOf(key).codes; }

std::string_view NameOf(Key key) { return EntryOf(key).name; }

std::optional<Key> KeyNamed(std::string_view name) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (EqualsIgnoringCase(name, kKeys[i].name)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace untersetzung
