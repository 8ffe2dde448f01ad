#pragma once

#include <cstdint>

#include "gfx/framebuffer.h"
#include "gfx/palette.h"

namespace untersetzung {

// A colour as 32-bit ARGB, fully opaque.
std::uint32_t ArgbOf(const Rgb6& colour);

// Writes the screen as ARGB pixels, each colour index shown through the
// palette, into 480 rows of 640 pixels that start `pitch_pixels` apart. Uses
// byte shuffles where the processor has them.
void ConvertFrame(const Framebuffer& screen, const Palette& palette, std::uint32_t* out, int pitch_pixels);

// The same one pixel at a time, as on processors without byte shuffles.
void ConvertFramePlain(const Framebuffer& screen, const Palette& palette, std::uint32_t* out, int pitch_pixels);

// Writes the screen as 640 x 480 pixel words, row after row without gaps,
// whose four bytes in memory are R, G, B and A (opaque): the form a web
// page's canvas takes.
void ConvertFrameRgba(const Framebuffer& screen, const Palette& palette, std::uint32_t* out);

}  // namespace untersetzung
