// Reading a real from any text, and the two-decimal text of what was read: a
// failed reading gives 0 and a position inside the text (or just after it);
// the two-decimal text of a value that is not huge has the form digits, point,
// two digits and reads back completely, and below 10^9, where the text keeps
// every digit up to the hundredths, it lies within half a hundredth of the value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "numbers/number_text.h"
#include "numbers/real.h"
#include "soak/trace_invariants.h"

namespace {

using untersetzung::Real;

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  std::cerr << what << " for the text \"" << text << "\"\n";
  std::abort();
}

double AsDouble(Real value) {
  const double magnitude = std::ldexp(static_cast<double>(value.Significand()), value.Exponent());
  return value.IsNegative() ? -magnitude : magnitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const untersetzung::RealReading reading = untersetzung::ReadReal(text);
  if (reading.errorPosition != 0) {
    if (reading.errorPosition < 1 || static_cast<std::size_t>(reading.errorPosition) > size + 1) {
      Fail("an error position outside the text", text);
    }
    if (!reading.value.IsZero()) Fail("a failed reading that is not 0", text);
    return 0;
  }
  if (reading.value.IsNegative()) return 0;

  const untersetzung::Text shown = untersetzung::TwoDecimalText(reading.value);
  const double value = AsDouble(reading.value);
  if (value >= 1e12) return 0;
  if (!untersetzung::testing::IsTwoDecimalText(shown.view())) Fail("a two-decimal text of another form", text);
  const untersetzung::RealReading back = untersetzung::ReadReal(shown.view());
  if (back.errorPosition != 0) Fail("a two-decimal text that does not read back", text);
  // From 10^9 on only 11 digits are kept, the rest written as 0.
  if (value >= 1e9) return 0;
  // Half a hundredth from the rounding, and a little for the 12 digits and the 40-bit results.
  if (std::abs(AsDouble(back.value) - value) > 0.005 + 1e-11 * value + 1e-12) {
    Fail("a two-decimal text further than half a hundredth from the value", text);
  }
  return 0;
}
