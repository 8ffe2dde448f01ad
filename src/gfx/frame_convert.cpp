#include "gfx/frame_convert.h"

#include <array>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define UNT_HAVE_SSSE3_PATH 1
#endif

namespace untersetzung {
namespace {

// The pixel word for each of the 16 colours.
using ColourTable = std::array<std::uint32_t, 16>;

template <typename WordOf>
ColourTable TableOf(const Palette& palette, WordOf word_of) {
  ColourTable table;
  for (int i = 0; i < 16; ++i) table[static_cast<std::size_t>(i)] = word_of(palette.Shown(i));
  return table;
}

ColourTable ArgbTableOf(const Palette& palette) { return TableOf(palette, ArgbOf); }

// A word whose bytes in memory are R, G, B and A, whatever the byte order of the processor.
std::uint32_t RgbaWordOf(const Rgb6& colour) {
  const std::array<std::uint8_t, 4> bytes = {Expand6To8(colour.r), Expand6To8(colour.g), Expand6To8(colour.b), 0xFF};
  std::uint32_t word;
  std::memcpy(&word, bytes.data(), sizeof word);
  return word;
}

void ConvertThrough(const Framebuffer& screen, const ColourTable& table, std::uint32_t* out, int pitch_pixels) {
  const ColourIndex* in = screen.pixels.data();
  for (int y = 0; y < kScreenHeight; ++y, in += kScreenWidth, out += pitch_pixels) {
    for (int x = 0; x < kScreenWidth; ++x) out[x] = table[in[x] & 15u];
  }
}

#ifdef UNT_HAVE_SSSE3_PATH
// Sixteen pixels at a time: each of the four bytes of the 16 colours is one
// 16-byte table that a byte shuffle indexes with the colour indices; the four
// results interleave into B, G, R, A bytes, the memory order of ARGB words on
// this little-endian processor.
__attribute__((target("ssse3"))) void ConvertSsse3(const Framebuffer& screen, const ColourTable& argb,
                                                   std::uint32_t* out, int pitch_pixels) {
  alignas(16) std::array<std::array<std::uint8_t, 16>, 4> planes;
  for (std::size_t i = 0; i < 16; ++i) {
    for (std::size_t byte = 0; byte < 4; ++byte) planes[byte][i] = static_cast<std::uint8_t>(argb[i] >> (8 * byte));
  }
  auto plane = [&planes](std::size_t byte) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(planes[byte].data()));
  };
  const __m128i blue = plane(0), green = plane(1), red = plane(2), alpha = plane(3);
  const __m128i low_nibble = _mm_set1_epi8(15);
  const ColourIndex* in = screen.pixels.data();
  static_assert(kScreenWidth % 16 == 0);
  for (int y = 0; y < kScreenHeight; ++y, in += kScreenWidth, out += pitch_pixels) {
    for (int x = 0; x < kScreenWidth; x += 16) {
      const __m128i index = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), low_nibble);
      const __m128i b = _mm_shuffle_epi8(blue, index), g = _mm_shuffle_epi8(green, index);
      const __m128i r = _mm_shuffle_epi8(red, index), a = _mm_shuffle_epi8(alpha, index);
      const __m128i bg_low = _mm_unpacklo_epi8(b, g), bg_high = _mm_unpackhi_epi8(b, g);
      const __m128i ra_low = _mm_unpacklo_epi8(r, a), ra_high = _mm_unpackhi_epi8(r, a);
      auto* row = reinterpret_cast<__m128i*>(out + x);
      _mm_storeu_si128(row, _mm_unpacklo_epi16(bg_low, ra_low));
      _mm_storeu_si128(row + 1, _mm_unpackhi_epi16(bg_low, ra_low));
      _mm_storeu_si128(row + 2, _mm_unpacklo_epi16(bg_high, ra_high));
      _mm_storeu_si128(row + 3, _mm_unpackhi_epi16(bg_high, ra_high));
    }
  }
}
#endif

}  // namespace

std::uint32_t ArgbOf(const Rgb6& colour) {
  return 0xFF000000u | std::uint32_t{Expand6To8(colour.r)} << 16 | std::uint32_t{Expand6To8(colour.g)} << 8 |
         Expand6To8(colour.b);
}

void ConvertFrame(const Framebuffer& screen, const Palette& palette, std::uint32_t* out, int pitch_pixels) {
#ifdef UNT_HAVE_SSSE3_PATH
  static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
  if (has_ssse3) {
    ConvertSsse3(screen, ArgbTableOf(palette), out, pitch_pixels);
    return;
  }
#endif
  ConvertFramePlain(screen, palette, out, pitch_pixels);
}

void ConvertFramePlain(const Framebuffer& screen, const Palette& palette, std::uint32_t* out, int pitch_pixels) {
  ConvertThrough(screen, ArgbTableOf(palette), out, pitch_pixels);
}

void ConvertFrameRgba(const Framebuffer& screen, const Palette& palette, std::uint32_t* out) {
  ConvertThrough(screen, TableOf(palette, RgbaWordOf), out, kScreenWidth);
}

}  // namespace untersetzung
