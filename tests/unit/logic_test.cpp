// Logical and relational rewriting.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "expr/expr.h"
#include "expr/expr_text.h"
#include "support/support.h"

namespace vorn {
namespace {

std::string logical(test::TestTranslator& tt, std::string text) {
  rewriteLogical(tt.t, text);
  return text;
}

struct Case {
  const char* in;
  const char* out;
};

TEST(Logical, WorkedExamples) {
  test::TestTranslator tt;
  const Case cases[] = {
      {"A = B", "A == B"},
      {"A <> 0 AND B <= 5", "A != 0 && B <= 5"},
      {"NOT (X > 3) OR Y", "! (X > 3) || Y"},
      {"A$ = \"x\" OR N = 2", "strcmp(A$, \"x\") == 0 || N == 2"},
      {"T$(I) <> LEFT$(B$, 1)", "strcmp(T$(I), LEFT$(B$, 1)) != 0"},
      {"NOT EOF(1)", "! eof(fp_1)"},
      {"FLOOR = 2 OR ORBIT = 3", "FLOOR == 2 || ORBIT == 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(logical(tt, c.in), c.out) << c.in;
}

// The first look that lets a text without logic skip the rewrite: the
// keywords count only as whole words.
TEST(Logical, MayHoldLogicFindsOnlyWholeKeywords) {
  struct Look {
    const char* text;
    bool logic;
  } looks[] = {
      {"X + 1", false},        {"LEN(A$) * NOTES", false}, {"ORDER + ANDY", false},
      {"CAT_S(2, A$, B$)", false}, {"EOFS - 1", false},    {"A OR B", true},
      {"NOT X", true},         {"X AND", true},             {"EOF(1)", true},
      {"A = 1", true},         {"A <> 1", true},            {"A || B", true},
      {"", false},
  };
  for (const Look& l : looks) EXPECT_EQ(mayHoldLogic(l.text), l.logic) << l.text;
}

TEST(Logical, EdgeCases) {
  test::TestTranslator tt;
  const Case cases[] = {
      {"A=B", "A=B"},
      {"A <>B", "A !=B"},
      // Strings are ordered by strcmp, numbers by C's operators.
      {"A$ < B$ OR C >= D", "strcmp(A$, B$) < 0 || C >= D"},
      {"5 = A$", "5 == A$"},
      {"X OR", "X ||"},
      {"EOF(#1)", "eof(fp_1)"},
      // A computed number is looked up among the open files.
      {"EOF(F + 1)", "eof(qb__file(F + 1, 0))"},
      {"EOF(H(2)) OR X", "eof(qb__file(H(2), 0)) || X"},
      {"NOT(X)", "!(X)"},
      {"NOTE AND ANDY", "NOTE && ANDY"},
      // The && of an || stands in parentheses, as compilers want it.
      {"A = 1 AND B = 2 OR C = 3", "(A == 1 && B == 2) || C == 3"},
      {"X OR (Y AND Z OR W) AND V$ = \"a||b\"", "X || (((Y && Z) || W) && strcmp(V$, \"a||b\") == 0)"},
      // A literal keeps its text.
      {"X OR \" OR \"", "X || \" OR \""},
      {"A$ = \"a = b\" OR B$ = \"<\"", "strcmp(A$, \"a = b\") == 0 || strcmp(B$, \"<\") == 0"},
      {"A$ = B$ AND C$ <> \"\"", "strcmp(A$, B$) == 0 && strcmp(C$, \"\") != 0"},
      // Each comparison is told by its own left operand.
      {"N = 1 OR A$ = B$", "N == 1 || strcmp(A$, B$) == 0"},
      {"A$ = B$ OR N = 1", "strcmp(A$, B$) == 0 || N == 1"},
      {"X + N = 1 OR N <> 2", "X + N == 1 || N != 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(logical(tt, c.in), c.out) << c.in;
}

// A concatenation on either side, and the ordering operators, compare the
// whole string values: CAT_S joins the operands of a concatenation.
TEST(Logical, StringExpressionsCompareAsWholeValues) {
  test::TestTranslator tt;
  const Case cases[] = {
      {"A$+B$ = C$", "!strcmp(CAT_S(2, A$, B$), C$)"},
      {"K$ = CHR$(1) + CHR$(59)", "!strcmp(K$, CAT_S(2, CHR$(1), CHR$(59)))"},
      {"A$ + B$ <> \"xy\" AND N = 1", "strcmp(CAT_S(2, A$, B$), \"xy\") != 0 && N == 1"},
      {"(A$ + \"=\" = B$) OR X", "(!strcmp(CAT_S(2, A$, \"=\"), B$)) || X"},
      {"A$ >= \"m\" AND A$ <= \"z\"", "strcmp(A$, \"m\") >= 0 && strcmp(A$, \"z\") <= 0"},
      {"N = A + 1", "N == A + 1"},
      {"LEN(A$ + B$) > 2", "LEN(A$ + B$) > 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(logical(tt, c.in), c.out) << c.in;
}

TEST(Logical, ComparisonWithoutLeftOperandStopsTheRun) {
  test::TestTranslator tt;
  tt.t.lineNumber = 2;
  std::string text = " = 1";
  EXPECT_THROW(rewriteLogical(tt.t, text), FatalExit);
  EXPECT_EQ(tt.messages(), "ERROR in parsing math expression:  = 1 in line No 2 \n");
}

}  // namespace
}  // namespace vorn
