// CONST definitions for the header and DIM declarations in place.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

using test::stopped;

TEST(Const, DefinitionsGoToTheHeaderTable) {
  test::TestTranslator tt;
  // A plain value is copied as it stands, while a numeric expression gets parentheses so that it
  // keeps its value inside a larger one: with N% = 100, M / 2 must be (100 * 2) / 2. NOT 0 AND 6
  // is bitwise: ~0 is -1, and -1 & 6 gives 6.
  struct Case {
    const char* stmt;
    const char* line;
    const char* name;
    bool isString;
  } cases[] = {
      {"CONST PI = 3.14159", "#define PI 3.14159", "PI", false},
      {"CONST N% = 100", "#define N% 100", "N%", false},
      {"CONST T$ = \"a = b\"", "#define T$ \"a = b\"", "T$", true},
      {"CONST U$ = T$", "#define U$ T$", "U$", true},
      {"CONST M = N% * 2", "#define M (N% * 2)", "M", false},
      {"CONST H = 7 / 2", "#define H ((double)7 / 2)", "H", false},
      {"CONST F = NOT 0 AND 6", "#define F (~(long)0 & 6)", "F", false},
      {"CONST G$ = \"x\" + \"y\"", "#define G$ \"x\" + \"y\"", "G$", true},
  };
  // A value other than 0, so that its copy into keybInitLine can be recognised after the loop.
  tt.t.mainLineCount = 6;
  for (const Case& c : cases) {
    // Nothing is written in place, because the definition goes to the table; handled tells that
    // the statement was nevertheless dealt with.
    EXPECT_EQ(tt.statement(translateConst, c.stmt), "") << c.stmt;
    EXPECT_TRUE(tt.t.handled);
    ASSERT_FALSE(tt.t.consts.empty());
    // The translator is shared by the cases, so the table grows and the newest entry is the last
    // one.
    EXPECT_EQ(tt.t.consts.back().line, c.line) << c.stmt;
    EXPECT_EQ(tt.t.consts.back().name, c.name) << c.stmt;
    EXPECT_EQ(tt.t.consts.back().isString, c.isString) << c.stmt;
  }
  EXPECT_EQ(tt.t.keybInitLine, 6);
}

TEST(Const, RemarkAndLongDefinitionsStayWhole) {
  test::TestTranslator tt;
  // In a procedure's scope the CONST must leave keybInitLine at 0, unlike in the main program.
  tt.t.scope = 2;
  tt.t.sourceComment = "   /* circle */";
  // Ninety digits make the definition long; it must stay on one line, because a #define ends at
  // the line break.
  std::string value(90, '9');
  tt.statement(translateConst, "CONST BIG = " + value);
  EXPECT_EQ(tt.t.consts.back().line, "#define BIG " + value + "   /* circle */");
  EXPECT_EQ(tt.t.keybInitLine, 0);
}

TEST(Const, SeveralInOneStatementAreDefinedLeftToRight) {
  test::TestTranslator tt;
  tt.t.sourceComment = "   /* sizes */";
  tt.statement(translateConst, "CONST N = 4, M = N * 2, T$ = \"x\"");
  ASSERT_EQ(tt.t.consts.size(), 3u);
  EXPECT_EQ(tt.t.consts[0].line, "#define N 4");
  // M refers to N by name, so N has to be in the table before it.
  EXPECT_EQ(tt.t.consts[1].line, "#define M (N * 2)");
  // The remark belongs to the statement as a whole and is attached once, to its last definition.
  EXPECT_EQ(tt.t.consts[2].line, "#define T$ \"x\"   /* sizes */");
  EXPECT_TRUE(tt.t.consts[2].isString);
}

TEST(Const, OneConstantPerLine) {
  // A name without a value is refused both alone and after a complete definition.
  for (const char* stmt : {"CONST A = 1, B", "CONST A"}) {
    test::TestTranslator tt;
    tt.t.lineNumber = 12;
    // The error message quotes the line held by the translator, so it is set along with the
    // number.
    tt.t.line = stmt;
    FatalExit e = stopped(tt, translateConst, stmt);
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(tt.messages(), std::string("Preprocessor 650 ERROR in line No 12 :") + stmt +
                                 "\nPlease define one constant per line.\n");
  }
}

