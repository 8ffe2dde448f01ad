/*
 * Checks, on real files in a scratch folder, when two paths count as one file that a run would
 * replace. Each path goes through IdentityOf, and SameReplaceableFile compares the two results.
 */
#include "frontends/headless/same_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/scratch_dir.h"

namespace untersetzung {
namespace {

using testing::ScratchDir;
using testing::WriteFileBytes;

TEST(SameReplaceableFile, SeesOneFileBehindTwoNames) {
  ScratchDir folder("same-file");
  WriteFileBytes(folder / "file", "x");
  WriteFileBytes(folder / "other", "y");
  std::filesystem::create_hard_link(folder / "file", folder.path() / "hard");
  std::filesystem::create_symlink("file", folder.path() / "soft");
  // The folder must exist for sub/../new to resolve, as the system follows each part of a path.
  std::filesystem::create_directory(folder.path() / "sub");
  struct Case {
    std::string a, b;
    bool same;
  };
  // Nothing creates new, so its cases are decided without a file to look at: sub/../new leads back
  // to the same place, sub/new does not.
  const Case cases[] = {
      {folder / "file", folder / "file", true},
      {folder / "file", folder / "hard", true},
      {folder / "file", folder / "soft", true},
      {folder / "new", folder / "new", true},
      {folder / "new", folder / "sub/../new", true},
      {folder / "file", folder / "other", false},
      {folder / "new", folder / "sub/new", false},
      {"/dev/null", "/dev/null", false},  // written to, never replaced
      {folder / "missing/new", folder / "missing/new", false},  // cannot be made at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameReplaceableFile(IdentityOf(c.a), IdentityOf(c.b)), c.same) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace untersetzung
