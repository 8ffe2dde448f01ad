#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontends/headless/png_file.h"
#include "support/headless_run.h"
#include "support/scratch_dir.h"

namespace untersetzung {
namespace {

using testing::ReadLines;
using testing::RunHeadless;
using testing::ScratchDir;

TEST(HeadlessRunner, StartUpFailuresPrintTheirLinesAndExit1) {
  struct Case {
    const char* fail;
    const char* out;
  };
  const Case cases[] = {
      {"graphics", "GraphError  VGA Mode required!\nBGI Error: Graphics not initialized (use InitGraph)\n"},
      {"driver", "Error loading GraphDriver\n"},
      {"font", "Error loading FontDriver\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir(std::string("fail-") + c.fail);
    auto result = RunHeadless({"--fail", c.fail, "--trace", (dir / "t").string(), "--png", (dir / "p.png").string()});
    EXPECT_EQ(result.exit_status, 1) << c.fail;
    EXPECT_EQ(result.out, c.out) << c.fail;
    auto trace = ReadLines(dir / "t");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "ClrScr");
    EXPECT_EQ(trace.back(), "Exit 1");
    // The refused palette load is not traced; only its console line is.
    for (const auto& line : trace) EXPECT_EQ(line.rfind("SetRGBPalette", 0), std::string::npos) << line;

    std::string error;
    auto png = ReadIndexedPng((dir / "p.png").string(), error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width, 640);
    EXPECT_EQ(png->height, 480);
    ASSERT_EQ(png->palette.size(), 16u);
    EXPECT_EQ(png->palette[1], (Rgb8{0, 0, 170}));  // the default palette: no register was loaded
    for (auto p : png->pixels) ASSERT_EQ(p, 0);
  }
}

TEST(HeadlessRunner, FailedGraphicsTraceShowsBothConsoleLines) {
  ScratchDir dir("fail-graphics-trace");
  RunHeadless({"--fail", "graphics", "--trace", (dir / "t").string()});
  EXPECT_EQ(ReadLines(dir / "t"), (std::vector<std::string>{
                                      "ClrScr",
                                      "Console \"GraphError  VGA Mode required!\"",
                                      "Console \"BGI Error: Graphics not initialized (use InitGraph)\"",
                                      "Exit 1",
                                  }));
}

TEST(HeadlessRunner, NormalStartLoadsThePaletteRegistersFirst) {
  ScratchDir dir("start");
  auto result = RunHeadless({"--trace", (dir / "t").string(), "--png", (dir / "p.png").string()});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "");
  auto trace = ReadLines(dir / "t");
  ASSERT_GE(trace.size(), 5u);
  EXPECT_EQ(trace[0], "ClrScr");
  EXPECT_EQ(trace[1], "SetRGBPalette 1 40 40 40");
  EXPECT_EQ(trace[2], "SetRGBPalette 7 20 20 20");
  EXPECT_EQ(trace[3], "SetRGBPalette 9 5 5 5");
  EXPECT_EQ(trace.back(), "Waiting");

  std::string error;
  auto png = ReadIndexedPng((dir / "p.png").string(), error);
  ASSERT_TRUE(png) << error;
  ASSERT_EQ(png->palette.size(), 16u);
  EXPECT_EQ(png->palette[1], (Rgb8{162, 162, 162}));
  EXPECT_EQ(png->palette[7], (Rgb8{81, 81, 81}));
  EXPECT_EQ(png->palette[9], (Rgb8{85, 85, 255}));
  EXPECT_EQ(png->palette[15], (Rgb8{255, 255, 255}));
}

TEST(HeadlessRunner, BadArgumentsAreRefusedWithStatus2) {
  ScratchDir dir("bad-args");
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--keys"},
      {"--keys", "Enter", "--keys-file", "x"},
      {"--keys", "Enter", "--keys", "Esc"},
      {"--fail", "screen"},
      {"--keys-file", (dir / "missing").string()},
      {"--keys-file", dir.string()},
      {"--trace", (dir / "no" / "such" / "dir" / "t").string()},
      {"--png", (dir / "no" / "such" / "dir" / "p.png").string()},
      {"--keys", "Enter Bogus"},
      {"positional"},
  };
  for (const auto& args : cases) {
    auto result = RunHeadless(args, true);
    EXPECT_EQ(result.exit_status, 2) << args[0];
    EXPECT_NE(result.out.find("untersetzung-headless:"), std::string::npos) << result.out;
  }
  auto result = RunHeadless({"--keys", "Enter Bogus", "--trace", (dir / "t").string()}, true);
  EXPECT_NE(result.out.find("Bogus"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "t") && !ReadLines(dir / "t").empty()) << "nothing may run";
}

TEST(HeadlessRunner, KeyFileAndStandardInputGiveTheSameRun) {
  ScratchDir dir("key-file");
  {
    std::ofstream(dir / "keys") << "Down Down\nEnter\n";
  }
  RunHeadless({"--keys-file", (dir / "keys").string(), "--trace", (dir / "a").string()});
  RunHeadless({"--keys", "Down Down Enter", "--trace", (dir / "b").string()});
  std::string command = testing::ShellQuoted(UNT_HEADLESS_BINARY) + " --keys-file - --trace " +
                        testing::ShellQuoted((dir / "c").string()) + " < " + testing::ShellQuoted((dir / "keys").string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadLines(dir / "a"), ReadLines(dir / "b"));
  EXPECT_EQ(ReadLines(dir / "a"), ReadLines(dir / "c"));
}

}  // namespace
}  // namespace untersetzung
