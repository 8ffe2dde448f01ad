#include "frontends/sdl/window_icon.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

namespace untersetzung {
namespace {

// The icon the window shows is the 64 px icon that is installed, pixel for
// pixel, each colour in its own channel.
TEST(WindowIcon, IsTheInstalled64PixelIcon) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, UNT_ICON_64_PNG), 0) << UNT_ICON_64_PNG;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> expected(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, expected.data(), 0, nullptr), 0);

  SurfacePtr icon = WindowIcon();
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->w, 64);
  ASSERT_EQ(icon->h, 64);
  ASSERT_EQ(image.width, 64u);
  int differing = 0;
  for (int y = 0; y < 64; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(icon->pixels) + y * icon->pitch / 4;
    for (int x = 0; x < 64; ++x) {
      std::uint8_t r, g, b, a;
      SDL_GetRGBA(row[x], icon->format, &r, &g, &b, &a);
      const std::uint8_t* want = &expected[static_cast<std::size_t>((y * 64 + x) * 4)];
      if (r != want[0] || g != want[1] || b != want[2] || a != want[3]) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace untersetzung
