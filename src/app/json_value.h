#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace untersetzung {

struct JsonMember;

// A JSON value as the setups file is read: numbers keep the text they were
// written as, since a whole number may be larger than any integer type and
// is still a whole number; strings are checked but only keys are kept.
struct JsonValue {
  enum class Kind : std::uint8_t { Null, Boolean, WholeNumber, OtherNumber, String, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  std::string number;  // a number as written
  std::vector<JsonValue> elements;
  std::vector<JsonMember> members;  // as written, a repeated name too

  // The member of that name; where a name stands twice, the last one, as
  // JSON readers commonly take it.
  const JsonValue* Member(std::string_view name) const;

  // A whole number that fits; none for anything else.
  std::optional<std::int64_t> Integer() const;
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

// Objects and arrays nested deeper than this are not read: the reader
// descends one call per level.
inline constexpr int kJsonDepthLimit = 256;

// Why a text is not read as a JSON value.
enum class JsonFault : std::uint8_t { NotJson, TooDeep };

// The value of a JSON text (RFC 8259: one value, white space around it, a
// leading UTF-8 byte order mark skipped, strings in valid UTF-8), or why not.
std::variant<JsonValue, JsonFault> ReadJson(std::string_view text);

}  // namespace untersetzung
