#pragma once

namespace untersetzung::testing {

// Whether the address sanitizer is built in: it makes the runner some ten
// times slower, and reserves far more address space than any memory limit
// set in a test would allow.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
inline constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace untersetzung::testing
