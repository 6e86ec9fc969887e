// Whole runs of the command line: options, file names, statuses, and the
// translator's own file handling.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "driver/cmdline.h"
#include "driver/entry.h"
#include "core/files.h"
#include "support/support.h"

namespace vorn {
namespace {

using test::fileExists;
using test::readFile;
using test::runVornCaptured;
using test::TempDir;
using test::writeFile;

const char kSource[] = "REM a\n10 REM b\nEND\n";
// What kSource gives under -p, that is, without the header. The two constants belong together: a
// change to one needs the matching change in the other.
const char kBody[] = "int main(int n__arg, char *argv[])\n{\n /* a */\nLab_10:   /* b */\n exit(0);\n} /* End of MAIN */\n";

// Takes its argument by value, so the caller's list keeps its order. Directory listings come in no
// fixed order and are compared through this.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(CommandLine, VersionGoesToStandardErrorAndStopsAtOnce) {
  TempDir dir;
  writeFile("prog.bas", kSource);
  test::RunResult r = runVornCaptured({"prog", "-v"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, std::string("Version: ") + kVersion + "\n");
  EXPECT_EQ(r.out, "");
  // A valid input file was named before -v, so a missing prog.c shows that the option stops the
  // run before any translation.
  EXPECT_FALSE(fileExists("prog.c"));
}

// -h lists every option on standard output, one line each, and stops
// before anything else; --version is -v.
TEST(CommandLine, HelpAndVersionStopAtOnce) {
  TempDir dir;
  writeFile("prog.bas", kSource);
  // In the second list an unknown option follows --help. Nothing may be said about it, because the
  // run has stopped by then.
  for (auto args : {std::vector<std::string>{"-h"}, std::vector<std::string>{"prog", "--help", "-x"}}) {
    test::RunResult r = runVornCaptured(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the output begins with the usage line.
    EXPECT_EQ(r.out.rfind("Usage: vorn [-option [...]] input_file[.bas] [output_file]\n", 0), 0u);
    for (const char* option : {"-h, --help", "-v, -V, --version", "-i, -int", "-l, -long", "-d, -double",
                               "-D ", "-s ", "-p, -post", "-b, -tarn", "-C64, -c64", "-r ", "-c, -C",
                               "-m, -M", "-t, -T", "-n, -N", "-u ", "-a, -ansi"})
      EXPECT_NE(r.out.find(std::string("\n  ") + option), std::string::npos) << option;
  }
  test::RunResult r = runVornCaptured({"--version", "prog"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, std::string("Version: ") + kVersion + "\n");
  EXPECT_FALSE(fileExists("prog.c"));
}

TEST(CommandLine, WrongFileCountsPrintTheUsage) {
  TempDir dir;
  // No words, three files, and an option without a file. Here the usage line is the whole output,
  // unlike -h, which adds the list of options.
  for (auto args : {std::vector<std::string>{}, std::vector<std::string>{"a", "b", "c"},
                    std::vector<std::string>{"-p"}}) {
    test::RunResult r = runVornCaptured(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Usage: vorn [-option [...]] input_file[.bas] [output_file]\n");
  }
}

TEST(CommandLine, SettlesTheFileNames) {
  struct Case {
    std::vector<std::string> args;
    const char* input;
    // The ending .bas is recognised in small letters only and needs a name before it: prog.BAS
    // becomes prog.BAS.bas, and .bas becomes .bas.bas. The default output replaces that ending by
    // .c, while a given output name is used as it is.
    const char* output;
  } cases[] = {
      {{"-p", "prog"}, "prog.bas", "prog.c"},
      {{"-p", "prog.bas"}, "prog.bas", "prog.c"},
      {{"-p", "prog.BAS"}, "prog.BAS.bas", "prog.BAS.c"},
      {{"-p", ".bas"}, ".bas.bas", ".bas.c"},
      {{"-p", "prog", "out.txt"}, "prog.bas", "out.txt"},
      {{"-p", "my prog.bas"}, "my prog.bas", "my prog.c"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(c.input, kSource);
    test::RunResult r = runVornCaptured(c.args);
    EXPECT_EQ(r.status, 0) << c.input << r.out << r.err;
    std::string announce = std::string("vorn: translating  ") + c.input + "  -->  " + c.output + "\n";
    EXPECT_EQ(r.out.substr(0, announce.size()), announce);
    // The time depends on the machine, so 0 or 1 seconds is accepted; the rest of the line must
    // match exactly.
    EXPECT_TRUE(std::regex_match(r.out.substr(announce.size()),
                                 std::regex("Translation done in [01] sec\\.\n")))
        << r.out;
    EXPECT_EQ(readFile(c.output), kBody) << c.output;
    EXPECT_EQ(sorted(test::listDir(".")), sorted({c.input, c.output})) << "no work file left";
  }
}

TEST(CommandLine, UnknownOptionsAreReportedAndIgnored) {
  TempDir dir;
  writeFile("prog.bas", kSource);
  test::RunResult r = runVornCaptured({"-x", "-p", "prog"});
  EXPECT_EQ(r.status, 0);
  // The message is 39 characters long with its line end and must come before the line that
  // announces the translation.
  EXPECT_EQ(r.out.substr(0, 39), "vorn: Unrecognized option, ignored: -x\n");
}

TEST(CommandLine, WordsAfterTheTwelfthAreIgnored) {
  TempDir dir;
  writeFile("prog.bas", kSource);
  // Ten times -a, then -p and prog, make twelve words. If extra1 and extra2 were counted as well,
  // there would be three file names and the run would end with the usage line and status 1.
  std::vector<std::string> args(10, "-a");
  args.insert(args.end(), {"-p", "prog", "extra1", "extra2"});
  EXPECT_EQ(runVornCaptured(args).status, 0);
  EXPECT_TRUE(fileExists("prog.c"));
}

TEST(CommandLine, FileErrorsExitWithStatusOne) {
  TempDir dir;
  test::RunResult missing = runVornCaptured({"-p", "nothere"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Can't open file nothere.bas\n");

  // On Linux a directory can be opened for reading like a file, so a successful open alone would
  // not reject this input.
  ASSERT_EQ(mkdir("adir.bas", 0755), 0);
  EXPECT_EQ(runVornCaptured({"-p", "adir"}).err, "Can't open file adir.bas\n");

  writeFile("prog.bas", kSource);
  test::RunResult unwritable = runVornCaptured({"-p", "prog", "no/such/dir.c"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "Can't open file no/such/dir.c\n");

  // Writing the output over its own source would destroy the program, so the run must fail with
  // the source still intact.
  test::RunResult same = runVornCaptured({"prog.bas", "prog.bas"});
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(readFile("prog.bas"), kSource);

  // A device or a pipe named as the output is left as it is: replacing it
  // by a regular file would break it for every other program.
  ASSERT_EQ(mkfifo("pipe.c", 0644), 0);
  test::RunResult special = runVornCaptured({"prog", "pipe.c"});
  EXPECT_EQ(special.status, 1);
  EXPECT_EQ(special.out, "vorn: the output file pipe.c is no regular file, refused.\n");
  struct stat st;
  ASSERT_EQ(lstat("pipe.c", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(CommandLine, NamesWithShellCharactersRunNoCommand) {
  TempDir dir;
  // If a name ever reached a shell, the command inside it would create a file. The first name
  // would leave X.bas, because the suffix is added at its end; the other two would leave Y and Z.
  for (const char* name : {"a;touch X", "$(touch Y)", "`touch Z`"}) {
    writeFile(std::string(name) + ".bas", kSource);
    EXPECT_EQ(runVornCaptured({"-p", name}).status, 0) << name;
    EXPECT_EQ(readFile(std::string(name) + ".c"), kBody);
    // The status is ignored, as the pre-processor need not be installed. Only the files that must
    // not appear are checked.
    runVornCaptured({"-b", name});  // the pre-processor gets the name as one argument
  }
  EXPECT_FALSE(fileExists("X") || fileExists("X.bas") || fileExists("Y") || fileExists("Z"));
}

TEST(SourceLines, DosLineEndsTranslateLikeUnixOnes) {
  TempDir dir;
  // This file also lacks the last line end, which the DOS one has. The line holding only 10
  // matters most: a carriage return left there would look like a statement after the number.
  writeFile("unix.bas", "REM a\nX = 1: REM b\n10\nEND");
  writeFile("dos.bas", "REM a\r\nX = 1: REM b\r\n10\r\nEND\r\n");
  runVornCaptured({"-p", "unix"});
  runVornCaptured({"-p", "dos"});
  EXPECT_EQ(readFile("dos.c"), readFile("unix.c"));
}

TEST(SourceLines, OverlongLinesAndNulBytesStop) {
  TempDir dir;
  // Four characters of REM and blank plus 1020 make 1024, one over the limit. The file further
  // down has 1019, which makes exactly 1023 and must pass.
  writeFile("long.bas", "REM ok\nREM " + std::string(1020, 'x') + "\n");
  test::RunResult r = runVornCaptured({"-p", "long"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("vorn: line 2 is longer than 1023 characters"), std::string::npos) << r.out;
  writeFile("ok.bas", "REM " + std::string(1019, 'x') + "\n");
  EXPECT_EQ(runVornCaptured({"-p", "ok"}).status, 0);
  // The length of 8 has to be given, because a string built from the bare literal would end at the
  // NUL.
  writeFile("nul.bas", std::string("REM a\0b\n", 8));
  r = runVornCaptured({"-p", "nul"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("vorn: line 1 holds a NUL byte"), std::string::npos);
}

TEST(WorkFiles, StaleOnesGoLiveOnesStay) {
  TempDir dir;
  for (const char* n : {"tmp-01-02.vrt", "tmp-03-04-7.vrt", "tmp-05-06.vrt"}) writeFile(n, "x");
  // The numbers have one digit instead of two, so the name does not fit the pattern and the file
  // must stay.
  writeFile("tmp-1-2.vrt", "not a work file");
  writeFile("keep.txt", "target");
  ASSERT_EQ(symlink("keep.txt", "tmp-09-09.vrt"), 0);
  // A lock taken with flock belongs to this open descriptor, so another open of the same file
  // meets it even within one process. That lets the test play the part of a second, running
  // translator.
  int live = open("tmp-05-06.vrt", O_RDONLY);
  ASSERT_EQ(flock(live, LOCK_EX), 0);
  removeStaleWorkFiles();
  // Closing gives up the lock, so it must come after the clean-up, or the live file would look
  // stale.
  close(live);
  EXPECT_EQ(sorted(test::listDir(".")), sorted({"keep.txt", "tmp-05-06.vrt", "tmp-1-2.vrt"}));
  EXPECT_EQ(readFile("keep.txt"), "target");
}

TEST(WorkFiles, AreNeverWrittenThroughALinkOrShared) {
  TempDir dir;
  writeFile("keep.txt", "target");
  // The first name to be tried is taken by a link. Opening it for writing would empty keep.txt, so
  // the first translator has to move on to the name ending in -1.
  ASSERT_EQ(symlink("keep.txt", "tmp-00-00.vrt"), 0);
  test::TestTranslator a, b;
  a.t.workFileStem = b.t.workFileStem = "tmp-00-00";
  std::fclose(createWorkFile(a.t));
  // The first stream is closed, but its file still exists, so the second translator with the same
  // stem must get the next number.
  std::fclose(createWorkFile(b.t));
  EXPECT_EQ(a.t.workFileName, "tmp-00-00-1.vrt");
  EXPECT_EQ(b.t.workFileName, "tmp-00-00-2.vrt");
  EXPECT_EQ(readFile("keep.txt"), "target");
}

TEST(WorkFiles, ConcurrentRunsEachGiveTheOutputOfALoneRun) {
  TempDir dir;
  const int kRuns = 8;
  std::vector<std::string> expected;
  for (int k = 0; k < kRuns; ++k) {
    std::string source;
    // Each source has its own line numbers and text: for k = 3 the first line is 13 REM r3. Lines
    // from another run's work file would therefore show in the output, and 3000 of them give the
    // runs time to overlap.
    for (int i = 1; i <= 3000; ++i) source += std::to_string(i * 10 + k) + " REM r" + std::to_string(k) + "\n";
    writeFile("p" + std::to_string(k) + ".bas", source);
    ASSERT_EQ(runVornCaptured({"-p", "p" + std::to_string(k), "lone" + std::to_string(k) + ".c"}).status, 0);
    expected.push_back(readFile("lone" + std::to_string(k) + ".c"));
  }
  std::vector<pid_t> children;
  for (int k = 0; k < kRuns; ++k) {
    pid_t pid = fork();
    if (pid == 0) {
      std::FILE* null = std::fopen("/dev/null", "w");
      // The child leaves with _exit, so it neither removes the shared directory through the
      // destructor of `dir` nor flushes output buffers copied from the parent.
      _exit(runVorn({"-p", "p" + std::to_string(k)}, null, null));
    }
    children.push_back(pid);
  }
  // All children are waited for before any output is read. A child killed by a signal has no exit
  // status, so WIFEXITED is tested first.
  for (pid_t pid : children) {
    int status;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int k = 0; k < kRuns; ++k) EXPECT_EQ(readFile("p" + std::to_string(k) + ".c"), expected[k]) << k;
  for (const std::string& n : test::listDir(".")) EXPECT_EQ(n.find(".vrt"), std::string::npos) << n;
}

// A stand-in pre-processor on PATH that records its arguments.
class FakeTarn : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    // getenv gives null when PATH is not set, and a string must not be built from that.
    oldPath_ = path ? path : "";
    mkdir("bin", 0755);
    // The script writes each argument followed by a bar, then takes the last one as the file and
    // copies it, so prog.bas gives prog.trn with the same text.
    writeFile("bin/tarn",
              "#!/bin/sh\nprintf '%s|' \"$@\" > tarn.args\n"
              "for a; do f=$a; done\ncp \"$f\" \"${f%.bas}.trn\"\n");
    chmod("bin/tarn", 0755);
    // The new directory goes in front, so this script is found before an installed program of the
    // same name. The old path stays behind it because the script itself calls cp.
    setenv("PATH", (dir_.path() + "/bin:" + oldPath_).c_str(), 1);
  }
  // PATH belongs to the whole process, so it is put back even after a failed test; otherwise later
  // tests would search a removed directory.
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
  TempDir dir_;
  std::string oldPath_;
};

TEST_F(FakeTarn, RunsThePreprocessorAndRemovesItsFile) {
  writeFile("prog.bas", kSource);
  test::RunResult r = runVornCaptured({"-b", "-c", "-r", "-p", "prog"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // The script sees -c as -C and gets an added -q, but not -p, which is the translator's own. The
  // file name comes last.
  EXPECT_EQ(readFile("tarn.args"), "-C|-r|-q|prog.bas|");
  EXPECT_EQ(r.out.substr(0, 41), "vorn: translating  prog.bas  -->  prog.c\n");
  EXPECT_EQ(readFile("prog.c"), kBody);
  EXPECT_FALSE(fileExists("prog.trn"));
  // There is no -b here, and the arguments are still recorded anew: -C64 alone is enough to start
  // the pre-processor.
  runVornCaptured({"-C64", "-p", "prog"});
  EXPECT_EQ(readFile("tarn.args"), "-C64|-q|prog.bas|");
}

TEST_F(FakeTarn, AFailingPreprocessorFailsTheRun) {
  writeFile("prog.bas", kSource);
  writeFile("bin/tarn", "#!/bin/sh\nexit 3\n");
  test::RunResult r = runVornCaptured({"-b", "prog"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("vorn: the pre-processor tarn failed with status 3"), std::string::npos);
  // Now no tarn can be found at all, which is a different failure from a bad exit status but must
  // end the run with the same status 1.
  setenv("PATH", "/nonexistent", 1);
  EXPECT_EQ(runVornCaptured({"-b", "prog"}).status, 1);
}

}  // namespace
}  // namespace vorn
