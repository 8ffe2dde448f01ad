#include <gtest/gtest.h>

#include "frontends/sdl/window_scale.h"

namespace untersetzung {
namespace {

struct ScaleCase {
  int width, height;
  int scale;
};

TEST(ChooseScale, TakesTheLargestWholeFactorThatFitsBothWays) {
  const ScaleCase cases[] = {
      {640, 480, 1},   {1279, 960, 1},  {1280, 959, 1},  {1280, 960, 2},  {1600, 1200, 2},
      {1920, 1050, 2}, {2560, 1400, 2}, {2560, 1440, 3}, {3840, 2100, 4}, {1920, 2000, 3},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ChooseScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
  }
}

TEST(ChooseScale, IsAtLeastOneOnAreasSmallerThanTheScreen) {
  const ScaleCase cases[] = {{639, 480, 1}, {640, 479, 1}, {320, 200, 1}, {0, 0, 1}, {-1, -1, 1}};
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ChooseScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace untersetzung
