/*
 * Turns glyph designs written as short texts into one flat table of line segments and a 256-entry
 * index by character code, all at compile time, so that a lookup at run time is a plain array
 * access. One parser, ForEachSegment, reads every design: a first pass checks it, a second counts
 * its segments to size the table, a third fills the table, and the index then counts again to find
 * each glyph's share. The table and the index match only because they walk kSources in the same
 * order. The index holds views into the segment table, not copies.
 */
#include "gfx/fonts/stroke_font.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace untersetzung {
namespace {

// A glyph as polylines in quarter units: points "x,y" separated by blanks,
// polylines separated by '|'. Every point lies on the half-unit grid, so at
// size 7, where half a unit is one pixel, the titles need no rounding and the
// curves come out pixel for pixel as drawn here. Lower-case letters are
// 20 quarter units high; the umlaut capitals are shortened to keep their dots
// inside the cap height.
struct GlyphSource {
  // Unsigned, so that codes above 0x7F such as 0x81 index kGlyphs directly.
  std::uint8_t code;
  // In whole design units, unlike the quarter units of strokes: the 3 of '!' is 12 quarter units,
  // while its strokes stand at x = 4.
  int advance;
  // With y counted from the base line, capitals reach 28 (7 units of 4) and descenders go down to
  // -8 (2 units of 4).
  std::string_view strokes;
};

// A new glyph goes in at its place by code, or the static_assert below fails. That check covers
// order, syntax and number range only; keeping coordinates even, for the half-unit grid, is up to
// whoever edits the table. Where a design spans several literals, the compiler joins them with
// nothing between, so each piece but the last must end in its own '|' or blank.
constexpr GlyphSource kSources[] = {
    {' ', 4, ""},
    {'!', 3, "4,28 4,8|4,0 4,2"},
    {'"', 4, "4,28 4,20|10,28 10,20"},
    {'#', 8, "10,0 14,28|20,0 24,28|4,18 28,18|2,10 26,10"},
    {'$', 6, "18,20 16,22 8,22 6,20 6,16 8,14 16,12 18,12 20,10 20,6 18,4 6,4 4,6|12,-4 12,28"},
    {'%', 9,
     "14,22 14,24 10,28 8,28 4,24 4,20 8,16 10,16 14,20 14,22|"
     "32,6 32,8 28,12 26,12 22,8 22,4 26,0 28,0 32,4 32,6|"
     "4,0 32,28"},
    {'&', 8, "28,0 8,20 8,24 12,28 16,28 18,26 18,22 10,14 8,14 4,10 4,6 8,2 16,2 22,6 26,10 26,12"},
    {'\'', 2, "4,28 4,20"},
    {'(', 4, "14,28 8,22 6,12 6,4 8,2 8,-2 14,-8"},
    {')', 4, "2,28 8,22 10,12 10,4 8,2 8,-2 2,-8"},
    {'*', 6, "12,28 12,12|4,24 20,16|4,16 20,24"},
    {'+', 7, "14,4 14,24|4,14 24,14"},
    {',', 3, "4,2 4,0 2,-6"},
    {'-', 5, "4,12 16,12"},
    {'.', 3, "4,0 4,2"},
    {'/', 5, "2,-4 18,28"},
    {'0', 6, "20,14 20,20 16,26 14,28 10,28 6,24 4,18 4,8 8,2 10,0 14,0 18,4 20,10 20,14"},
    {'1', 6, "6,22 12,28 12,0"},
    {'2', 6, "4,22 10,28 14,28 20,22 20,18 18,16 18,14 4,0 20,0"},
    {'3', 6, "6,24 10,28 14,28 18,24 18,18 14,14 10,14|12,14 16,14 20,10 20,4 16,0 8,0 6,2 6,4"},
    {'4', 6, "16,0 16,28 2,8 22,8"},
    {'5', 6, "20,28 6,28 4,14 10,18 14,18 20,12 20,6 14,0 10,0 6,4"},
    {'6', 6, "20,10 20,12 14,18 10,18 4,12 4,6 10,0 14,0 20,6 20,8|4,10 4,18 8,24 12,28 18,28"},
    {'7', 6, "4,28 20,28 8,0"},
    {'8', 6,
     "20,22 14,28 10,28 6,24 6,18 10,14 14,14 18,18 18,20 20,22|"
     "20,8 20,10 16,14 8,14 4,10 4,4 8,0 16,0 20,4 20,6"},
    {'9', 6, "20,20 20,22 14,28 10,28 4,22 4,16 10,10 14,10 20,16 20,18|20,20 20,10 16,4 12,0 6,0"},
    {':', 3, "4,0 4,2|4,16 4,18"},
    {';', 3, "4,2 4,0 2,-6|4,16 4,18"},
    {'<', 7, "24,24 4,14 24,4"},
    {'=', 7, "4,18 24,18|4,10 24,10"},
    {'>', 7, "4,24 24,14 4,4"},
    {'?', 6, "4,24 8,28 16,28 20,24 20,18 16,14 14,14 12,12 12,8|12,0 12,2"},
    {'@', 10,
     "26,10 26,12 20,18 14,12 14,8 18,4 22,4 26,8 26,10|26,18 26,4 28,2 32,2 36,6 36,16 32,22 28,26 22,28 "
     "16,28 10,24 6,20 4,14 4,4 8,-2 12,-6 18,-8 24,-8 26,-6 28,-6"},
    {'A', 8, "2,0 16,28 30,0|8,10 24,10"},
    {'B', 7, "4,16 18,16 22,20 22,24 18,28 4,28 4,0 18,0 24,6 24,10 18,16 16,16"},
    {'C', 8, "24,24 20,28 12,28 6,22 4,16 4,10 8,4 12,0 20,0 24,4"},
    {'D', 8, "4,0 4,28 18,28 24,22 26,16 26,10 22,4 18,0 4,0"},
    {'E', 7, "24,28 4,28 4,0 24,0|4,14 20,14"},
    {'F', 6, "22,28 4,28 4,0|4,14 18,14"},
    {'G', 8, "24,24 20,28 12,28 6,22 4,16 4,10 8,4 12,0 20,0 26,6 28,12 18,12"},
    {'H', 8, "4,0 4,28|26,0 26,28|4,14 26,14"},
    {'I', 3, "6,0 6,28"},
    {'J', 6, "18,28 18,4 14,0 8,0 4,4 4,6"},
    {'K', 7, "4,0 4,28|24,28 4,8|12,16 24,0"},
    {'L', 6, "4,28 4,0 22,0"},
    {'M', 9, "4,0 4,28 18,8 32,28 32,0"},
    {'N', 8, "4,0 4,28 26,0 26,28"},
    {'O', 9, "32,14 32,18 28,24 22,28 14,28 8,24 4,18 4,10 8,4 14,0 22,0 28,4 32,10 32,14"},
    {'P', 7, "4,0 4,28 20,28 24,24 24,18 20,14 4,14"},
    {'Q', 9, "32,14 32,18 28,24 22,28 14,28 8,24 4,18 4,10 8,4 14,0 22,0 28,4 32,10 32,14|22,8 32,-2"},
    {'R', 7, "4,0 4,28 20,28 24,24 24,18 20,14 4,14|14,14 24,0"},
    {'S', 7, "22,24 18,28 10,28 6,24 6,18 10,14 20,14 24,10 24,6 18,0 10,0 6,4 4,4"},
    {'T', 7, "2,28 26,28|14,28 14,0"},
    {'U', 8, "4,28 4,6 8,2 14,0 18,0 24,4 26,6 26,28"},
    {'V', 8, "2,28 16,0 30,28"},
    {'W', 11, "2,28 12,0 22,26 32,0 42,28"},
    {'X', 7, "2,28 26,0|2,0 26,28"},
    {'Y', 7, "2,28 14,14 26,28|14,14 14,0"},
    {'Z', 7, "4,28 24,28 4,0 24,0"},
    {'[', 4, "12,28 6,28 6,-8 12,-8"},
    {'\\', 5, "2,28 18,-4"},
    {']', 4, "4,28 10,28 10,-8 4,-8"},
    {'^', 6, "4,18 12,28 20,18"},
    {'_', 7, "0,-6 26,-6"},
    {'`', 3, "2,28 6,22"},
    {'a', 6, "6,18 12,20 16,20 20,16 20,0|20,10 8,10 4,6 4,4 8,0 16,0 20,4"},
    {'b', 7, "4,28 4,0|4,14 10,20 18,20 24,14 24,6 18,0 10,0 4,6"},
    {'c', 6, "20,18 14,20 10,20 4,14 4,6 10,0 16,0 18,2 20,2"},
    {'d', 7, "24,28 24,0|24,14 18,20 10,20 4,14 4,6 10,0 18,0 24,6"},
    {'e', 7, "4,10 24,10 24,14 18,20 10,20 4,14 4,6 10,0 18,0 22,4"},
    {'f', 4, "6,0 6,24 10,28 14,28 16,26|2,20 12,20"},
    {'g', 7, "24,20 24,-4 20,-8 10,-8 6,-4|24,14 18,20 10,20 4,14 4,6 10,0 18,0 24,6"},
    {'h', 6, "4,0 4,28|4,14 10,20 14,20 20,14 20,0"},
    {'i', 2, "4,0 4,20|4,24 4,26"},
    {'j', 3, "8,20 8,-4 4,-8 2,-8|8,24 8,26"},
    {'k', 5, "4,0 4,28|18,20 4,8|10,14 18,0"},
    {'l', 4, "4,28 4,4 8,0 12,0"},
    {'m', 9, "4,0 4,20|4,16 8,20 12,20 16,16 16,0|16,14 16,16 20,20 24,20 28,16 28,0"},
    {'n', 6, "4,0 4,20|4,14 10,20 14,20 20,14 20,0"},
    {'o', 7, "24,10 24,14 18,20 10,20 4,14 4,6 10,0 18,0 24,6 24,10"},
    {'p', 7, "4,20 4,-8|4,14 10,20 18,20 24,14 24,6 18,0 10,0 4,6"},
    {'q', 7, "24,20 24,-8|24,14 18,20 10,20 4,14 4,6 10,0 18,0 24,6"},
    {'r', 5, "4,0 4,20|4,14 10,20 14,20"},
    {'s', 5, "16,16 12,20 6,20 2,16 2,14 4,12 6,12 12,10 14,10 16,8 16,4 12,0 6,0 2,4"},
    {'t', 4, "6,26 6,4 10,0 12,0|2,20 12,20"},
    {'u', 6, "20,0 20,20|4,20 4,6 10,0 14,0 20,6"},
    {'v', 6, "4,20 12,0 20,20"},
    {'w', 9, "2,20 10,0 18,20 26,0 34,20"},
    {'x', 6, "4,0 20,20|4,20 20,0"},
    {'y', 6, "4,20 12,0|20,20 8,-8"},
    {'z', 6, "4,20 20,20 4,0 20,0"},
    {'{', 5, "16,28 14,28 10,24 10,14 6,10 10,6 10,-4 14,-8 16,-8"},
    {'|', 2, "4,-8 4,28"},
    {'}', 5, "4,28 6,28 10,24 10,14 14,10 10,6 10,-4 6,-8 4,-8"},
    {'~', 7, "4,12 4,14 6,16 12,16 16,12 22,12 24,14 24,16"},
    {0x81, 6, "20,0 20,20|4,20 4,6 10,0 14,0 20,6|8,24 8,26|16,24 16,26"},  // ü
    {0x84, 6, "6,18 12,20 16,20 20,16 20,0|20,10 8,10 4,6 4,4 8,0 16,0 20,4|8,24 8,26|16,24 16,26"},  // ä
    {0x8E, 8, "2,0 16,22 30,0|8,8 24,8|10,26 10,28|22,26 22,28"},  // Ä
    {0x94, 7, "24,10 24,14 18,20 10,20 4,14 4,6 10,0 18,0 24,6 24,10|10,24 10,26|18,24 18,26"},  // ö
    {0x99, 9, "32,12 28,18 22,22 14,22 8,18 6,16 6,6 10,2 16,0 22,0 28,4 32,10|12,26 12,28|24,26 24,28"},  // Ö
    {0x9A, 8, "4,22 4,6 8,2 14,0 18,0 24,4 26,6 26,22|10,26 10,28|20,26 20,28"},  // Ü
    {0xE1, 6, "4,0 4,24 8,28 14,28 18,24 18,20 14,16 10,16|12,16 16,16 20,12 20,4 16,0 12,0"},  // ß
};

// Codes without a design keep the width of a lower-case letter, so that they
// still hold their place in a text.
constexpr int kBlankAdvance = 6;
constexpr std::uint8_t kSpace = ' ';
constexpr std::uint8_t kNoBreakSpace = 0xFF;

// Reads an optional minus sign and decimal digits from `at` on, leaving `at` behind the last digit
// taken. It fails without a digit (a lone "-", or the end of the text) and outside -128 to 127,
// the range of a StrokeSegment's coordinates. `at` and `value` are changed even on failure, so a
// caller must give up then.
constexpr bool ReadNumber(std::string_view text, std::size_t& at, int& value) {
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  const std::size_t first = at;
  value = 0;
  // The limit on value stops a long run of digits before it can overflow: value is at most 127
  // before a step, so at most 1279 after it, which the range check then rejects.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && value <= 127) {
    value = value * 10 + (text[at++] - '0');
  }
  // Negated only after the digits are read, so that "-128" passes as 128 on the way while "128" is
  // refused.
  if (negative) value = -value;
  return at > first && value >= -128 && value <= 127;
}