TEST(Const, TheTwentyFirstStopsTheRun) {
  test::TestTranslator tt;
  // Fills the table to its limit of 20 without a stop, so that the next CONST is the first one
  // refused.
  for (int i = 1; i <= 20; ++i) tt.statement(translateConst, "CONST C" + std::to_string(i) + " = 1");
  FatalExit e = stopped(tt, translateConst, "CONST C21 = 1");
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(tt.messages(),
            "Maximum number of CONStant declarations reached.\n"
            "Enlarge parameter NCMX in vorn, compile it and restart !\n");
}

TEST(Dim, DeclarationsOfTheWorkedExamples) {
  test::TestTranslator tt;
  // Makes N a known constant, which is what allows it as a bound in B%(N, 3).
  tt.t.consts.push_back({"#define N 4", "N", false});
  // A BASIC bound is the highest index, and C wants the number of elements: A(10) runs from 0 to
  // 10 and needs 11. A numeric bound is added up here (3 gives 4), while a name is left to the C
  // compiler as N+1. Strings get LMAX as an extra last dimension.
  struct Case {
    const char* stmt;
    const char* lines;
  } cases[] = {
      {"DIM A(10)", " static float A[11];\n"},
      {"DIM B%(N, 3)", " static int   B%[N+1][4];\n"},
      {"DIM A(10), N$(5)", " static float A[11];\n static char  N$[6][LMAX];\n"},
      {"DIM L&(2), D#(3), K?(4), S_%(5)",
       " static long  L&[3];\n static double D#[4];\n static unsigned char K?[5];\n"
       " static short S_%[6];\n"},
      {"DIM", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tt.statement(translateDim, c.stmt), c.lines) << c.stmt;
    EXPECT_TRUE(tt.t.handled);
  }
  // Names are listed in order of first appearance; A( occurs in two statements and once here.
  EXPECT_EQ(tt.t.arrayNames,
            (std::vector<std::string>{"A(", "B%(", "N$(", "L&(", "D#(", "K?(", "S_%("}));
  // One line per declared array: 1 + 1 + 2 + 4 = 8, and none for the bare DIM.
  EXPECT_EQ(tt.t.mainLineCount, 8);
  EXPECT_EQ(tt.t.keybInitLine, 8);
}

// C must know an array's size: a bound that names anything but a CONST
// stops the run.
TEST(Dim, BoundsThatAreNotConstantsStopTheRun) {
  // The bad bound is also tried behind a valid array, inside an expression and as the upper end of
  // a TO range.
  for (const char* stmt : {"DIM A(N)", "DIM B(3), C(2, K% + 1)", "DIM A(1 TO N)"}) {
    test::TestTranslator tt;
    tt.t.lineNumber = 7;
    tt.t.line = stmt;
    EXPECT_EQ(test::stopped(tt, translateDim, stmt).status, 1) << stmt;
    std::string said = tt.messages();
    EXPECT_NE(said.find("a bound that is not a number or a CONST name in line No 7 :"),
              std::string::npos)
        << said;
  }
}

TEST(Dim, SharedGlobalArraysAreLeftToTheHeader) {
  test::TestTranslator tt;
  // Entries hold sizes, not bounds: a(10) is stored as a(11). sharedArrays lists positions in this
  // table, so {0} marks a, while b$ is global but not shared.
  tt.t.globalArrays = {"a(11)", "b$(6)"};
  tt.t.sharedArrays = {0};
  tt.t.sourceComment = "   /* grid */";
  // a is skipped because the header declares it, so the line count below rises by one, not two.
  EXPECT_EQ(tt.statement(translateDim, "DIM a(10), b$(5)"), " static char  b$[6][LMAX];   /* grid */\n");
  EXPECT_EQ(tt.t.arrayNames, std::vector<std::string>{"b$("});
  EXPECT_EQ(tt.t.mainLineCount, 1);

  // In a SUB every DIM is its own, declared static whatever the SUB's flag.
  tt.t.scope = 1;
  tt.t.sourceComment.clear();
  EXPECT_EQ(tt.statement(translateDim, "DIM a(10)"), " static float a[11];\n");
  // Lines written inside a procedure do not count towards the main program.
  EXPECT_EQ(tt.t.mainLineCount, 1);
}

