#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace untersetzung {

// What one read of the keyboard returns: a character's code page 437 code,
// or, for a key without a character, 0 and then the key's scan code.
using KeyCode = std::uint8_t;

// Codes of keys with a character.
inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEsc = 27;
inline constexpr KeyCode kKeySpace = 32;

// Scan codes, which follow a 0 for keys without a character.
enum class ScanCode : KeyCode {
  F1 = 59,  // F1 to F10 are 59 to 68
  Home = 71,
  Up = 72,
  PgUp = 73,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  PgDn = 81,
  Ins = 82,
  Del = 83,
};
constexpr KeyCode CodeOf(ScanCode scan) { return static_cast<KeyCode>(scan); }

// The keys that front ends and key scripts name; every other key is a character.
enum class Key : std::uint8_t {
  Enter, Esc, Backspace, Tab, Space,
  Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
};
inline constexpr int kKeyCount = static_cast<int>(Key::F10) + 1;

// The codes one key press gives, in the order the program reads them.
struct KeyCodes {
  std::array<KeyCode, 2> codes{};
  std::uint8_t count = 0;

  static constexpr KeyCodes Single(KeyCode code) { return {{code, 0}, 1}; }
  static constexpr KeyCodes Extended(ScanCode scan) { return {{0, CodeOf(scan)}, 2}; }
  friend bool operator==(const KeyCodes&, const KeyCodes&) = default;
};

KeyCodes CodesOf(Key key);

// Key-script names ("Enter", "PgDn", "F10"); looking one up ignores case.
std::string_view NameOf(Key key);
std::optional<Key> KeyNamed(std::string_view name);

// Whether two names are the same but for the case of their ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace untersetzung
