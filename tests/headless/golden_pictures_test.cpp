// The README's pictures against the runner: each docs/NAME.png must be what
// the headless runner draws for docs/keys/NAME.keys, pixel for pixel, in the
// extended mode where NAME begins with "extended-", and in a language where
// NAME ends in -LL, LL the language's code such as en.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/png_read.h"
#include "support/scratch_dir.h"

namespace untersetzung::testing {
namespace {

namespace fs = std::filesystem;

// Where two decoded pictures first differ, or "" where they are the same.
std::string FirstDifference(const IndexedImage& want, const IndexedImage& got) {
  if (want.width != got.width || want.height != got.height) {
    return "it is " + std::to_string(want.width) + " x " + std::to_string(want.height) + ", the runner's " +
           std::to_string(got.width) + " x " + std::to_string(got.height);
  }
  for (std::size_t i = 0; i < want.pixels.size(); ++i) {
    const auto colour = [](const IndexedImage& image, std::size_t at) {
      const std::uint8_t index = image.pixels[at];
      return index < image.palette.size() ? image.palette[index] : Rgb8{0, 0, 0};
    };
    if (!(colour(want, i) == colour(got, i))) {
      return "pixel (" + std::to_string(i % static_cast<std::size_t>(want.width)) + ", " +
             std::to_string(i / static_cast<std::size_t>(want.width)) + ") differs";
    }
  }
  return "";
}

TEST(GoldenPictures, EveryDocsPictureIsTheRunnersPictureOfItsKeys) {
  const fs::path docs = fs::path(UNT_SOURCE_DIR) / "docs";
  ScratchDir dir("golden-pictures");
  int compared = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(docs / "keys")) {
    if (entry.path().extension() != ".keys") continue;
    const std::string name = entry.path().stem().string();
    const fs::path picture = docs / (name + ".png");
    SCOPED_TRACE("docs/" + name + ".png");
    const fs::path made = dir.path() / (name + ".png");
    std::vector<std::string> arguments = {"--keys-file", entry.path().string(), "--png", made.string()};
    if (name.starts_with("extended-")) arguments.push_back("--extended");
    const auto lower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    if (name.size() > 3 && name[name.size() - 3] == '-' && lower(name[name.size() - 2]) && lower(name.back())) {
      arguments.insert(arguments.end(), {"--lang", name.substr(name.size() - 2)});
    }
    ASSERT_EQ(RunHeadless(arguments).exit_status, 0);
    const auto want = ReadIndexedPng(picture.string());
    const auto got = ReadIndexedPng(made.string());
    ASSERT_TRUE(want) << want.Reason();
    ASSERT_TRUE(got) << got.Reason();
    const std::string difference = FirstDifference(*want, *got);
    EXPECT_EQ(difference, "") << "docs/" << name << ".png is not the runner's picture for docs/keys/" << name
                              << ".keys: " << difference << " (scripts/screenshots makes it anew)";
    ++compared;
  }
  EXPECT_GT(compared, 0) << "no key scripts in docs/keys";
}

}  // namespace
}  // namespace untersetzung::testing
