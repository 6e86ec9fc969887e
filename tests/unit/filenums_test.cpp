// The file-number pass: the distinct numbers of all OPEN statements and the
// header's file-pointer list.
#include <gtest/gtest.h>

#include "analysis/passes.h"
#include "core/messages.h"
#include "support/support.h"

namespace vorn {
namespace {

using test::TempDir;
using test::TestTranslator;

struct FileNumbers {
  TempDir dir;
  TestTranslator tt;
  Translator& t = tt.t;

  // The file-pointer list of `source`, or the messages of a fatal stop.
  std::string run(const std::string& source) {
    test::writeFile("prog.bas", source);
    t.inputName = "prog.bas";
    try {
      collectFileNumbers(t);
    } catch (const FatalExit& e) {
      return "status" + std::to_string(e.status) + ": " + tt.messages();
    }
    return t.filePointerList;
  }
};

TEST(FileNumbers, DistinctNumbersInOrderOfFirstOpen) {
  struct Case { const char* source; const char* list; } cases[] = {
      {"OPEN \"a\" FOR INPUT AS #2\nOPEN \"I\", #2, \"b\"\n", "*fp_2"},
      {"OPEN \"a\" FOR OUTPUT AS #1\nOPEN \"b\" FOR INPUT AS #2\nOPEN \"c\" FOR APPEND AS #1\n",
       "*fp_1, *fp_2"},
      {"x = 1: OPEN \"a\" FOR INPUT AS #3: IF x THEN OPEN \"b\" FOR INPUT AS #12\n",
       "*fp_3, *fp_12"},
      {"   OPEN \"a\" FOR INPUT AS #7.9\n", "*fp_7"},
      // A number after AS needs no '#'; PRINT # and CLOSE open nothing.
      {"OPEN \"a\" FOR INPUT AS 3\nPRINT #1, x\nCLOSE #1\n", "*fp_3"},
      {"PRINT #1, x\nCLOSE #1\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    FileNumbers f;
    EXPECT_EQ(f.run(c.source), c.list) << c.source;
  }
}

TEST(FileNumbers, PassThroughLinesCountOnlyWithoutC) {
  const char* source = "C x: OPEN \"a\" FOR INPUT AS #6\n  C y: OPEN \"b\" FOR INPUT AS #4\n";
  FileNumbers plain;
  EXPECT_EQ(plain.run(source), "*fp_6, *fp_4");
  FileNumbers withC;
  withC.t.opt.cLines = true;
  EXPECT_EQ(withC.run(source), "*fp_4");  // the test looks at the untrimmed line
}

// After the first pass the numbers come from the lines it kept, and they
// are those a read of the source finds: also with blanks before a
// pass-through line, and OPEN inside a literal or a remark.
TEST(FileNumbers, LinesKeptByTheFirstPassGiveTheSameNumbers) {
  const struct { const char* source; bool cLines; } cases[] = {
      {"x = 1: OPEN \"a\" FOR INPUT AS #3: IF x THEN OPEN \"b\" FOR INPUT AS #12\n", false},
      {"OPEN \"a\" FOR OUTPUT AS #4\nPRINT \"OPEN \": REM OPEN \"c\" FOR INPUT AS #9\n", false},
      {"10 OPEN \"I\", 2, F$\nSUB s\nOPEN \"b\" FOR INPUT AS 7\nEND SUB\n", false},
      {"C x: OPEN \"a\" FOR INPUT AS #6\n  C y: OPEN \"b\" FOR INPUT AS #4\n", true},
  };
  for (const auto& c : cases) {
    FileNumbers read;
    read.t.opt.cLines = c.cLines;
    std::string expected = read.run(c.source);
    FileNumbers kept;
    kept.t.opt.cLines = c.cLines;
    test::writeFile("prog.bas", c.source);
    kept.t.inputName = "prog.bas";
    prescanSubsAndShared(kept.t);
    collectFileNumbers(kept.t);
    EXPECT_EQ(kept.t.filePointerList, expected) << c.source;
    EXPECT_FALSE(expected.empty()) << c.source;
  }
}

TEST(FileNumbers, MoreThan23NumbersStopTheRun) {
  std::string source;
  for (int n = 1; n <= 24; ++n) source += "OPEN \"f\" FOR INPUT AS #" + std::to_string(n) + "\n";
  FileNumbers f;
  EXPECT_EQ(f.run(source),
            "status1: vorn: Max number of file numbers (23) reached !\n"
            "vorn: Enlarge the file number list in vorn and recompile it.\n");
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// The old short form and a number without its '#' read as the long form.
TEST(FileNumbers, ShortFormsOfOpen) {
  const struct { const char* in; const char* out; } cases[] = {
      {"OPEN \"O\", #1, \"f.txt\"", "OPEN \"f.txt\" FOR OUTPUT AS #1"},
      {"OPEN \"i\", 2, F$", "OPEN F$ FOR INPUT AS #2"},
      {"OPEN \"R\", #3, \"r.dat\", 64", "OPEN \"r.dat\" FOR RANDOM AS #3 LEN = 64"},
      {"OPEN \"b.bin\" FOR BINARY AS 4", "OPEN \"b.bin\" FOR BINARY AS #4"},
      {"OPEN \"AS 1\" FOR INPUT AS #5", "OPEN \"AS 1\" FOR INPUT AS #5"},
      {"OPEN \"X\", #1, \"f\"", "OPEN \"X\", #1, \"f\""},
  };
  for (const auto& c : cases) EXPECT_EQ(longFormOpen(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vorn
