// The second analysis pass: collected names, declaration lists, SUB and
// FUNCTION names and parameters, GOSUB use.
#include <gtest/gtest.h>

#include "analysis/passes.h"
#include "core/messages.h"
#include "support/support.h"

namespace vorn {
namespace {

using Names = std::vector<std::string>;
using test::TempDir;
using test::TestTranslator;

// Fixture that feeds a BASIC text through the first two passes and leaves the results in the
// translator, where a test reads them from t.scopes and t.hdr. Members are built in the order
// written and destroyed in reverse, so dir exists before tt and outlives it.
struct Collect {
  TempDir dir;
  TestTranslator tt;
  // Shorthand for the translator inside tt. It must stay below tt, because a reference member is
  // bound in declaration order. A copied Collect would still refer to the first one's translator.
  Translator& t = tt.t;

  // Runs the first two passes on `source`; returns the status of a fatal
  // stop (0 when none) with the messages printed.
  FatalExit run(const std::string& source) {
    // The passes receive no text, just the translator, so the source has to reach them through a
    // file whose name matches inputName.
    test::writeFile("prog.bas", source);
    t.inputName = "prog.bas";
    try {
      // The prescan has to come first: a SHARED line in a SUB further down decides how the second
      // pass treats an assignment in the main program above it.
      prescanSubsAndShared(t);
      collectVariables(t);
    } catch (const FatalExit& e) {
      // Text printed before the stop comes first, then the exception's own message. The newline is
      // added just for a non-empty message, so tests of fatal messages compare with the message
      // plus "\n".
      return {e.status, tt.messages() + (e.message.empty() ? "" : e.message + "\n")};
    }
    return {0, tt.messages()};
  }
};

TEST(Collect, CollectionExample) {
  Collect c;
  // ASSERT_EQ leaves the test at once on a failed run; the checks below would otherwise read
  // scopes that were never filled.
  ASSERT_EQ(c.run("n% = 3\n"
                  "FOR i = 1 TO n%\n"
                  "INPUT \"Name\"; a$\n"
                  "CALL show(a$, n% + 1, 5)\n"
                  "x(i) = 2\n"
                  "SUB show (s$, k)\n"
                  "t = k * 2\n"
                  "PRINT s$; t\n"
                  "END SUB\n").status, 0);
  // Scope 0 is the main program; procedures follow from 1 in the order of their headers.
  const Scope& main = c.t.scopes[0];
  // Order matters in this comparison. In the CALL, a$ is already listed, n% + 1 brings in no new
  // name and 5 is no name at all.
  EXPECT_EQ(main.collected, (Names{"n%", "i", "a$", "x()"}));
  // x() is collected but has no entry here, so the six lists declare scalars. A string gets its
  // buffer size, as in a$[LMAX].
  EXPECT_EQ(main.decls, (std::array<std::string, 6>{"n%", "i", "a$[LMAX]", "", "", ""}));
  const Scope& show = c.t.scopes[1];
  EXPECT_EQ(show.name, "show");
  EXPECT_EQ(show.params, (Names{"s$", "k"}));
  EXPECT_EQ(show.collected, (Names{"t"}));
  EXPECT_EQ(show.decls[kSingleList], "t");
  EXPECT_EQ(c.t.mainEndLine, 5);
}

// Names a line only reads follow the assigned ones.
TEST(Collect, StatementsThatAssign) {
  // One-line programs with the names expected in order. In "IF x = 1 THEN y = 2" the first =
  // compares, so y comes before x. "x(i) = 2" yields x() and then i, while two subscripts yield
  // just i and j. XREQST reads its first argument and assigns the others, which puts w last.
  struct Case {
    const char* line;
    Names collected;
  } cases[] = {
      {"x = 1: x = 2", {"x"}},
      {"a=1", {"a"}},
      {"ab=1", {"ab"}},
      {"n%=1", {"n%"}},
      {"IF x = 1 THEN y = 2", {"y", "x"}},
      {"PRINT a = b", {"a", "b"}},
      {"LET x = 1", {"x"}},
      {"x(i) = 2", {"x()", "i"}},
      {"x(i, j) = 2", {"i", "j"}},
      {"FOR j% = 1 TO 3: k = j%", {"j%", "k"}},
      {"10 z = 1", {"z"}},
      {"CALL p(a, b(1), c + 1, \"s\", 7, 0)", {"a", "c"}},
      {"CALL q", {}},
      {"LINE INPUT a$", {"a$"}},
      {"LINE INPUT; \"Name: \"; n$", {"n$"}},
      {"INPUT \"Name\"; a$, b", {"a$", "b"}},
      {"INPUT #1, a, b$", {"a", "b$"}},
      {"LINE INPUT #2, l$", {"l$"}},
      {"GCGET (x, y), c", {"x", "y", "c"}},
      {"XPOINTER (px, py, pb, pk, extra)", {"px", "py", "pb", "pk", "extra"}},
      {"XGETGE (g1, g2)", {"g1", "g2"}},
      {"XREQST w, t$, n", {"t$", "n", "w"}},
      {"GIFINFO \"f.gif\", gw, gh", {"gw", "gh"}},
      {"GETCOL 3, r, g%, b", {"r", "g%", "b"}},
      {"REM x = 1", {}},
      {"PRINT x: C = 1", {"C", "x"}},
  };
  for (const Case& k : cases) {
    // A new fixture for every case, since names collected by one program must not show up in the
    // next.
    Collect c;
    ASSERT_EQ(c.run(std::string(k.line) + "\n").status, 0) << k.line;
    EXPECT_EQ(c.t.scopes[0].collected, k.collected) << k.line;
  }
}

// BASIC gives a variable that is never assigned 0 or "": a name that is
// only read is declared as well, but no word that only looks like one.
TEST(Collect, NamesOnlyReadAreVariables) {
  struct Case {
    // Expected names, in order of appearance for names that are just read. A single's "!" is
    // dropped (S! gives S), while the other suffixes stay. Labels, CONST names, the parameters of
    // a DEF FN, number suffixes and exponents, and names of procedures yield nothing; the bounds
    // of a DIM do count as reads.
    const char* source;
    Names collected;
  } cases[] = {
      {"PRINT X; Y$; N%; L&; D#; S!\n", {"X", "Y$", "N%", "L&", "D#", "S"}},
      {"IF Q$ = \"\" THEN PRINT \"e\" ELSE PRINT R\n", {"Q$", "R"}},
      {"Y = Z + 1\n", {"Y", "Z"}},
      {"PRINT \"X\"; 1E-3; 2.5D+2; 7%; 70000&; .5; &H1F; &O17 ' Q\n", {}},
      {"REM X\nDATA A, B: PRINT C\n", {"C"}},
      {"PRINT ABS(A) + INT(B) + TIMER + RND; INKEY$; DATE$\n", {"A", "B"}},
      {"PRINT A AND B OR NOT C MOD D\n", {"A", "B", "C", "D"}},
      {"DEF FNArea (W, H) = W * H * K\nPRINT FNArea(1, 2) + FNx\n", {"K"}},
      {"DEF FNArea (W, H ) = W * H * K\n", {"K"}},
      {"CONST LIMIT = 4\nPRINT LIMIT\n", {}},
      {"DIM V(N), W%(2 TO M) AS INTEGER\nPRINT V(1); LBOUND(V); UBOUND(W%, 1)\n", {"N", "M"}},
      {"TYPE Card\nSuit AS INTEGER\nEND TYPE\nDIM c AS Card\nPRINT c.Suit\n", {"c"}},
      {"Again: PRINT A\nIF A THEN Again ELSE 20\nGOTO Again: GOSUB Again\n20 RESTORE Again\n",
       {"A"}},
      {"ON N GOTO 10, 20\n10 ON ERROR GOTO Fail\n20 RESUME Next2\n", {"N"}},
      {"DEFINT A-Z\nDECLARE SUB S (P)\nOPTION BASE 1\nPRINT B\n", {"B"}},
      {"LINE (X1, Y1)-(X2, Y2), K, BF\nLINE (0, 0)-(9, 9), , B\n", {"X1", "Y1", "X2", "Y2", "K"}},
      {"OPEN F$ FOR INPUT AS #N LEN = R\nPRINT #N, A\n", {"F$", "N", "R", "A"}},
      {"CALL Show(A)\nShow B\nPRINT Twice(C) + Now\n"
       "SUB Show (P)\nEND SUB\nFUNCTION Twice (V)\nEND FUNCTION\nFUNCTION Now\nEND FUNCTION\n",
       {"A", "B", "C"}},
      {"SELECT CASE K\nCASE IS > L, 1 TO M\nCASE ELSE\nEND SELECT\n", {"K", "L", "M"}},
      {"PRINT c(1).Suit; a.b\n", {}},
      {"X = 6L * 0x1F + 1.5f\n", {"X"}},
      {"b? = 1: PRINT b?; c?\n", {"b?", "c?"}},
  };
  for (const Case& k : cases) {
    Collect c;
    // These sources may span several lines and bring their own newlines, so nothing is appended
    // here as it is in the table of one-line cases.
    ASSERT_EQ(c.run(k.source).status, 0) << k.source;
    EXPECT_EQ(c.t.scopes[0].collected, k.collected) << k.source;
  }
}

// An element read of an array that nothing dimensions or assigns makes
// the array, as an assignment would; calls of functions do not.
TEST(Collect, ElementsReadOfArraysNothingDeclares) {
  Collect c;
  // D is dimensioned, MIN and LEFT$ are built in, Twice is a FUNCTION of the program and FNx has
  // the FN prefix. E() with empty parentheses passes a whole array and reads no element.
  ASSERT_EQ(c.run("DIM D(5)\n"
                  "PRINT A(1); B$(1, 2); D(1); MIN(1, 2); Twice(3); FNx(1); LEFT$(\"a\", 1)\n"
                  "CALL Show(E())\n"
                  "FUNCTION Twice (V)\nTwice = V * 2 + W(V)\nEND FUNCTION\n"
                  "SUB Show (E())\nEND SUB\n").status, 0);
  using Dims = std::vector<std::pair<std::string, int>>;
  // The number is the count of subscripts in the read: A(1) gives 1, B$(1, 2) gives 2.
  EXPECT_EQ(c.t.scopes[0].implicitArrays, (Dims{{"A()", 1}, {"B$()", 2}}));
  // Twice comes before Show in the source and is therefore scope 1. Its own name and the parameter
  // V are excluded, which leaves W.
  EXPECT_EQ(c.t.scopes[1].implicitArrays, (Dims{{"W()", 1}}));
  Collect d;
  d.t.opt.cLines = true;  // C lines may define a function A
  ASSERT_EQ(d.run("PRINT A(1)\n").status, 0);
  EXPECT_TRUE(d.t.scopes[0].implicitArrays.empty());
}

// In a SUB or FUNCTION a name read is a local, unless it is a parameter,
// a SHARED name, the FUNCTION's result or a STATIC one.
TEST(Collect, NamesReadInProceduresAreLocals) {
  Collect c;
  ASSERT_EQ(c.run("DIM SHARED G\n"
                  "SUB S (P, Q())\n"
                  "SHARED H\n"
                  "STATIC T\n"
                  "PRINT P; LBOUND(Q); G; H; T; L; L$\n"
                  "END SUB\n"
                  "FUNCTION F% (A)\n"
                  "F% = A + B%\n"
                  "IF F% THEN PRINT C#\n"
                  "END FUNCTION\n").status, 0);
  EXPECT_TRUE(c.t.scopes[0].collected.empty());  // G is the header's
  // L and L$ differ by suffix and are two variables. P and Q are parameters, G and H are shared,
  // and T is STATIC.
  EXPECT_EQ(c.t.scopes[1].collected, (Names{"L", "L$"}));
  // Reading F% inside F% refers to the function's result, so it adds no local.
  EXPECT_EQ(c.t.scopes[2].collected, (Names{"B%", "C#"}));
  EXPECT_EQ(c.t.scopes[2].decls[kIntList], "B%");
  EXPECT_EQ(c.t.scopes[2].decls[kDoubleList], "C#");
}

TEST(Collect, DeclarationListsByType) {
  Collect c;
  ASSERT_EQ(c.run("n% = 1: l& = 2: s = 3: d# = 4: b? = 5: t$ = \"\": u$ = t$: v() = 1\n").status, 0);
  // The slots hold, in order, the names ending in %, those without suffix, then $, &, # and ?.
  // Several names share one slot as a comma list ready for a C declaration; v() is an array and
  // appears in none.
  EXPECT_EQ(c.t.scopes[0].decls,
            (std::array<std::string, 6>{"n%", "s", "t$[LMAX], u$[LMAX]", "l&", "d#", "b?"}));
}

TEST(Collect, ParametersSharedNamesAndTheFunctionNameAreNotCollected) {
  Collect c;
  ASSERT_EQ(c.run("g = 5\n"
                  "loc = 1\n"
                  "SUB s (p, q$)\n"
                  "SHARED g\n"
                  "p = 1\n"
                  "g = 2\n"
                  "loc = 3\n"
                  "END SUB\n"
                  "FUNCTION f% (a)\n"
                  "f% = 1\n"
                  "b = 2: loc = 4\n"
                  "END FUNCTION\n").status, 0);
  // g is missing although the main program assigns it before the SUB that shares it. loc is never
  // shared, so it turns up separately in three scopes.
  EXPECT_EQ(c.t.scopes[0].collected, (Names{"loc"}));
  EXPECT_EQ(c.t.scopes[1].collected, (Names{"loc"}));
  EXPECT_EQ(c.t.scopes[2].name, "f%");
  EXPECT_EQ(c.t.scopes[2].params, (Names{"a"}));
  EXPECT_EQ(c.t.scopes[2].collected, (Names{"b", "loc"}));
}

TEST(Collect, HeaderNamesAndParameters) {
  Collect c;
  // STATIC after the name or after the parameter list belongs to neither. Array parameters keep
  // their "()", and a FUNCTION keeps its type suffix, as in total#.
  ASSERT_EQ(c.run("SUB s\nEND SUB\n"
                  "SUB Name STATIC\nEND SUB\n"
                  "SUB w (a, b()) STATIC\nEND SUB\n"
                  "FUNCTION total# (v(), n%)\nEND FUNCTION\n"
                  "FUNCTION Count STATIC\nCount = 1\nEND FUNCTION\n").status, 0);
  struct Want { std::string name; Names params; } want[] = {
      {"s", {}}, {"Name", {}}, {"w", {"a", "b()"}}, {"total#", {"v()", "n%"}}, {"Count", {}},
  };
  // Scope 0 is the empty main program here, so scope k is matched with want[k - 1].
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(c.t.scopes[k].name, want[k - 1].name);
    EXPECT_EQ(c.t.scopes[k].params, want[k - 1].params);
  }
  // "Count = 1" sets the FUNCTION's result and must not create a local of that name.
  EXPECT_TRUE(c.t.scopes[5].collected.empty());
}

TEST(Collect, ReturnMeansGosub) {
  Collect c;
  // A program with neither GOSUB nor RETURN leaves the flag clear; the second program has both and
  // sets it.
  ASSERT_EQ(c.run("x = 1\n").status, 0);
  EXPECT_FALSE(c.t.hdr.gosub);
  Collect d;
  ASSERT_EQ(d.run("GOSUB 10\nEND\n10 y = 1: RETURN\n").status, 0);
  EXPECT_TRUE(d.t.hdr.gosub);
}

TEST(Collect, LastScopeIsClosedAfterAFinalRemark) {
  Collect c;
  // There is no END SUB and the last line is a remark, yet the declaration list must be built when
  // the source ends.
  ASSERT_EQ(c.run("SUB s\nz = 1\nREM end\n").status, 0);
  EXPECT_EQ(c.t.scopes[1].decls[kSingleList], "z");
  Collect d;
  ASSERT_EQ(d.run("a = 1\n\nREM last\n").status, 0);
  EXPECT_EQ(d.t.scopes[0].decls[kSingleList], "a");
  // Blank lines and remarks count: the program has three lines, with its one assignment on the
  // first.
  EXPECT_EQ(d.t.mainEndLine, 3);
}

TEST(Collect, PassThroughLinesAreSkippedWithC) {
  Collect c;
  // The option has to be set before run, because the passes consult it while they read the lines.
  // A skipped line is dropped whole, including the assignment after its colon.
  c.t.opt.cLines = true;
  ASSERT_EQ(c.run("C a: b = 1\nCM x: y = 1\nz = 1\n").status, 0);
  EXPECT_EQ(c.t.scopes[0].collected, (Names{"z"}));
  // Without -c the line is BASIC, whose names are read as well.
  Collect d;
  ASSERT_EQ(d.run("C a: b = 1\n").status, 0);
  // b is assigned and comes first; C and a, which are just read, follow.
  EXPECT_EQ(d.t.scopes[0].collected, (Names{"b", "C", "a"}));
}

TEST(Collect, ErrorsStopTheRun) {
  std::string params;
  for (int i = 1; i <= 22; ++i) params += (i > 1 ? ", p" : "p") + std::to_string(i);
  std::string names;
  for (int i = 1; i <= 201; ++i) names += "v" + std::to_string(i) + " = 1\n";
  struct Case {
    std::string source;
    std::string message;
  } cases[] = {
      {std::string(11, '\n') + "INPUT\n", "SYNTAX ERROR in line No 12 :INPUT"},
      {"INPUT #1\n", "SYNTAX ERROR in line No 1 :INPUT #1"},
      {"LINE INPUT #1,\n", "SYNTAX ERROR in line No 1 :LINE INPUT #1,"},
      {"CALL p(a, b\n", "SYNTAX ERROR in line No 1 :CALL p(a, b"},
      {"= 5\n", "Error: in LEFT_S: length < 0"},
      {"SUB s (" + params + ")\n",
       "vorn: more than 21 parameters of s in line No 1 . Enlarge the parameter list and "
       "recompile vorn!"},
      {"SUB s (a\n", "SYNTAX ERROR in line No 1 :SUB s (a"},
      {names,
       "vorn: more than 200 variables in one SUB, FUNCTION or main program (line No 201 ). "
       "Enlarge the variable list and recompile vorn!"},
      {std::string(81, 'v') + " = 1\n",
       "vorn: name longer than 80 characters in line No 1 : " + std::string(81, 'v')},
      {"PRINT 1\nPRINT " + std::string(81, 'w') + "\n",
       "vorn: name longer than 80 characters in line No 2 : " + std::string(81, 'w')},
      // One variable to QuickBASIC, two to C: the read one would stay 0.
      {"Total = 5\nPRINT total\n",
       "vorn: total and Total are one name; write it one way (line No 2 )"},
      {"CONST Max = 5\nPRINT MAX\n", "vorn: MAX and Max are one name; write it one way (line No 2 )"},
  };
  for (const Case& k : cases) {
    Collect c;
    // A new fixture per case, since a run that stopped midway leaves its translator partly filled.
    FatalExit e = c.run(k.source);
    EXPECT_EQ(e.status, 1) << k.message;
    // The whole text is compared, so a stray message printed before the stop would fail the case
    // too.
    EXPECT_EQ(e.message, k.message + "\n");
  }
}

}  // namespace
}  // namespace vorn
