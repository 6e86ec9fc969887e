// Arithmetic rewriting (^, MOD, !, division) and array subscripts.
#include <gtest/gtest.h>

#include <vector>

#include "core/messages.h"
#include "expr/expr.h"
#include "expr/expr_text.h"
#include "support/support.h"

namespace vorn {
namespace {

struct Case {
  const char* in;
  const char* out;
};

std::string arithmetic(test::TestTranslator& tt, std::string text) {
  rewriteArithmetic(tt.t, text);
  return text;
}

std::string subscripts(test::TestTranslator& tt, std::string text) {
  rewriteSubscripts(tt.t, text);
  return text;
}

TEST(Arithmetic, WorkedExamples) {
  test::TestTranslator tt;
  const Case cases[] = {
      {"Y = (A + B) ^ 2", "Y = pow((A + B),2)"},
      {"Z = 2 * X ^ 3", "Z = 2 * pow(X,3)"},
      {"K% = N% MOD 7", "K% = ((int)(N%)) % ((int)(.5+7))"},
      {"R = 2! * PI", "R = 2. * PI"},
      {"\"X ^ 2!\"", "\"X ^ 2!\""},
  };
  for (const Case& c : cases) EXPECT_EQ(arithmetic(tt, c.in), c.out) << c.in;
  EXPECT_TRUE(tt.t.hdr.math);
}

TEST(Arithmetic, EdgeCases) {
  test::TestTranslator tt;
  const Case cases[] = {
      {"X = A^2", "X = A^2"},
      {"X = A^2 + 1", "X = pow(A,2) + 1"},
      {"A MOD(B)", "A MOD(B)"},
      {"A ^ B ^ C", "pow(pow(A,B),C)"},
      {"A ^ (B + 1)", "pow(A,(B + 1))"},
      {"-X ^ 2", "-pow(X,2)"},  // ^ binds tighter than the sign
      {"2 ^ -1", "pow(2,-1)"},
      {"PRINT \"A MOD B\"; A MOD B",
       "PRINT \"A MOD B\"; q__mod((int)lrint(A), (int)lrint(B), 0)"},
      // Only a literal divisor that can not be 0 goes without the check.
      {"A MOD 7", "((int)lrint(A)) % ((int)(.5+7))"},
      {"A MOD 0", "q__mod((int)lrint(A), (int)(.5+0), 0)"},
      {"A MOD .4", "q__mod((int)lrint(A), (int)(.5+.4), 0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(arithmetic(tt, c.in), c.out) << c.in;
}

// The right operand ends at a comma of an argument or subscript list.
TEST(Arithmetic, OperandsInListsStopAtTheComma) {
  test::TestTranslator tt;
  tt.t.arrayNames = {"A("};
  const Case cases[] = {
      {"A(I MOD 3, J)", "A[S__(((int)lrint(I)) % ((int)(.5+3)), A, 0)][S__((int)lrint(J), A[0], 0)]"},
      {"MID$(A$, N MOD 3 + 1, 1)", "MID$(A$, ((int)lrint(N)) % ((int)(.5+3)) + 1, 1)"},
      {"MID$(A$, N MOD 3, 1)", "MID$(A$, ((int)lrint(N)) % ((int)(.5+3)), 1)"},
      {"F(X ^ 2, Y)", "F(pow(X,2), Y)"},
      {"F(Y, X ^ 2)", "F(Y, pow(X,2))"},
  };
  for (const Case& c : cases) EXPECT_EQ(subscripts(tt, arithmetic(tt, c.in)), c.out) << c.in;
}

// Integers divide with their fraction, as in BASIC.
TEST(Arithmetic, DivisionOfIntegersIsFloating) {
  test::TestTranslator tt;
  tt.t.arrayNames = {"A("};
  const Case cases[] = {
      {"7 / 2", "(double)7 / 2"},
      {"X = N% / K%", "X = (double)N% / (K% ? K% : q__dz(N%, 0))"},
      {"(A% + B%) / 2", "(double)(A% + B%) / 2"},
      {"F(N% / 2)", "F((double)N% / 2)"},
      {"LEN(A$) / 2", "(double)LEN(A$) / 2"},
      {"A% / B% / C%", "(double)A% / (double)(B% ? B% : q__dz(A%, 0)) / (C% ? C% : q__dz(1, 0))"},
      {"X / 2", "X / 2"},
      {"N% / 2.5", "N% / 2.5"},
      {"sqrt(N%) / 2", "sqrt(N%) / 2"},
      {"A(I / 2)", "A(I / 2)"},
      {"A(I% / 2)", "A((double)I% / 2)"},  // rounded as a subscript afterwards
      {"\"1 / 2\"", "\"1 / 2\""},
  };
  for (const Case& c : cases) EXPECT_EQ(arithmetic(tt, c.in), c.out) << c.in;
}

// A divisor that may be 0 is checked; the quotient keeps its C type, and a
// divisor with effects is evaluated once.
TEST(Arithmetic, DivisorsThatMayBeZeroAreChecked) {
  test::TestTranslator tt;
  tt.t.consts.push_back({"#define TWO 2", "TWO", false});
  tt.t.consts.push_back({"#define NONE 0", "NONE", false});
  tt.t.subCount = 1;
  tt.t.scopes[1].name = "F";
  tt.t.scopes[1].isFunction = true;
  const Case cases[] = {
      {"X / 2.5", "X / 2.5"},
      {"X / -3", "X / -3"},
      {"X / 1E3", "X / 1E3"},
      {"X / TWO", "X / TWO"},
      {"X / NONE", "X / (NONE ? NONE : q__dz(X, 0))"},
      {"X / 0", "X / (0 ? 0 : q__dz(X, 0))"},
      {"X / Y", "X / (Y ? Y : q__dz(X, 0))"},
      {"X / (Y - 1)", "X / ((Y - 1) ? (Y - 1) : q__dz(X, 0))"},
      {"F(X) / Y", "F(X) / (Y ? Y : q__dz(1, 0))"},
      {"X / F(Y)", "X / q__dv(F(Y), X, 0)"},
      {"X / RND", "X / q__dv(RND, X, 0)"},
      {"X / (Y / Z)", "X / q__dv((Y / (Z ? Z : q__dz(Y, 0))), X, 0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(arithmetic(tt, c.in), c.out) << c.in;
  EXPECT_TRUE(used(tt.t, Routine::q_dz));
}

TEST(Arithmetic, LogicalRewriteOfAnAssignedValue) {
  test::TestTranslator tt;
  tt.t.assignmentMode = true;
  EXPECT_EQ(arithmetic(tt, "F% = A > B AND P > Q"), "F% = A > B && P > Q");
  EXPECT_EQ(arithmetic(tt, "T% = A = B"), "T% = A == B");
  // The value is looked at for logic after its operators are rewritten.
  EXPECT_EQ(arithmetic(tt, "T% = A MOD 2 = 0 OR B"),
            "T% = ((int)lrint(A)) % ((int)(.5+2)) == 0 || B");
  EXPECT_EQ(arithmetic(tt, "T% = X / 2 + 1"), "T% = X / 2 + 1");
  EXPECT_EQ(arithmetic(tt, "A$(I MOD 2) = \"=\""), "A$(((int)lrint(I)) % ((int)(.5+2))) = \"=\"");
  tt.t.opt.logicalAssign = false;
  EXPECT_EQ(arithmetic(tt, "X% = A AND B"), "X% = A AND B");
}

TEST(Arithmetic, OperatorWithoutLeftOperandStopsTheRun) {
  test::TestTranslator tt;
  tt.t.lineNumber = 7;
  std::string text = "^ 2";
  try {
    rewriteArithmetic(tt.t, text);
    ADD_FAILURE() << "no error";
  } catch (const FatalExit& e) {
    EXPECT_EQ(e.status, 1);
  }
  EXPECT_EQ(tt.messages(), "ERROR in parsing math expression:  ^ 2 in line No 7 \n");
}

TEST(Arithmetic, TextPastTheSlotStopsTheRun) {
  test::TestTranslator tt;
  tt.t.lineNumber = 3;
  std::string text = "X = A MOD B";
  for (int i = 0; i < 50; ++i) text += " + A MOD B";
  tt.t.stmt = text;
  EXPECT_THROW(rewriteArithmetic(tt.t, text), FatalExit);
  EXPECT_EQ(tt.messages(), "vorn: expression longer than 1024 characters in line No 3 :" +
                               tt.t.stmt + "\n");
}

// A text already past the slot stops the run at the first call whose
// arguments are looked at, even when they need no change.
TEST(Arithmetic, TextPastTheSlotStopsTheRunAtACall) {
  test::TestTranslator tt;
  tt.t.lineNumber = 4;
  std::string text = "X = LEN(A$)";
  while (text.size() <= 1024) text += " + LEN(A$)";
  tt.t.stmt = text;
  EXPECT_THROW(rewriteArithmeticOperators(tt.t, text), FatalExit);
  EXPECT_EQ(tt.messages(), "vorn: expression longer than 1024 characters in line No 4 :" +
                               tt.t.stmt + "\n");
}

// Only a string argument is joined and only a string routine's fraction
// rounded; numeric arguments keep their text.
TEST(Arithmetic, CallArguments) {
  test::TestTranslator tt;
  const Case cases[] = {
      {"N = LEN(A$ + B$)", "N = LEN(CAT_S(2, A$, B$))"},
      {"N = LEN(\"a\" + B$)", "N = LEN(CAT_S(2, \"a\", B$))"},
      {"T$ = LEFT$(A$, 2.5)", "T$ = LEFT$(A$, 2)"},
      {"T$ = LEFT$(A$, (3.5)) + CHR$(65.4) + MID$(A$, N, 2)",
       "T$ = LEFT$(A$, 4) + CHR$(65) + MID$(A$, N, 2)"},
      {"Y = F(X + 1.5) + G(2.5)", "Y = F(X + 1.5) + G(2.5)"},
      {"Y = F(X + 1) + LEN(\"E\")", "Y = F(X + 1) + LEN(\"E\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(arithmetic(tt, c.in), c.out) << c.in;
}

// Numeric calls alone, past the slot, stop the run as well.
TEST(Arithmetic, TextPastTheSlotStopsTheRunAtANumericCall) {
  test::TestTranslator tt;
  tt.t.lineNumber = 5;
  std::string text = "X = F(Y)";
  while (text.size() <= 1024) text += " + F(Y)";
  tt.t.stmt = text;
  EXPECT_THROW(rewriteArithmeticOperators(tt.t, text), FatalExit);
  EXPECT_EQ(tt.messages(), "vorn: expression longer than 1024 characters in line No 5 :" +
                               tt.t.stmt + "\n");
}

TEST(Subscripts, WorkedExamplesAndEdges) {
  test::TestTranslator tt;
  tt.t.arrayNames = {"A(", "B("};
  const Case cases[] = {
      // A subscript that is not an integer is rounded, as BASIC rounds it.
      {"A(I, J + 1) * 2", "A[S__((int)lrint(I), A, 0)][S__((int)lrint(J + 1), A[0], 0)] * 2"},
      {"A(I%, J% + 1, K& * 2)", "A[S__(I%, A, 0)][S__(J% + 1, A[0], 0)][S__(K& * 2, A[0][0], 0)]"},
      {"BA(3) + A(2)", "BA(3) + A[S__(2, A, 0)]"},
      {"XA(1)", "XA(1)"},
      {"1A(1)", "1A[S__(1, A, 0)]"},
      {"A(B(1), 2)", "A[S__((int)lrint(B[S__(1, B, 0)]), A, 0)][S__(2, A[0], 0)]"},
      {"A(F(1, 2), B(3, 4))",
       "A[S__((int)lrint(F(1, 2)), A, 0)][S__((int)lrint(B[S__(3, B, 0)][S__(4, B[0], 0)]), A[0], 0)]"},
      {"\"A(1)\"", "\"A(1)\""},
      {"  A(1)  ", "A[S__(1, A, 0)]"},
      {"A(1)", "A[S__(1, A, 0)]"},
      // A parenthesis or quote inside a literal opens nothing, before a
      // list or within one.
      {"\"(\" + A(2) + \")\"", "\"(\" + A[S__(2, A, 0)] + \")\""},
      {"A(ASC(\")\")) + B(1)", "A[S__(ASC(\")\"), A, 0)] + B[S__(1, B, 0)]"},
      {"F(A(1)) + (B(2))", "F(A[S__(1, A, 0)]) + (B[S__(2, B, 0)])"},
      {"A(", "A("},
      // The same array again, with the same subscript or another.
      {"A(I) + A(I) * A(I%) - A(I)",
       "A[S__((int)lrint(I), A, 0)] + A[S__((int)lrint(I), A, 0)] * A[S__(I%, A, 0)] - "
       "A[S__((int)lrint(I), A, 0)]"},
  };
  for (const Case& c : cases) EXPECT_EQ(subscripts(tt, c.in), c.out) << c.in;
}

// Element 1 of an array of OPTION BASE 1 is the C element 0.
TEST(Subscripts, BaseOneArraysCountFromOne) {
  test::TestTranslator tt;
  tt.t.arrayNames = {"A("};
  tt.t.baseOneArrays = {"A("};
  EXPECT_EQ(subscripts(tt, "A(I%, 2)"), "A[S__((I%) - 1, A, 0)][S__((2) - 1, A[0], 0)]");
}

// The search for a character outside literals, which the rewrites use to
// go from one operator or parenthesis to the next.
TEST(ExpressionText, NextOutsideLiteralsSkipsLiterals) {
  struct Search {
    const char* text;
    std::size_t from;
    std::size_t found;
  };
  constexpr std::size_t kNone = std::string_view::npos;
  const Search searches[] = {
      {"A(1)", 0, 1},         {"A(1)", 2, kNone},   {"\"(\" + F(1)", 0, 7},
      {"\"a\" + \"(\"", 0, kNone}, {"\"(", 0, kNone}, {"", 0, kNone},
      {"X \"\" (", 0, 5},
  };
  for (const Search& s : searches) {
    bool quote = false;
    EXPECT_EQ(nextOutsideLiterals(s.text, s.from, '(', quote), s.found) << s.text;
    LiteralWalk walk(s.text);
    EXPECT_EQ(walk.next(s.from, '('), s.found) << s.text;
  }
  // A walk keeps finding the parentheses outside literals one by one.
  LiteralWalk walk("F(\"(\", G(\"a\"), \")\")");
  std::vector<std::size_t> found;
  for (std::size_t at = walk.next(0, '('); at != kNone; at = walk.next(at + 1, '('))
    found.push_back(at);
  EXPECT_EQ(found, (std::vector<std::size_t>{1, 8}));
  // A search that starts inside a literal goes on after its end.
  bool quote = true;
  EXPECT_EQ(nextOutsideLiterals("(\" (", 0, '(', quote), 3u);
  EXPECT_FALSE(quote);
}

TEST(Subscripts, MissingClosingParenthesisStopsTheRun) {
  test::TestTranslator tt;
  tt.t.arrayNames = {"A("};
  tt.t.lineNumber = 4;
  tt.t.stmt = "X = A(1, 2";
  std::string text = tt.t.stmt;
  EXPECT_THROW(rewriteSubscripts(tt.t, text), FatalExit);
  EXPECT_EQ(tt.messages(),
            "vorn: SYNTAX ERROR in line No 4 :X = A(1, 2\nvorn: Missing ) after the subscripts of A(\n");
}

}  // namespace
}  // namespace vorn
