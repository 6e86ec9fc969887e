// The translator's own files: the output replaces a link or file of its
// name instead of writing through it, a failed run leaves nothing behind,
// and a source line without an end is found without reading it whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "support/support.h"

namespace vorn {
namespace {

using test::TempDir;
using test::fileExists;
using test::listDir;
using test::readFile;
using test::runCommand;
using test::runVornCaptured;
using test::writeFile;

TEST(OwnFiles, OutputReplacesALinkOfItsName) {
  TempDir dir;
  writeFile("prog.bas", "PRINT 1\n");
  writeFile("victim.txt", "keep\n");
  ASSERT_EQ(symlink("victim.txt", "prog.c"), 0);
  ASSERT_EQ(runVornCaptured({"prog"}).status, 0);
  EXPECT_EQ(readFile("victim.txt"), "keep\n");
  EXPECT_NE(readFile("prog.c").find("printf"), std::string::npos);
  char target[64];
  EXPECT_EQ(readlink("prog.c", target, sizeof target), -1);  // a file now, no link
}

#ifdef VORN_TARN_DIR
TEST(OwnFiles, PreprocessorReplacesALinkOfItsFileName) {
  TempDir dir;
  writeFile("prog.bas", "print 1\n");
  writeFile("victim.txt", "keep\n");
  ASSERT_EQ(symlink("victim.txt", "prog.trn"), 0);
  ASSERT_EQ(runCommand(std::string(VORN_TARN_DIR) + "/tarn -q prog.bas").status, 0);
  EXPECT_EQ(readFile("victim.txt"), "keep\n");
  EXPECT_EQ(readFile("prog.trn"), "PRINT 1\n");
}

// The statement on line 2 cannot be translated: the run fails after the
// pre-processor, the work file and the body were made.
TEST(OwnFiles, AFailedRunLeavesNoFileBehind) {
  TempDir dir;
  writeFile("prog.bas", "print 1\nfrobnicate 2\n");
  test::RunResult r = runVornCaptured({"-b", "prog"});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  std::vector<std::string> left = listDir(".");
  EXPECT_EQ(left, std::vector<std::string>{"prog.bas"});
}

TEST(OwnFiles, PreprocessorFindsAnEndlessLineWithoutReadingIt) {
  TempDir dir;
  ASSERT_EQ(symlink("/dev/zero", "zero.bas"), 0);
  test::CommandResult r =
      runCommand("ulimit -v 1000000; timeout 20 " + std::string(VORN_TARN_DIR) + "/tarn -q zero.bas",
                 "", true);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("line 1 is longer than 1023"), std::string::npos) << r.output;
}
#endif

TEST(OwnFiles, VornFindsAnEndlessLineWithoutReadingIt) {
  TempDir dir;
  ASSERT_EQ(symlink("/dev/zero", "zero.bas"), 0);
  test::RunResult r = runVornCaptured({"zero"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("vorn: line 1 is longer than 1023 characters, aborting."),
            std::string::npos)
      << r.out;
  EXPECT_FALSE(fileExists("zero.c"));
}

}  // namespace
}  // namespace vorn
