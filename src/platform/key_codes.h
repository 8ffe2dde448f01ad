#pragma once

#include "platform/frontend.h"

namespace untersetzung {

// Codes of keys with a character.
inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEsc = 27;

// Scan codes, which follow a 0 for keys without a character.
inline constexpr KeyCode kScanF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr KeyCode kScanHome = 71;
inline constexpr KeyCode kScanUp = 72;
inline constexpr KeyCode kScanPgUp = 73;
inline constexpr KeyCode kScanLeft = 75;
inline constexpr KeyCode kScanRight = 77;
inline constexpr KeyCode kScanEnd = 79;
inline constexpr KeyCode kScanDown = 80;
inline constexpr KeyCode kScanPgDn = 81;
inline constexpr KeyCode kScanIns = 82;
inline constexpr KeyCode kScanDel = 83;

}  // namespace untersetzung
