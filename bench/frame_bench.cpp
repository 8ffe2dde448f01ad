// Showing a frame: the conversion of the colour indices into window pixels,
// beside a plain copy of as many window pixels for scale.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/frame_convert.h"

namespace untersetzung {
namespace {

// The width is widened to std::size_t first, so the product is computed in that type and not in
// int.
constexpr std::size_t kPixels = std::size_t{kScreenWidth} * kScreenHeight;

Framebuffer MixedScreen() {
  Framebuffer screen;
  // Neighbouring pixels differ by 7 modulo 16 (0, 7, 14, 5, ...), so all 16 colours occur; every
  // 640 pixels the pattern shifts by one, pixel 640 getting (4480 + 1) % 16 = 1.
  for (std::size_t i = 0; i < kPixels; ++i) screen.pixels[i] = static_cast<ColourIndex>((i * 7 + i / 640) % 16);
  return screen;
}

template <auto Convert>
void BM_Convert(benchmark::State& state) {
  const Framebuffer screen = MixedScreen();
  const Palette palette;
  std::vector<std::uint32_t> window(kPixels);
  for (auto _ : state) {
    Convert(screen, palette, window.data(), kScreenWidth);
    // Together with the clobber below, this makes the written pixels count as used; otherwise the
    // compiler could drop the conversion.
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kPixels * 4));
}
BENCHMARK(BM_Convert<ConvertFrame>)->Name("BM_ConvertFrame");
BENCHMARK(BM_Convert<ConvertFramePlain>)->Name("BM_ConvertFramePlain");

void BM_CopyWindowPixels(benchmark::State& state) {
  const std::vector<std::uint32_t> source(kPixels, 0xFF102030u);
  std::vector<std::uint32_t> window(kPixels);
  for (auto _ : state) {
    // Four bytes per pixel, the same amount BM_Convert reports, so the two rates compare directly.
    std::memcpy(window.data(), source.data(), kPixels * 4);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kPixels * 4));
}
BENCHMARK(BM_CopyWindowPixels);

}  // namespace
}  // namespace untersetzung
