// SELECT CASE, SWAP and the loop exits: the C they write and what they refuse.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/output.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

// Hands single BASIC statements to their translate functions and compares the C text they return;
// where a switch or an if chain may result, it translates whole programs instead. One
// TestTranslator carries the open SELECT from call to call, so SELECT CASE has to come before its
// CASE lines and END SELECT after them. Refused statements are judged by exit status 1 and, in
// some cases, by the message.
TEST(Select, CasesBecomeAnIfChainOverTheSelector) {
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translateSelect, "SELECT CASE N%"), " {\n  long sel__1 = N%;\n");
  EXPECT_EQ(tt.statement(translateCase, "CASE 1, 3 TO 5"),
            "  if(sel__1 == 1 || (sel__1 >= 3 && sel__1 <= 5))\n  {\n");
  // The leading brace closes the block of the CASE before. The first CASE has none to close, so
  // its text starts with the if.
  EXPECT_EQ(tt.statement(translateCase, "CASE IS >= 9"), "  }\n  else if(sel__1 >= 9)\n  {\n");
  EXPECT_EQ(tt.statement(translateCase, "CASE ELSE"), "  }\n  else\n  {\n");
  EXPECT_EQ(tt.statement(translateEndSelect, "END SELECT"), "  }\n }\n");
  // The five texts open four braces and close four, so the depth has to balance.
  EXPECT_EQ(tt.t.braceDepth, 1);
}

// The switch form takes only what C's case labels can say: integer
// literals, each once, over an integer selector.
TEST(Select, IntegerCasesOverAnIntegerAreASwitch) {
  struct Case {
    const char* cases;
    const char* selector;
    bool isSwitch;
  };
  // C rejects a label that occurs twice in one switch, while an if chain takes the first match, so
  // the repeated CASE 1 must stay a chain. N% + 1 stays one too, though N% alone allows a switch.
  const Case kCases[] = {
      {"CASE 1, -2\nPRINT 1\nCASE ELSE\nPRINT 2\n", "N%", true},
      {"CASE 1: PRINT 1\nCASE 7: PRINT 7\n", "N&", true},
      {"CASE 1\nPRINT 1\n", "N", false},
      {"CASE 1\nPRINT 1\n", "N% + 1", false},
      {"CASE 1 TO 3\nPRINT 1\n", "N%", false},
      {"CASE IS > 1\nPRINT 1\n", "N%", false},
      {"CASE 1\nPRINT 1\nCASE 1\nPRINT 2\n", "N%", false},
      {"CASE 1.5\nPRINT 1\n", "N%", false},
      {"CASE K\nPRINT 1\n", "N%", false},
      {"CASE ELSE\nPRINT 1\n", "N%", false},
  };
  for (const Case& c : kCases) {
    std::string source = "K = 1: N% = 1: N& = 1: N = 1\nSELECT CASE " + std::string(c.selector) +
                         "\n" + c.cases + "END SELECT\nEND\n";
    std::string text = test::translateSource(source);
    EXPECT_EQ(text.find("switch(") != std::string::npos, c.isSwitch) << source << text;
  }
}

TEST(Select, StringSelectorsCompareWithStrcmp) {
  test::TestTranslator tt;
  EXPECT_EQ(tt.statement(translateSelect, "SELECT CASE K$ + \"x\""),
            " {\n  char sel__S1[LMAX];\n  strcpy(sel__S1, CAT_S(2, K$, \"x\"));\n");
  EXPECT_EQ(tt.statement(translateCase, "CASE \"a\" TO \"m\""),
            "  if(strcmp(sel__S1, \"a\") >= 0 && strcmp(sel__S1, \"m\") <= 0)\n  {\n");
}

// QuickBASIC refuses these before the program runs.
TEST(Select, MismatchesAndStrayStatementsStop) {
  test::TestTranslator tt;
  // Leaves a string selector open, which the numeric CASE 1 then fails to match.
  tt.statement(translateSelect, "SELECT CASE A$");
  EXPECT_EQ(test::stopped(tt, translateCase, "CASE 1").status, 1);
  EXPECT_NE(tt.messages().find("Type mismatch"), std::string::npos);
  test::TestTranslator other;
  EXPECT_EQ(test::stopped(other, translateSwap, "SWAP A$, B").status, 1);
  EXPECT_EQ(test::stopped(other, translateExitLoop, "EXIT DO").status, 1);
  EXPECT_NE(other.messages().find("EXIT DO not within DO...LOOP"), std::string::npos);
}

TEST(Select, SwapUsesATemporaryOfTheVariablesType) {
  test::TestTranslator tt;
  // The braces keep sw__ local, so two SWAPs in one C function do not declare it twice.
  EXPECT_EQ(tt.statement(translateSwap, "SWAP A%, B%"), " { int sw__ = A%; A% = B%; B% = sw__; }\n");
  EXPECT_EQ(tt.statement(translateSwap, "SWAP X$, Y$"),
            " { char sw__S[LMAX]; strcpy(sw__S, X$); strcpy(X$, Y$); strcpy(Y$, sw__S); }\n");
}

}  // namespace
}  // namespace vorn
