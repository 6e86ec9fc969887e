// The first analysis pass: SUB count, main end line, global arrays and the
// SHARED names with the header's declaration lists.
#include <gtest/gtest.h>

#include "analysis/passes.h"
#include "core/messages.h"
#include "support/support.h"

namespace vorn {
namespace {

using Names = std::vector<std::string>;
using test::TempDir;
using test::TestTranslator;

struct Prescan {
  TempDir dir;
  TestTranslator tt;
  Translator& t = tt.t;

  // Runs the pass on `source`; returns the status of a fatal stop (0 when
  // none) with the messages printed.
  FatalExit run(const std::string& source) {
    test::writeFile("prog.bas", source);
    t.inputName = "prog.bas";
    try {
      prescanSubsAndShared(t);
    } catch (const FatalExit& e) {
      return {e.status, tt.messages() + (e.message.empty() ? "" : e.message + "\n")};
    }
    return {0, tt.messages()};
  }
};

// "SUB s1", "SUB s2", ... or "DIM a1(1)", "DIM a2(1)", ...
std::string repeated(const std::string& head, int n, const std::string& tail = "") {
  std::string s;
  for (int i = 1; i <= n; ++i) s += head + std::to_string(i) + tail + "\n";
  return s;
}

TEST(Prescan, SharedExample) {
  Prescan p;
  ASSERT_EQ(p.run("DIM a(10), b$(5)\n"
                  "x = 1\n"
                  "SUB s1\n"
                  "SHARED a(), n%, t$\n"
                  "END SUB\n"
                  "SUB s2\n"
                  "SHARED n%, x\n"
                  "END SUB\n").status, 0);
  const Translator& t = p.t;
  EXPECT_EQ(t.subCount, 2);
  EXPECT_EQ(t.mainEndLine, 2);
  EXPECT_EQ(t.globalArrays, (Names{"a(11)", "b$(6)"}));
  EXPECT_EQ(t.scopes[1].shared, (Names{"a()", "n%", "t$"}));
  EXPECT_EQ(t.scopes[2].shared, (Names{"n%", "x"}));
  EXPECT_EQ(t.scopes[0].shared, (Names{"a()", "n%", "t$", "x"}));
  EXPECT_EQ(t.sharedLists, (std::array<std::string, 5>{"n%", "x", "t$[LMAX]", "", ""}));
  EXPECT_EQ(t.sharedArrays, (std::vector<int>{0}));
}

TEST(Prescan, WhatCountsAsSubAndGlobalDim) {
  Prescan p;
  ASSERT_EQ(p.run("   DIM a(5): b = 1\n"
                  "Dim c(3)\n"
                  "DECLARE SUB s ()\n"
                  "sub lower\n"
                  "\n"
                  "  DIM d(2, 3)\n"
                  "FUNCTION f (x)\n"
                  "END FUNCTION\n"
                  "DIM e(4)\n"
                  "SUB s\n"
                  "END SUB\n").status, 0);
  EXPECT_EQ(p.t.subCount, 2);
  EXPECT_EQ(p.t.mainEndLine, 6);
  // A DIM between SUBs is the main program's.
  EXPECT_EQ(p.t.globalArrays, (Names{"a(6)", "d(3, 4)", "e(5)"}));
  EXPECT_TRUE(p.t.scopes[0].shared.empty());
}

TEST(Prescan, WithoutSubsEveryDimIsGlobal) {
  Prescan p;
  ASSERT_EQ(p.run("DIM a(1)\nx = 1\nDIM b#(2)\n").status, 0);
  EXPECT_EQ(p.t.subCount, 0);
  EXPECT_FALSE(p.t.firstSubSeen);
  EXPECT_EQ(p.t.globalArrays, (Names{"a(2)", "b#(3)"}));
}

TEST(Prescan, SharedNamesRunToTheNextComma) {
  Prescan p;
  ASSERT_EQ(p.run("DIM q(3)\n"
                  "SUB s\n"
                  "SHARED a,b\n"
                  "SHARED a , c?, z(), q()\n"
                  "END SUB\n").status, 0);
  EXPECT_EQ(p.t.scopes[1].shared, (Names{"a", "b", "a ", "c?", "z()", "q()"}));
  EXPECT_EQ(p.t.globalShared, (Names{"a", "b", "a ", "c?", "z()", "q()"}));
  EXPECT_EQ(p.t.sharedLists[kSingleList], "a, b, a , c?");
  EXPECT_EQ(p.t.sharedArrays, (std::vector<int>{0}));
}

TEST(Prescan, OptionsChooseTheSharedLists) {
  Prescan p;
  p.t.opt.longIntegers = true;
  p.t.opt.doubleReals = true;
  ASSERT_EQ(p.run("SUB s\nSHARED n%, x, d#, l&\nEND SUB\n").status, 0);
  EXPECT_EQ(p.t.sharedLists, (std::array<std::string, 5>{"", "", "", "n%, l&", "x, d#"}));
}

TEST(Prescan, LimitsStopTheRun) {
  struct Case {
    std::string source;
    int status;
    std::string message;
  } cases[] = {
      {repeated("SUB s", 73), -1,
       "Max. number of SUBroutines and FUNCTIONs reached !\n"
       "Enlarge the NSMX parameter in VORN, and recompile it !"},
      {"SUB s\n" + repeated("SHARED v", 121), 1,
       "vorn: MAIN (805): Dimension of tmp$() too small. Enlarge TMAX and recompile vorn!"},
      {"SUB s\n" + repeated("SHARED v", 61) + "SUB t\n" + repeated("SHARED w", 60), 1,
       "vorn: MAIN (800): Dimension of tmp$() too small. Enlarge TMAX and recompile vorn!"},
      {repeated("DIM a", 81, "(1)"), 1,
       "vorn: MAIN: more than 80 arrays dimensioned in the main program. Enlarge the global "
       "array list and recompile vorn!"},
      {repeated("DIM a", 32, "(1)") + "SUB s\n" + repeated("SHARED a", 32, "()"), 1,
       "vorn: MAIN: more than 31 shared arrays. Enlarge the shared array list and recompile vorn!"},
      {"SUB s\nSHARED " + std::string(81, 'v') + "\n", 1,
       "vorn: name longer than 80 characters in line No 2 : " + std::string(81, 'v')},
  };
  for (const Case& c : cases) {
    Prescan p;
    FatalExit e = p.run(c.source);
    EXPECT_EQ(e.status, c.status) << c.message;
    EXPECT_EQ(e.message, c.message + "\n");
  }
}

TEST(Prescan, TooManySubsEndTheRunWithStatusMinusOne) {
  TempDir dir;
  int status = 0;
  std::string messages;
  test::translateSource(repeated("SUB s", 73), {}, &status, &messages);
  EXPECT_EQ(status, -1);
  EXPECT_NE(messages.find("Max. number of SUBroutines and FUNCTIONs reached !\n"
                          "Enlarge the NSMX parameter in VORN, and recompile it !\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// DATA items of the whole program in source order, and the item each
// label starts at.
TEST(PrescanData, ItemsAndLabelsInSourceOrder) {
  Prescan p;
  ASSERT_EQ(p.run("READ a\n"
                  "DATA 10, -2.5, \"Smith, J\",  plain text  ,, 1E3\n"
                  "Second:\n"
                  "100 DATA \"  padded  \" junk, \"a:b\": PRINT 1\n"
                  "DATA\n"
                  "SUB s\n"
                  "DATA last,\n"
                  "END SUB\n").status, 0);
  EXPECT_EQ(p.t.dataItems, (Names{"10", "-2.5", "Smith, J", "plain text", "", "1E3",
                                  "  padded  ", "a:b", "", "last", ""}));
  EXPECT_EQ(p.t.dataLabels.at("SECOND"), 6);
  EXPECT_EQ(p.t.dataLabels.at("100"), 6);
}

// A line is cut at its colons outside literals (an open literal runs to
// the end of the line) and a REM ends it; a line number is no statement.
TEST(PrescanData, StatementsAtColonsOutsideLiterals) {
  Prescan p;
  ASSERT_EQ(p.run("PRINT \"x:DATA 9\": DATA 1 : REM DATA 2\n"
                  "DATA \"open: DATA 3\n"
                  "X = 1: DATA 5: 'c\n"
                  "20 REM DATA 6\n"
                  "30 DATA 7:REM\n"
                  "PRINT \"a\";\"b:c\": DATA 8\n").status, 0);
  EXPECT_EQ(p.t.dataItems, (Names{"1", "open: DATA 3", "5", "7", "8"}));
  EXPECT_EQ(p.t.dataLabels.at("30"), 3);
}

// Which arrays get a descriptor: TO bounds, bounds that are no constants,
// REDIM, a whole array given to a SUB, OPTION BASE 1 from its place on.
TEST(PrescanArrays, DescriptorArrays) {
  Prescan p;
  ASSERT_EQ(p.run("CONST N = 5\n"
                  "DIM a(10), b(1 TO 3), c(N), d(m), e(4), f(2)\n"
                  "REDIM e(8)\n"
                  "CALL s(f())\n"
                  "OPTION BASE 1\n"
                  "DIM g(3)\n"
                  "SUB s (v())\n"
                  "END SUB\n").status, 0);
  EXPECT_EQ(p.t.scopes[0].descriptors, (Names{"b()", "d()", "e()", "g()", "f()"}));
  EXPECT_EQ(p.t.scopes[1].descriptors, (Names{"v()"}));
  EXPECT_EQ(p.t.globalArrays, (Names{"a(11)", "c(N+1)"}));
}

}  // namespace
}  // namespace vorn
