#include "text/quoted.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "text/cp437.h"

namespace untersetzung {
namespace {

constexpr std::size_t kTokenCharacters = 40;

struct Range {
  char32_t first, last;
};

// Characters above the ASCII range that show nothing, show as a blank or
// change how their neighbours show: control codes, blanks other than the
// plain space, format characters (byte-order mark, joiners, direction marks
// and overrides), line separators, combining marks, fillers, variation
// selectors, tags and private use.
constexpr std::array<Range, 29> kHidden = {{
    {0x0080, 0x00A0},   {0x00AD, 0x00AD},   {0x0300, 0x036F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},
    {0x3164, 0x3164},   {0xE000, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
}};

bool ShowsAsItself(char32_t c) {
  if (c < 0x80) return c >= 0x20 && c < 0x7F;
  if ((c & 0xFFFE) == 0xFFFE) return false;  // the noncharacters ending each plane
  for (const Range& range : kHidden) {
    if (c >= range.first && c <= range.last) return false;
  }
  return true;
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char buffer[16];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  out.append(buffer, static_cast<std::size_t>(length));
}

std::string Quoted(std::string_view text, std::size_t most_characters) {
  std::string out = "'";
  std::size_t shown = 0;
  std::size_t i = 0;
  for (; i < text.size() && shown < most_characters; ++shown) {
    const auto decoded = DecodeUtf8(text.substr(i));
    if (!decoded) {
      AppendEscape(out, "\\x%02x", static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    const char32_t c = decoded->code_point;
    if (c == '\\' || c == '\'') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (ShowsAsItself(c)) {
      out.append(text.substr(i, decoded->length));
    } else if (c < 0x80) {
      AppendEscape(out, "\\x%02x", static_cast<unsigned>(c));
    } else if (c < 0x10000) {
      AppendEscape(out, "\\u%04x", static_cast<unsigned>(c));
    } else {
      AppendEscape(out, "\\U%08x", static_cast<unsigned>(c));
    }
    i += decoded->length;
  }
  out.push_back('\'');
  if (i < text.size()) out += "…";
  return out;
}

}  // namespace

std::string QuotedName(std::string_view text) { return Quoted(text, std::numeric_limits<std::size_t>::max()); }

std::string QuotedToken(std::string_view text) { return Quoted(text, kTokenCharacters); }

}  // namespace untersetzung