TEST(Dim, AnArrayDimensionedTwiceIsListedOnce) {
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translateDim, "DIM A(3)"), " static float A[4];\n");
  // The declaration is written again, but the list of names must not gain a second A(.
  EXPECT_EQ(tt.statement(translateDim, "DIM A(3)"), " static float A[4];\n");
  EXPECT_EQ(tt.t.arrayNames, std::vector<std::string>{"A("});
}

TEST(Dim, AnItemWithoutANameStopsTheRun) {
  test::TestTranslator tt;
  tt.t.lineNumber = 4;
  // The message quotes this text, so it has to match the statement handed to the translator.
  tt.t.line = "DIM (3)";
  FatalExit e = stopped(tt, translateDim, "DIM (3)");
  EXPECT_EQ(e.status, 1);
  EXPECT_NE(tt.messages().find("only arrays can be dimensioned in line No 4 :DIM (3)"),
            std::string::npos)
      << tt.messages();
}

// Scalars of a DIM are declared with the scope's variables; SHARED and AS
// clauses do not reach the declarator.
TEST(Dim, ScalarsAndClausesLeaveOnlyTheArrays) {
  // B and S yield nothing here although they stand beside arrays. K% gets its int from the suffix,
  // and its bound of 3 gives four elements.
  const std::pair<const char*, const char*> cases[] = {
      {"DIM X AS INTEGER", ""},
      {"DIM A(2), B", " static float A[3];\n"},
      {"DIM SHARED X(5)", " static float X[6];\n"},
      {"DIM SHARED K%(3) AS INTEGER, S AS STRING", " static int   K%[4];\n"},
  };
  for (const auto& [stmt, out] : cases) {
    test::TestTranslator tt;
    EXPECT_EQ(tt.statement(translateDim, stmt), out) << stmt;
  }
}

TEST(DimRun, AScalarDimDeclaresItsType) {
  test::TempDir dir;
  int status = 0;
  std::string messages;
  // Goes through the whole translation, because translateDim alone writes nothing for a scalar. X
  // and T have no suffix, so their types can come just from the AS clauses.
  std::string c = test::translateSource("CONST A = 1\nDIM X AS INTEGER, T AS STRING\nPRINT X; T\n",
                                        {"-p"}, &status, &messages);
  EXPECT_EQ(status, 0) << messages;
  EXPECT_NE(c.find("static int  X;"), std::string::npos) << c;
  EXPECT_NE(c.find("static char T[LMAX];"), std::string::npos) << c;
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// A bound no C array can have stops the run with the line, in the main
// program and in a SUB, instead of a wrapped or zero size. (A bound such
// as 1E30 makes a run-time array, whose DIM checks it when it runs.)
TEST(DimRun, BoundsTooLargeStopTheRun) {
  // The size is the bound plus one. The first bound is the largest 64-bit integer, where adding
  // one would overflow; 3000000000 is beyond 32 bits signed. With the limit of 2147483646 the size
  // is at most 2147483647.
  const char* sources[] = {
      "DIM A(9223372036854775807)\n",
      "DIM A(5, 3000000000)\n",
      "SUB P\n  DIM B(3000000000)\nEND SUB\n",
  };
  for (const char* source : sources) {
    test::TempDir dir;
    int status = 0;
    std::string messages;
    test::translateSource(source, {}, &status, &messages);
    EXPECT_EQ(status, 1) << source;
    EXPECT_NE(messages.find("larger than 2147483646 in line No"), std::string::npos) << messages;
    // A refused program must not leave a C file behind that could be compiled by mistake.
    EXPECT_FALSE(test::fileExists("prog.c")) << source;
  }
}

}  // namespace
}  // namespace vorn
