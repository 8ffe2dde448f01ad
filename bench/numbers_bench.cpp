/*
 * Times the arithmetic and text work on Real, with double and snprintf beside it for scale where
 * there is a counterpart. The two text benchmarks walk the same table of gear ratios, built once
 * on first use, so successive iterations format different values. The division runs one template
 * body for both number types, and reading is timed on a single fixed text.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "numbers/number_text.h"
#include "numbers/real.h"

namespace untersetzung {
namespace {

// The 143 gear ratios of the default pulleys (15 and 33 teeth), as reals and as doubles.
struct Ratios {
  std::array<Real, 143> reals;
  std::array<double, 143> doubles{};
  Ratios() {
    std::size_t i = 0;
    for (int pinion = 12; pinion <= 24; ++pinion) {
      // The index runs on across both loops: 13 pinions times 11 spurs fill exactly the 143
      // entries, so a change to either range needs a new array size.
      for (int spur = 81; spur <= 91; ++spur, ++i) {
        // Entry 0 is 81 * 33 / (12 * 15) = 2673 / 180 = 14.85.
        reals[i] = Real::FromInteger(spur * 33) / Real::FromInteger(pinion * 15);
        doubles[i] = static_cast<double>(spur * 33) / static_cast<double>(pinion * 15);
      }
    }
  }
};

const Ratios& GearRatios() {
  static const Ratios ratios;
  return ratios;
}

void BM_TwoDecimalText(benchmark::State& state) {
  const auto& reals = GearRatios().reals;
  std::size_t i = 0;
  for (auto _ : state) {
    Text text = TwoDecimalText(reals[i]);
    benchmark::DoNotOptimize(text);
    // Starts over after entry 142 without a division, which would add to the measured time.
    i = i + 1 == reals.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_TwoDecimalText);

void BM_SnprintfTwoDecimals(benchmark::State& state) {
  const auto& doubles = GearRatios().doubles;
  std::size_t i = 0;
  std::array<char, 32> buffer{};
  for (auto _ : state) {
    int length = std::snprintf(buffer.data(), buffer.size(), "%.2f", doubles[i]);
    benchmark::DoNotOptimize(length);
    benchmark::DoNotOptimize(buffer);
    i = i + 1 == doubles.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_SnprintfTwoDecimals);

template <typename Number>
Number Whole(int value) {
  if constexpr (std::is_same_v<Number, Real>) {
    return Real::FromInteger(value);
  } else {
    return static_cast<Number>(value);
  }
}

// One rounded real division (the gear ratio 91 * 33 / (12 * 15)) beside the same division of doubles.
template <typename Number>
void BM_Division(benchmark::State& state) {
  Number dividend = Whole<Number>(91 * 33);
  Number divisor = Whole<Number>(12 * 15);
  for (auto _ : state) {
    // Hiding both operands from the optimiser in every iteration keeps the division from being
    // computed once, ahead of the loop.
    benchmark::DoNotOptimize(dividend);
    benchmark::DoNotOptimize(divisor);
    Number quotient = dividend / divisor;
    benchmark::DoNotOptimize(quotient);
  }
}
BENCHMARK_TEMPLATE(BM_Division, Real);
BENCHMARK_TEMPLATE(BM_Division, double);

void BM_ReadReal(benchmark::State& state) {
  for (auto _ : state) {
    RealReading reading = ReadReal("10.39");
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(BM_ReadReal);

}  // namespace
}  // namespace untersetzung
