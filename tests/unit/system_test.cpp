// RANDOMIZE, PAUSE and SHELL with its DOS word mapping.
#include <gtest/gtest.h>

#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

// Without an argument the seed is the fixed 32767, so such a program repeats its random numbers
// from run to run. An argument is cast to long, whatever its own type.
TEST(Randomize, SeedFromTheArgumentOr32767) {
  test::TestTranslator tt;
  struct Case {
    const char* stmt;
    const char* line;
  } cases[] = {
      {"RANDOMIZE", " RANDOMIZE(32767);\n"},
      {"RANDOMIZE 7", " RANDOMIZE((long)7);\n"},
      {"RANDOMIZE TIMER()", " RANDOMIZE((long)TIMER());\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tt.statement(translateRandomize, c.stmt), c.line) << c.stmt;
    EXPECT_TRUE(tt.t.handled);
  }
}

// The wait is split into whole seconds and microseconds: 1.5 gives tv_sec = 1 and tv_usec =
// 1000000 * 0.5 = 500000. The seconds must be set first because the second line subtracts them.
// The floor call is why the math header is asked for.
TEST(Pause, WaitsWithSelect) {
  test::TestTranslator tt;
  tt.t.sourceComment = "   /* wait */";
  EXPECT_EQ(tt.statement(translatePause, "PAUSE 1.5"),
            " t__.tv_sec = floor(1.5);\n"
            " t__.tv_usec= 1000000*(1.5-t__.tv_sec);\n"
            " select(0, (void *)0, (void *)0, (void *)0, &t__);   /* wait */\n");
  EXPECT_TRUE(tt.t.handled);
  EXPECT_TRUE(tt.t.hdr.math);
  EXPECT_TRUE(tt.t.hdr.timeval);
}

// Blanks after the keyword are no argument. The statement is left unhandled, and no header is
// requested for it.
TEST(Pause, WithoutArgumentItIsNotTranslated) {
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translatePause, "PAUSE  "), "");
  EXPECT_FALSE(tt.t.handled);
  EXPECT_FALSE(tt.t.hdr.timeval);
}

// The lines of a SHELL whose command needs no staging.
std::string shellLines(const std::string& command) {
  // The program's own buffered output has to be flushed first, or it would appear after that of
  // the command.
  return " fflush(stdout);\n system(" + command + ");\n";
}

// Mapping replaces whole lower-case words anywhere in a literal: del becomes rm -f even after
// echo, while DIR, copyfile and xdir stay. The text of C$ is unknown at translation time, so it
// passes unchanged. A backslash is doubled for the C literal.
TEST(Shell, DosWordsInsideLiteralsAreMapped) {
  test::TestTranslator tt;
  struct Case {
    const char* stmt;
    const char* command;
  } cases[] = {
      {"SHELL \"dir *.bas\"", "\"ls -l *.bas\""},
      {"SHELL \"copy a.txt b.txt\"", "\"cp a.txt b.txt\""},
      {"SHELL \"rename old new\"", "\"mv old new\""},
      {"SHELL \"cls\"", "\"clear\""},
      {"SHELL C$", "C$"},
      {"SHELL \"DIR\"", "\"DIR\""},
      {"SHELL \"copyfile x\"", "\"copyfile x\""},
      {"SHELL \"echo del\"", "\"echo rm -f\""},
      {"SHELL \"del a; del b\"", "\"rm -f a; rm -f b\""},
      {"SHELL \"xdir\"", "\"xdir\""},
      {"SHELL \"type C:\\TMP\"", "\"type C:\\\\TMP\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tt.statement(translateShell, c.stmt), shellLines(c.command)) << c.stmt;
    EXPECT_TRUE(tt.t.handled);
  }
}

TEST(Shell, NoMappingWithTheOption) {
  test::TestTranslator tt;
  tt.t.opt.noDosMapping = true;
  EXPECT_EQ(tt.statement(translateShell, "SHELL \"dir *.bas\""), shellLines("\"dir *.bas\""));
}

TEST(Shell, SourceCommentOnTheSystemLine) {
  test::TestTranslator tt;
  tt.t.sourceComment = "   /* list */";
  EXPECT_EQ(tt.statement(translateShell, "SHELL \"ls\""),
            " fflush(stdout);\n system(\"ls\");   /* list */\n");
}

// The choice is made when the program runs: the user's SHELL variable if it is set, /bin/sh
// otherwise.
TEST(Shell, AloneItStartsAnInteractiveShell) {
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translateShell, "SHELL"),
            shellLines("getenv(\"SHELL\") != NULL ? getenv(\"SHELL\") : \"/bin/sh\""));
  EXPECT_TRUE(tt.t.handled);
}

TEST(Shell, ConcatenationsAreStagedAndEveryLiteralMapped) {
  test::TestTranslator tt;
  struct Case {
    const char* stmt;
    const char* staged;
  } cases[] = {
      {"SHELL \"del \" + F$", "s__join(tws__S, 0, 2,\"rm -f \",F$);"},
      {"SHELL \"a\" + \"dir\"", "s__join(tws__S, 0, 2,\"a\",\"ls -l\");"},
      // A word right before a closing quote still ends its literal.
      {"SHELL \"cls\" + \"dir\"", "s__join(tws__S, 0, 2,\"clear\",\"ls -l\");"},
  };
  // The pieces are joined in the tws__S buffer first, with their number before them, and system
  // gets the buffer. Blanks around a mapped word survive: "del " becomes "rm -f ", so the file
  // name stays apart from the option.
  for (const Case& c : cases)
    EXPECT_EQ(tt.statement(translateShell, c.stmt),
              std::string(" ") + c.staged + "\n" + shellLines("tws__S"))
        << c.stmt;
  // The program must declare tws__S, and this flag asks for it.
  EXPECT_TRUE(tt.t.hdr.textBuffer);
}

}  // namespace
}  // namespace vorn