// Calls emit for each segment of a glyph's polylines; false when the text is
// malformed or a polyline has fewer than two points.
template <typename Emit>
constexpr bool ForEachSegment(std::string_view text, Emit&& emit) {
  // An empty text skips the loop and counts as well formed, with no segments. In a malformed text,
  // segments before the faulty place have already been emitted when false is returned.
  std::size_t at = 0;
  while (at < text.size()) {
    // Starts afresh for each polyline, so nothing joins the end of one to the start of the next:
    // "4,28 4,8|4,0 4,2" gives the segments 4,28 to 4,8 and 4,0 to 4,2, and none from 4,8 to 4,0.
    int points = 0;
    int last_x = 0, last_y = 0;
    for (;;) {
      int x = 0, y = 0;
      // The end of the text is tested before the comma is read; the order of these conditions
      // keeps the index in range.
      if (!ReadNumber(text, at, x) || at >= text.size() || text[at++] != ',' || !ReadNumber(text, at, y)) return false;
      // The first point only sets the start, so n points give n - 1 segments.
      if (points++ > 0) {
        // The casts lose nothing, as ReadNumber has limited both coordinates to eight bits.
        emit(StrokeSegment{static_cast<std::int8_t>(last_x), static_cast<std::int8_t>(last_y),
                           static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
      }
      last_x = x;
      last_y = y;
      if (at == text.size()) break;
      if (text[at++] == '|') {
        // A '|' must be followed by another polyline; without this test the outer loop would end
        // here and accept a trailing one.
        if (at == text.size()) return false;
        break;
      }
      // `at` is already past the separator, hence the step back. After a blank the loop demands
      // another point, so doubled or trailing blanks fail in ReadNumber.
      if (text[at - 1] != ' ') return false;
    }
    if (points < 2) return false;
  }
  return true;
}

// Ignores the parser's verdict, because the static_assert on SourcesWellFormed rejects malformed
// designs for the whole table.
constexpr std::size_t CountSegments(std::string_view text) {
  std::size_t count = 0;
  ForEachSegment(text, [&count](StrokeSegment) { ++count; });
  return count;
}

constexpr bool SourcesWellFormed() {
  // Below every code, so that the first entry may have any code, 0 included.
  int previous_code = -1;
  for (const GlyphSource& source : kSources) {
    // Equal codes fail too: in kGlyphs the later of two entries would replace the earlier, whose
    // segments would stay in kSegments unused.
    if (source.code <= previous_code || !ForEachSegment(source.strokes, [](StrokeSegment) {})) return false;
    previous_code = source.code;
  }
  return true;
}
static_assert(SourcesWellFormed(), "glyph sources must be ordered by code and well formed");

// The exact size of kSegments, which has to be known before that array can be declared.
constexpr std::size_t kSegmentCount = [] {
  std::size_t count = 0;
  for (const GlyphSource& source : kSources) count += CountSegments(source.strokes);
  return count;
}();

// The segments of all glyphs end to end, in the order of kSources. It is a namespace-scope
// constant because the spans in kGlyphs point into it, and so it must come before kGlyphs and last
// as long.
constexpr std::array<StrokeSegment, kSegmentCount> kSegments = [] {
  std::array<StrokeSegment, kSegmentCount> segments{};
  std::size_t next = 0;
  for (const GlyphSource& source : kSources) {
    ForEachSegment(source.strokes, [&](StrokeSegment segment) { segments[next++] = segment; });
  }
  return segments;
}();

// Indexed directly by character code, with an entry for each of the 256 values.
constexpr std::array<StrokeGlyph, 256> kGlyphs = [] {
  std::array<StrokeGlyph, 256> glyphs{};
  // Every code first becomes a blank of default width with an empty span; the loop below then
  // overwrites those that have a design.
  for (StrokeGlyph& glyph : glyphs) glyph.advance = kBlankAdvance;
  std::size_t first = 0;
  for (const GlyphSource& source : kSources) {
    const std::size_t count = CountSegments(source.strokes);
    // `first` is the sum of the counts of all earlier sources, which is where kSegments placed
    // this glyph. '!' has two segments, so those of '"' start two places after its own.
    glyphs[source.code] = {source.advance, std::span<const StrokeSegment>(kSegments.data() + first, count)};
    first += count;
  }
  // Must follow the loop: before it, the entry for a space would still have the default advance of
  // 6 instead of its own 4.
  glyphs[kNoBreakSpace] = glyphs[kSpace];
  return glyphs;
}();

}  // namespace

// An eight-bit code cannot miss the 256 entries, so no check is needed. The reference is to a
// constant table and stays valid for the whole run.
const StrokeGlyph& StrokeGlyphFor(std::uint8_t code) { return kGlyphs[code]; }

}  // namespace untersetzung
