// The runner's bounds: key scripts up to 16 MiB, and an end with one line
// wherever memory runs out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/headless_run.h"
#include "support/file_bytes.h"
#include "support/runner_shell.h"
#include "support/sanitized.h"
#include "support/scratch_dir.h"

namespace untersetzung {
namespace {

using testing::ReadLines;
using testing::RunInShell;
using testing::ScratchDir;
using testing::WriteFileBytes;

constexpr std::size_t kLimit = 16 * 1024 * 1024;

using testing::kSanitized;

// Valid tokens filling exactly `size` bytes; the program ends after the
// first two (Enter chooses, Esc on the exit item ends it), so that the run
// itself is short whatever the size.
std::string EndingScript(std::size_t size) {
  std::string script = "Enter Esc ";
  while (script.size() + 10 <= size) script += "Backspace ";
  script.append(size - script.size(), '\n');
  return script;
}

TEST(RunnerLimits, KeyScriptsBeyond16MiBAreRefusedInBoundedTimeAndMemory) {
  ScratchDir folder("runner-limit");
  WriteFileBytes(folder / "over.keys", EndingScript(kLimit + 1));
  const std::string limit = ": larger than the limit of 16 MiB (16777216 bytes)\n";
  struct Case {
    const char* command;
    std::string error;
  };
  const Case cases[] = {
      {"exec $RUNNER --keys-file /dev/zero --trace t", "cannot read key file '/dev/zero'" + limit},
      {"exec $RUNNER --keys-file - --trace t < /dev/zero", "cannot read the key script from standard input" + limit},
      {"exec $RUNNER --keys-file over.keys --trace t", "cannot read key file 'over.keys'" + limit},
  };
  // A runner that read on regardless would meet this limit, where one applies, long before the machine's.
  const std::string guard = kSanitized ? "" : "ulimit -v 1000000; ";
  for (const Case& c : cases) {
    const auto result = RunInShell(folder.string(), guard + c.command, std::chrono::seconds(20));
    EXPECT_TRUE(result.end.ExitedWith(2)) << c.command << ": " << result.end.Describe();
    EXPECT_EQ(result.err, "untersetzung-headless: " + c.error) << c.command;
    EXPECT_LT(result.end.max_rss_kb, 256 * 1024) << c.command;
    EXPECT_EQ(folder.Names(), std::set<std::string>{"over.keys"}) << c.command;
  }
}

TEST(RunnerLimits, AKeyScriptOfExactly16MiBIsTaken) {
  ScratchDir folder("runner-limit-exact");
  WriteFileBytes(folder / "full.keys", EndingScript(kLimit));
  const auto result = RunInShell(folder.string(), "exec $RUNNER --keys-file full.keys --trace t");
  EXPECT_TRUE(result.end.ExitedWith(0)) << result.end.Describe() << ": " << result.err;
  EXPECT_EQ(result.err, "");
  const auto trace = ReadLines(folder.path() / "t");
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "Exit 0");
}

// Under a memory limit rising in small steps from where the runner cannot
// even be loaded, every run either succeeds or ends with one line and exit
// status 2, leaving the old outputs as they were; none aborts or crashes.
TEST(RunnerLimits, RunningOutOfMemoryEndsWithOneLine) {
  if (kSanitized) GTEST_SKIP() << "no memory limit works under the address sanitizer";
  ScratchDir folder("runner-memory");
  WriteFileBytes(folder / "small.keys", "Enter Left Enter");
  WriteFileBytes(folder / "large.keys", EndingScript(kLimit));
  struct Sweep {
    const char* keys;
    long step_kb;
  };
  long limit_kb = 2048;
  for (const Sweep& sweep : {Sweep{"small.keys", 64}, Sweep{"large.keys", 4096}}) {
    int ran_out = 0;
    bool succeeded = false;
    for (; !succeeded && limit_kb < 512 * 1024; limit_kb += sweep.step_kb) {
      WriteFileBytes(folder / "t", "old trace");
      WriteFileBytes(folder / "p.png", "old picture");
      const std::string command = "ulimit -v " + std::to_string(limit_kb) + "; exec $RUNNER --keys-file " + sweep.keys +
                                  " --trace t --png p.png";
      const auto result = RunInShell(folder.string(), command);
      const std::string at = std::string(sweep.keys) + " under " + std::to_string(limit_kb) + " KB: ";
      // 127 is the system's loader failing before the runner starts; the runner never gives it.
      if (result.end.ExitedWith(127)) continue;
      succeeded = result.end.ExitedWith(0);
      if (succeeded) continue;
      ASSERT_TRUE(result.end.ExitedWith(2)) << at << result.end.Describe() << ": " << result.err;
      ++ran_out;
      EXPECT_EQ(result.err.rfind("untersetzung-headless: ", 0), 0u) << at << result.err;
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << at << result.err;
      EXPECT_EQ(testing::FileBytes(folder / "t"), "old trace") << at;
      EXPECT_EQ(testing::FileBytes(folder / "p.png"), "old picture") << at;
      EXPECT_EQ(folder.Names(), (std::set<std::string>{"large.keys", "p.png", "small.keys", "t"})) << at;
    }
    EXPECT_TRUE(succeeded) << sweep.keys << ": no limit let the run succeed";
    EXPECT_GT(ran_out, 0) << sweep.keys << ": no limit was tight enough to matter";
  }
}

// The line when memory runs out is in the language of the runner's other
// messages: --lang de says it in German.
TEST(RunnerLimits, OutOfMemoryIsSaidInTheMessagesLanguage) {
  if (kSanitized) GTEST_SKIP() << "no memory limit works under the address sanitizer";
  ScratchDir folder("runner-memory-de");
  WriteFileBytes(folder / "large.keys", EndingScript(kLimit));
  bool said = false;
  for (long limit_kb = 8192; !said && limit_kb < 512 * 1024; limit_kb += 4096) {
    const auto result = RunInShell(folder.string(), "ulimit -v " + std::to_string(limit_kb) +
                                                        "; exec $RUNNER --lang de --keys-file large.keys --trace t");
    if (result.end.ExitedWith(0)) break;
    EXPECT_EQ(result.err.find("out of memory"), std::string::npos) << result.err;
    said = result.err == "untersetzung-headless: Speicher ersch\xC3\xB6pft\n";
  }
  EXPECT_TRUE(said) << "no limit ran the runner out of memory";
}

}  // namespace
}  // namespace untersetzung
