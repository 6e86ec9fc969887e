// Splitting of lines into statements.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/splitline.h"
#include "core/structures.h"
#include "support/support.h"

namespace vorn {
namespace {

// Checks how a source line is cut into statements and what C the statements then become. The
// Splitline tests put a line into the translator, call splitline and read back the statement list,
// the remark and the rewritten line. The Dispatch tests go one step further: they pass a line
// through the translator, or a whole program through translateSource, and compare C text, messages
// and exit status. Each table row gets a translator of its own, so nothing left by one row reaches
// the next.
struct SplitCase {
  const char* line;
  std::vector<std::string> statements;
  const char* remark;
};

TEST(Splitline, CutsAtColonsAndTurnsSingleLineIfsIntoBlocks) {
  // A single-line IF becomes a block that ends with the line, so in IF A > 0 THEN PRINT A: B = 1
  // both statements fall inside it. A bare number after THEN or ELSE turns into a GOTO. With
  // nested IFs the ELSE belongs to the inner one, and both END IFs follow at the end. Keywords
  // count only as whole words outside strings, hence the rows with INFO, ELSEX and a quoted ELSE.
  const SplitCase cases[] = {
      {"", {}, ""},
      {"   ", {}, ""},
      {"X = 1: Y = 2: REM set both", {"X = 1", "Y = 2"}, "set both"},
      {"REM a: b", {"REM a: b"}, ""},
      {"10 PRINT X", {"10", "PRINT X"}, ""},
      {"X = 1 REM note", {}, "1 REM note"},
      {"IF A THEN 20", {"IF A THEN", "GOTO 20", "END IF"}, ""},
      {"IF A > 0 THEN PRINT A: B = 1", {"IF A > 0 THEN", "PRINT A", "B = 1", "END IF"}, ""},
      {"IF A GOTO 10", {"IF A  THEN", "GOTO 10", "END IF"}, ""},
      {"IF A THEN GOSUB 5", {"IF A THEN", "GOSUB 5", "END IF"}, ""},
      {"IF X THEN", {"IF X THEN"}, ""},
      {"PRINT \"a:b\": X = 1", {"PRINT \"a:b\"", "X = 1"}, ""},
      {"A = 1:", {"A = 1:"}, ""},
      {"INFO = 1", {"INFO = 1"}, ""},
      {"20 IF A$ = \"y\" THEN 100", {"20", "IF A$ = \"y\" THEN", "GOTO 100", "END IF"}, ""},
      {"IF A THEN B = 1 ELSE B = 2", {"IF A THEN", "B = 1", "ELSE", "B = 2", "END IF"}, ""},
      {"IF A THEN 10 ELSE 20", {"IF A THEN", "GOTO 10", "ELSE", "GOTO 20", "END IF"}, ""},
      {"IF A THEN PRINT \"ELSE\" ELSE PRINT", {"IF A THEN", "PRINT \"ELSE\"", "ELSE", "PRINT", "END IF"}, ""},
      {"IF A THEN IF B THEN C = 1 ELSE C = 2",
       {"IF A THEN", "IF B THEN", "C = 1", "ELSE", "C = 2", "END IF", "END IF"}, ""},
      {"IF A THEN REM note", {"IF A THEN"}, "note"},
      {"ELSEX = 1", {"ELSEX = 1"}, ""},
      // The cut's stops ('T', 'R', ':', '"') at the line's end.
      {"A = R: B = T", {"A = R", "B = T"}, ""},
      {"PRINT \"a:b", {"PRINT \"a:b"}, ""},
      {"X = 1: PRINT \"T\"", {"X = 1", "PRINT \"T\""}, ""},
      {"PRINT \"a\"; T; R", {"PRINT \"a\"; T; R"}, ""},
      {"X = 1 REM", {"X = 1 REM"}, ""},
      {"PRINT \"THEN\"", {"PRINT \"THEN\""}, ""},
      // A short statement after the last colon is one of its own.
      {"X = 7: S", {"X = 7", "S"}, ""},
      {"X=7:AB", {"X=7", "AB"}, ""},
      {"PRINT \"a\":S", {"PRINT \"a\"", "S"}, ""},
  };
  for (const SplitCase& c : cases) {
    test::TestTranslator tt;
    tt.t.line = c.line;
    splitline(tt.t);
    EXPECT_EQ(tt.t.statements, c.statements) << c.line;
    EXPECT_EQ(tt.t.remark, c.remark) << c.line;
  }
}

// A name and a colon at the start of a line are its label, also before a
// short statement or a remark; a keyword is no label.
TEST(Splitline, ALabelIsAStatementOfItsOwn) {
  // A label keeps its colon in the statement list, and a blank before the colon is dropped: Again
  // : X = 1 gives Again: and X = 1. The Y in X = 1: Y: Z = 2 does not start the line, so it comes
  // out without a colon, as a plain statement.
  const SplitCase cases[] = {
      {"Again:", {"Again:"}, ""},
      {"Again: PRINT X", {"Again:", "PRINT X"}, ""},
      {"Lp: X", {"Lp:", "X"}, ""},
      {"Again : X = 1", {"Again:", "X = 1"}, ""},
      {"Done: REM end", {"Done:"}, "end"},
      {"CLS: PRINT", {"CLS", "PRINT"}, ""},
      {"DO: X = 1: LOOP", {"DO", "X = 1", "LOOP"}, ""},
      {"Plot", {"Plot"}, ""},
      {"X = 1: Y: Z = 2", {"X = 1", "Y", "Z = 2"}, ""},
  };
  for (const SplitCase& c : cases) {
    test::TestTranslator tt;
    tt.t.line = c.line;
    splitline(tt.t);
    EXPECT_EQ(tt.t.statements, c.statements) << c.line;
    EXPECT_EQ(tt.t.remark, c.remark) << c.line;
  }
}

TEST(Splitline, ALineNumberIsRebuiltAsItsOwnStatement) {
  test::TestTranslator tt;
  tt.t.line = "10 PRINT X";
  splitline(tt.t);
  // splitline rewrites the translator's line in place and puts a colon after the number, so the
  // text as read is gone after the call.
  EXPECT_EQ(tt.t.line, " 10:  PRINT X");
}

TEST(Splitline, MoreThanThirtyStatementsStop) {
  test::TestTranslator tt;
  std::string line = "A = 1";
  // Starts at 1 because the line already holds one statement; the loop brings it to exactly 30,
  // the most that is accepted.
  for (int i = 1; i < 30; ++i) line += ": A = 1";
  tt.t.line = line;
  splitline(tt.t);
  EXPECT_EQ(tt.t.statements.size(), 30u);
  // Built from the local copy, since the first call may have changed the translator's own line.
  // This makes 31 statements.
  tt.t.line = line + ": A = 1";
  EXPECT_THROW(splitline(tt.t), FatalExit);
}

// The statements of no family: remarks, END, labels, and the stop.
TEST(Dispatch, TranslatesRemarksEndAndLabels) {
  // A line number becomes a label without its leading zeros, so 0100 gives Lab_100. A remark after
  // a statement or label stays on that output line as a C comment.
  struct Case { const char* line; const char* c; } cases[] = {
      {"REM", ""},
      {"REM note", " /* note */\n"},
      {"END", " exit(0);\n"},
      {"END: REM bye", " exit(0);   /* bye */\n"},
      {"10 END", "Lab_10:\n exit(0);\n"},
      {"0100 REM x", "Lab_100:   /* x */\n"},
      {"", "\n"},
      {"X = 1 REM note", "\n"},
  };
  for (const Case& c : cases) {
    test::TestTranslator tt;
    tt.t.mainEndLine = 100;
    tt.t.lineNumber = 1;
    EXPECT_EQ(tt.line(c.line), c.c) << c.line;
  }
}

TEST(Dispatch, RowsAreTriedInTableOrder) {
  // Each of the first three lines would also fit a more general row. END IF, for example, must
  // give a closing brace and not the exit(0) of END.
  struct Case { const char* line; const char* c; } cases[] = {
      {"LET X = 1", " X = 1;\n"},            // before the assignment row
      {"PRINT #1, A", " if(fp_1 == NULL) qb__error(52, 1);\n fprintf(fp_1,\"% .7G \\n\",A);\n"},  // before PRINT
      {"END IF", "}\n"},                      // not END
      {"XCLS", " ixclrwi(); \n ixupdwi(0);\n"},
  };
  for (const Case& c : cases) {
    test::TestTranslator tt;
    tt.t.mainEndLine = 100;
    tt.t.lineNumber = 1;
    // PRINT #1 writes through fp_1, so file number 1 is entered beforehand.
    tt.t.fileNumbers = {1};
    openStructure(tt.t, "IF", "Block IF without END IF");  // for END IF
    EXPECT_EQ(tt.line(c.line), c.c) << c.line;
  }
}

TEST(Dispatch, AnUntranslatableStatementStopsTheRun) {
  test::TempDir dir;
  int status = 0;
  std::string messages;
  test::translateSource("REM x\nFOO 1, 2\n", {"-p"}, &status, &messages);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(messages,
            "vorn: translating  prog.bas  -->  prog.c\n"
            "ERROR in line 2: FOO 1, 2\n"
            "'FOO 1, 2' cannot be translated ! See \"What vorn translates\" in the README.\n");
}

TEST(Dispatch, TheMainProgramClosesAtTheEndOfAFileWithoutSubs) {
  test::TempDir dir;
  // The blank source line survives as a blank output line. The label of the bare 20 stands
  // directly before the exit(0) that END gives, and the closing brace of main comes after that.
  EXPECT_EQ(test::translateSource("REM a\n\n10 REM b\n20\nEND\n"),
            "int main(int n__arg, char *argv[])\n{\n /* a */\n\nLab_10:   /* b */\nLab_20:\n exit(0);\n} /* End of MAIN */\n");
}

TEST(Dispatch, StopsAtTheLineLimit) {
  test::TempDir dir;
  std::string source;
  for (int i = 0; i < 32767; ++i) source += "REM\n";
  int status = 0;
  std::string messages;
  test::translateSource(source, {"-p"}, &status, &messages);
  EXPECT_EQ(status, 1);
  EXPECT_NE(messages.find("Max. number of input lines 32767  reached, aborting.\n"),
            std::string::npos);
  // Cuts the four characters of one "REM\n", which leaves 32766 lines. That many still pass, so
  // the limit is refused as soon as it is reached, not only when it is exceeded.
  source.resize(source.size() - 4);
  test::translateSource(source, {"-p"}, &status);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace vorn
