#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/scratch_dir.h"

namespace untersetzung {
namespace {

using testing::FileBytes;
using testing::RunHeadless;
using testing::ScratchDir;

// From the settings after the table run to the setups screen: the middle
// column's last item.
constexpr const char* kToSetups = " Right Enter";
// On the setups screen, memory 3, and there its first offer.
constexpr const char* kMemory3 = " Down Down Enter Enter";

// A setup unlike the start in the table cell, the belt pulley and the
// two-speed box, kept in memory 3; Esc then leaves the setups screen, and the
// main screen shows the table built from it.
constexpr const char* kSetAndKeep = "Down Down Down Enter Up Up Enter 1 7 Enter Left Enter Right Right Down Down Enter";

TEST(SetupsRunner, LoadingAMemoryShowsThePictureOfItsKeep) {
  for (const char* language : {"de", "en"}) {
    SCOPED_TRACE(language);
    ScratchDir dir("setups-picture");
    const std::string setups = (dir / "setups.json").string();
    const std::string kept_png = (dir / "kept.png").string(), loaded_png = (dir / "loaded.png").string();
    const std::vector<std::string> common = {"--extended", "--lang", language, "--setups", setups};

    std::vector<std::string> keep = common;
    keep.insert(keep.end(), {"--keys", std::string(kSetAndKeep) + kMemory3 + " Esc", "--png", kept_png});
    ASSERT_EQ(RunHeadless(keep).exit_status, 0);
    std::vector<std::string> load = common;
    load.insert(load.end(), {"--keys", std::string("Enter") + kToSetups + kMemory3, "--png", loaded_png});
    ASSERT_EQ(RunHeadless(load).exit_status, 0);

    EXPECT_EQ(FileBytes(loaded_png), FileBytes(kept_png));
    // The loaded setup is not the start: without the load the picture differs.
    const std::string start_png = (dir / "start.png").string();
    std::vector<std::string> start = common;
    start.insert(start.end(), {"--keys", std::string("Enter") + kToSetups + " Esc", "--png", start_png});
    ASSERT_EQ(RunHeadless(start).exit_status, 0);
    EXPECT_NE(FileBytes(start_png), FileBytes(kept_png));
  }
}

// Two runs keeping memories 1 and 2 at the same moment: both are in the
// file afterwards, every time.
TEST(SetupsRunner, TwoRunsKeepingAtOnceLoseNeither) {
  ScratchDir dir("setups-two-runs");
  const std::string setups = (dir / "setups.json").string();
  const auto run = [&](const char* memory_keys) {
    return testing::ShellQuoted(UNT_HEADLESS_BINARY) + " --extended --setups " + testing::ShellQuoted(setups) +
           " --keys " + testing::ShellQuoted(std::string("Enter") + kToSetups + memory_keys + " Enter Enter");
  };
  const std::string both = run("") + " & " + run(" Down") + " & wait";
  for (int round = 0; round < 100; ++round) {
    std::filesystem::remove(setups);
    ASSERT_EQ(std::system(both.c_str()), 0);
    const std::string text = FileBytes(setups);
    ASSERT_NE(text.find("\"Memory\": 1"), std::string::npos) << "round " << round << ":\n" << text;
    ASSERT_NE(text.find("\"Memory\": 2"), std::string::npos) << "round " << round << ":\n" << text;
  }
}

// A file it cannot read: one line on standard error, the exit status of the
// run as without it, the status line on the screen and the file as it was.
TEST(SetupsRunner, ABadFileIsSaidOnceAndLeftAlone) {
  struct Case {
    const char* name;
    const char* bytes;
  };
  const Case cases[] = {{"not JSON", "Ritzel 18"},
                        {"truncated", "{\"Version\": 1, \"Memories\": [{\"Memory\": 3, \"FirstPi"},
                        {"pinion 300", "{\"Version\": 1, \"Memories\": [{\"Memory\": 3, \"FirstPinion\": 300}]}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir("setups-bad-table");
    const std::string setups = (dir / "setups.json").string();
    testing::WriteFileBytes(setups, c.bytes);
    const auto run =
        RunHeadless({"--extended", "--setups", setups, "--keys", std::string("Enter") + kToSetups + kMemory3}, true);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    EXPECT_EQ(run.out.rfind("untersetzung: setups file '" + setups + "' not read: ", 0), 0u) << run.out;
    EXPECT_EQ(FileBytes(setups), c.bytes);
  }
}

// The newer version's line whole, and the status line on the screen.
TEST(SetupsRunner, ANewerFileIsSaidOnTheStatusLine) {
  ScratchDir dir("setups-bad");
  const std::string setups = (dir / "setups.json").string(), trace = (dir / "trace").string();
  testing::WriteFileBytes(setups, "{\"Version\": 99}");
  const auto run = RunHeadless(
      {"--extended", "--setups", setups, "--trace", trace, "--keys", std::string("Enter") + kToSetups + kMemory3},
      true);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, "untersetzung: setups file '" + setups +
                         "' not read: its version 99 is not 1; it is left as it is, the memories show empty and "
                         "keeping is off for this run\n");
  EXPECT_EQ(FileBytes(setups), "{\"Version\": 99}");
  EXPECT_NE(FileBytes(trace).find("OutTextXY 16 450 15 0 0 \"Speicherdatei von neuerem Stand: Behalten ist aus\""),
            std::string::npos);
}

// In the language of the runner's other messages.
TEST(SetupsRunner, ABadFileIsSaidInTheMessagesLanguage) {
  ScratchDir dir("setups-bad-de");
  const std::string setups = (dir / "setups.json").string();
  testing::WriteFileBytes(setups, "{\"Version\": 1, \"Memories\": [{\"Memory\": 3, \"FirstPinion\": 300}]}");
  const auto run = RunHeadless({"--lang", "de", "--extended", "--setups", setups, "--keys", ""}, true);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, "untersetzung: Setup-Datei '" + setups +
                         "' nicht gelesen: Speicher 3: FirstPinion 300 liegt nicht im Bereich 1 bis 243; sie bleibt, "
                         "wie sie ist, die Speicher zeigen sich leer und Speichern ist f\xC3\xBCr diesen Lauf aus\n");
}

TEST(SetupsRunner, SetupsNeedTheExtendedMode) {
  const auto run = RunHeadless({"--setups", "setups.json"}, true);
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_NE(run.out.find("--setups needs --extended"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace untersetzung
