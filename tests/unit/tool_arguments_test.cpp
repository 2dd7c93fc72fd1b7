/*
 * Checks two small helpers that the tools share. ReadToolArguments pulls "--root" and its value
 * out of a command line and passes every other argument through in its order. FolderVisit enters a
 * folder for the life of the object and returns to the earlier working folder when it ends, or
 * stays put and gives a reason when it cannot enter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings/tool_arguments.h"
#include "base/folder_visit.h"
#include "temp_folder.h"

namespace quenlit {
namespace {

// The vector is taken by value, so "tool" can be put in front as argv[0] and the cases need list
// only the real arguments.
ToolArguments ArgumentsOf(std::vector<const char*> argv) {
  argv.insert(argv.begin(), "tool");
  return ReadToolArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(ToolArguments, RootIsTakenOutAndTheRestKeepsItsOrder) {
  struct Case {
    std::vector<const char*> argv;
    std::string root;
    std::vector<std::string> others;
    bool malformed;
  };
  // Root defaults to "." and the last "--root" wins. A "--root" with no value after it sets
  // malformed and leaves root at ".", while the "--seed" before it is still kept among the others.
  const Case cases[] = {
      {{}, ".", {}, false},
      {{"--seed", "7", "--root", "game", "--runs"}, "game", {"--seed", "7", "--runs"}, false},
      {{"--root", "a", "--root", "b"}, "b", {}, false},
      {{"--seed", "--root"}, ".", {"--seed"}, true},
  };
  for (const Case& c : cases) {
    const ToolArguments read = ArgumentsOf(c.argv);
    EXPECT_EQ(read.root, c.root);
    EXPECT_EQ(read.others, c.others);
    EXPECT_EQ(read.malformed, c.malformed);
  }
}

TEST(FolderVisit, EntersAndReturnsAndLeavesTheWorkingFolderWhenItCannotEnter) {
  const test::TempFolder folder;
  const std::filesystem::path before = std::filesystem::current_path();
  {
    const FolderVisit inside(folder.Path());
    ASSERT_TRUE(inside.Entered());
    // equivalent() rather than ==, so two spellings of the same folder still match.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder.Path()));
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
  {
    // A folder that does not exist is not entered, leaves the working folder where it was and
    // gives a non-empty reason.
    const FolderVisit nowhere(folder.Path() / "missing");
    EXPECT_FALSE(nowhere.Entered());
    EXPECT_FALSE(nowhere.Reason().empty());
    EXPECT_EQ(std::filesystem::current_path(), before);
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace
}  // namespace quenlit
