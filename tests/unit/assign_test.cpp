// Assignments: numeric, string, FUNCTION results.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

struct Case {
  const char* in;
  const char* out;  // lines written, without the indent
};

// Removes one blank at the start of each line and no more, so an indent that is too deep still
// fails the comparison: two blanks before X leave one.
std::string unindented(const std::string& lines) {
  std::string out;
  bool lineStart = true;
  for (char c : lines) {
    if (lineStart && c == ' ') {
      lineStart = false;
      continue;
    }
    // A statement may give several lines, so the check starts afresh after each line end.
    lineStart = c == '\n';
    out += c;
  }
  return out;
}

// The translator is passed in and kept between calls, so header flags and the function state set
// by one statement are still there for the next.
std::string assign(test::TestTranslator& tt, const std::string& stmt) {
  return unindented(tt.statement(translateAssignment, stmt));
}

// Makes later assignments count as standing inside the FUNCTION `name`; assigning to exactly that
// name then becomes a return.
void enterFunction(test::TestTranslator& tt, const std::string& name) {
  tt.t.inFunction = true;
  tt.t.currentFunction = name;
}

TEST(Assignment, EmittedForms) {
  test::TestTranslator tt;
  // Array names are listed with their opening parenthesis, which tells an element such as S$(I)
  // from a call such as LEFT$(B$, 2).
  tt.t.arrayNames = {"A(", "S$(", "B%("};
  // For strings, the form depends on where the target stands on the right. If absent, the parts
  // are joined straight into it; if it comes first, only the rest is appended, so N$ + S$(I) + "x"
  // appends two parts. If it comes later, as in "x" + N$, the join goes through tws__S, because
  // writing into N$ would destroy a part still to be read. For numbers, only the first equals sign
  // assigns: T% = A = B stores a comparison.
  const Case cases[] = {
      {"X = Y + 1", "X = Y + 1;\n"},
      {"A(I, J) = X ^ 2", "A[S__((int)lrint(I), A, 0)][S__((int)lrint(J), A[0], 0)] = pow(X,2);\n"},
      {"K% = N% MOD 3", "K% = ((int)(N%)) % ((int)(.5+3));\n"},
      {"F% = A > B AND P > Q", "F% = A > B && P > Q;\n"},
      {"T% = A = B", "T% = A == B;\n"},
      {"N$ = \"C:\\DIR\"", "strcpy(N$,\"C:\\\\DIR\");\n"},
      {"N$ = B$ + \"x\" + C$", "s__join(N$, 0, 3,B$,\"x\",C$);\n"},
      {"S$(I) = LEFT$(B$, 2)", "strcpy(S$[S__((int)lrint(I), S$, 0)],LEFT$(B$, 2));\n"},
      {"N$ = N$ + \"x\"", "s__append1(N$, 0,\"x\");\n"},
      {"N$ = N$ + S$(I) + \"x\"", "s__append(N$, 0, 2,S$[S__((int)lrint(I), S$, 0)],\"x\");\n"},
      {"N$ = \"x\" + N$", "s__join(tws__S, 0, 2,\"x\",N$);\nstrcpy(N$,tws__S);\n"},
      {"N$ = N$ + N$", "s__join(tws__S, 0, 2,N$,N$);\nstrcpy(N$,tws__S);\n"},
      {"A$ = A$", ";\n"},  // strcpy must not copy a string onto itself
      {"A$ = \"x=y\"", "strcpy(A$,\"x=y\");\n"},
      {"S$(I MOD 2) = B$", "strcpy(S$[S__(((int)lrint(I)) % ((int)(.5+2)), S$, 0)],B$);\n"},
      {"N$ = COMMAND$", "strcpy(N$,COMMAND$(n__arg, argv));\n"},
      {"B%(I%) = B%(I%) + 1", "B%[S__(I%, B%, 0)] = q__intl(B%[S__(I%, B%, 0)] + 1, 0);\n"},
      {"B%(I%) = N%", "B%[S__(I%, B%, 0)] = N%;\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(assign(tt, c.in), c.out) << c.in;
  // Some of the cases above went through tws__S, so the header must have been asked for the
  // buffer. The mode flag, in contrast, must be off again after each statement.
  EXPECT_TRUE(tt.t.hdr.textBuffer);
  EXPECT_FALSE(tt.t.assignmentMode);
  EXPECT_EQ(unindented(tt.statement(translateLet, "LET X = Y + 1")), "X = Y + 1;\n");
}

TEST(Assignment, FunctionResults) {
  test::TestTranslator tt;
  enterFunction(tt, "F%");
  // rounded and checked as BASIC stores it
  EXPECT_EQ(assign(tt, "F% = X * 2"), "return  q__int(X * 2, 0);\n");
  // Another name inside the same function is an ordinary variable, with the same rounding but no
  // return.
  EXPECT_EQ(assign(tt, "G% = X * 2"), "G% = q__int(X * 2, 0);\n");
  enterFunction(tt, "F$");
  // each call's result in a slot of its own
  EXPECT_EQ(assign(tt, "F$ = B$"), "return strcpy(f__S[j__F = (j__F + 1) % 16], B$);\n");
  // The ring index runs from 0 to 15: from 15 the next value is 16 % 16 = 0, so a result lasts
  // until sixteen more have been stored by that function. A joined text is built in tws__S first
  // and then copied into its slot.
  EXPECT_EQ(assign(tt, "F$ = B$ + \"x\""),
            "s__join(tws__S, 0, 2,B$,\"x\");\nreturn strcpy(f__S[j__F = (j__F + 1) % 16], tws__S);\n");
  EXPECT_TRUE(tt.t.hdr.functionRing);
  // The function name is still set, so this shows that inFunction alone turns F$ back into a plain
  // variable.
  tt.t.inFunction = false;
  EXPECT_EQ(assign(tt, "F$ = B$"), "strcpy(F$,B$);\n");
}

TEST(Assignment, FunctionNameOnBothSidesStopsTheRun) {
  test::TestTranslator tt;
  enterFunction(tt, "F$");
  // The message quotes the line number and the source line from the translator, so both are set
  // before the statement is run.
  tt.t.lineNumber = 9;
  tt.t.line = "F$ = F$ + \"x\"";
  EXPECT_THROW(tt.statement(translateAssignment, tt.t.line), FatalExit);
  EXPECT_EQ(tt.messages(),
            "SYNTAX ERROR in line No 9 :F$ = F$ + \"x\"\nFunction name must be on the left side only\n");
  // The exception leaves the translation halfway, and the mode must still be switched off on that
  // way out.
  EXPECT_FALSE(tt.t.assignmentMode);
}

TEST(Assignment, NotAnAssignment) {
  test::TestTranslator tt;
  // Each of these must give no text and leave `handled` false, so that it is not taken for a
  // finished statement. An equals sign inside quotes does not count, nor does one with nothing
  // after it.
  for (const char* stmt : {"FOO 1, 2", "X =", "PRINT \"a = b\"", ""}) {
    EXPECT_EQ(tt.statement(translateAssignment, stmt), "") << stmt;
    EXPECT_FALSE(tt.t.handled) << stmt;
  }
}

TEST(Assignment, LogicalAssignmentOff) {
  test::TestTranslator tt;
  tt.t.opt.logicalAssign = false;
  EXPECT_EQ(assign(tt, "F% = A > B AND P > Q"), "F% = A > B AND P > Q;\n");
}

// An integer target stores a quotient rounded; floating targets keep it.
TEST(Assignment, QuotientsAsBasicDivides) {
  test::TestTranslator tt;
  // In C, 7 / 2 on integers gives 3, so one side is cast to double and the quotient is 3.5 before
  // any rounding. A variable divisor is tested for zero first, while the literal 2 needs no test.
  // A has no suffix and is floating already, so A / 2 gets no cast.
  const Case cases[] = {
      {"X% = 7 / 2", "X% = q__int((double)7 / 2, 0);\n"},
      {"X% = A% / B%", "X% = q__int((double)A% / (B% ? B% : q__dz(A%, 0)), 0);\n"},
      {"N& = A / B", "N& = q__lng(A / (B ? B : q__dz(A, 0)), 0);\n"},
      {"X = 7 / 2", "X = (double)7 / 2;\n"},
      {"X = A / 2", "X = A / 2;\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(assign(tt, c.in), c.out) << c.in;
  EXPECT_TRUE(tt.t.hdr.math);
  enterFunction(tt, "F%");
  EXPECT_EQ(assign(tt, "F% = N% / 2"), "return  q__int((double)N% / 2, 0);\n");
}

// Integer targets: what C computes in a wider type is checked against the
// BASIC range; what can only lie inside it keeps its text.
TEST(Assignment, IntegerTargetsKeepTheirRange) {
  test::TestTranslator tt;
  // The checked forms ending in l take integer values and the others take floating ones: 40000
  // goes through q__intl, 1E30 through q__int. Even -A% is checked, since -(-32768) is 32768, one
  // above the largest BASIC integer. Comparisons, a remainder by 7 and a copy of the same type
  // cannot leave the range. (L&) assigned to L& is seen as a copy onto itself and gives an empty
  // statement.
  const Case cases[] = {
      {"X% = 5", "X% = 5;\n"},
      {"X% = -32768", "X% = -32768;\n"},
      {"X% = M%", "X% = M%;\n"},
      {"X% = LEN(A$)", "X% = LEN(A$);\n"},
      {"X% = ASC(A$)", "X% = ASC(A$);\n"},
      {"X% = A% = B%", "X% = A% == B%;\n"},
      {"X% = A% + 1 > B%", "X% = A% + 1 > B%;\n"},
      {"X% = A% MOD 7", "X% = ((int)(A%)) % ((int)(.5+7));\n"},
      {"L& = M%", "L& = M%;\n"},
      {"L& = M&", "L& = M&;\n"},
      {"X% = 40000", "X% = q__intl(40000, 0);\n"},
      {"L& = 3000000000", "L& = q__lngl(3000000000, 0);\n"},
      {"X% = 1E30", "X% = q__int(1E30, 0);\n"},
      {"L& = 3E9", "L& = q__lng(3E9, 0);\n"},
      {"X% = A% * 2", "X% = q__intl(A% * 2, 0);\n"},
      {"X% = A% + B%", "X% = q__intl(A% + B%, 0);\n"},
      {"X% = -A%", "X% = q__intl(-A%, 0);\n"},
      {"X% = M&", "X% = q__intl(M&, 0);\n"},
      {"X% = A% \\ B%", "X% = q__intl(IDIV(A%,B%,0), 0);\n"},
      {"L& = M& * 2", "L& = q__lngl(M& * 2, 0);\n"},
      // the target in its own value, classed as the target is
      {"X% = X% + 1", "X% = q__intl(X% + 1, 0);\n"},
      {"X% = X% * L&", "X% = q__intl(X% * L&, 0);\n"},
      {"L& = L& + X%", "L& = q__lngl(L& + X%, 0);\n"},
      {"X% = X% / 2", "X% = q__int((double)X% / 2, 0);\n"},
      {"L& = (L&)", ";\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(assign(tt, c.in), c.out) << c.in;
}

// -Q: the value converted to the target's type as QuickBASIC stores it;
// a subscript of the target rounded as QuickBASIC rounds it.
TEST(Assignment, QuickBasicValues) {
  test::TestTranslator tt;
  tt.t.opt.qb = true;
  tt.t.arrayNames = {"A("};
  // The sum for L& is computed in long, so N% + 1 cannot wrap in a narrower type. The sum for X is
  // computed in double and narrowed by the C assignment itself, while copying X into the wider D#
  // needs no conversion.
  const Case cases[] = {
      {"N% = X / 2", "N% = qb__cint(qb__div(X, 2, 0), 0);\n"},
      {"A(I) = 1.5", "A[S__((int)lrint(qb__lr(I, 0)), A, 0)] = 1.5f;\n"},
      {"L& = N% + 1", "L& = qb__int((long)(N%) + (1), 0);\n"},
      {"X = X + 1", "X = ((double)(X) + (1));\n"},
      {"D# = X", "D# = X;\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(assign(tt, c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vorn
