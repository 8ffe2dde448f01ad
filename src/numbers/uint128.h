#pragma once

namespace untersetzung {

// Exact intermediate products and quotients of 64-bit values.
__extension__ typedef unsigned __int128 UInt128;

}  // namespace untersetzung
