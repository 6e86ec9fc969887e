// SUB and FUNCTION headers, CALL with its rings of temporaries, EXIT SUB
// and END SUB.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "stmt/stmt.h"
#include "support/support.h"

namespace vorn {
namespace {

// A program with SUB Plot (A, B%, S$), FUNCTION Area# (W#, H#),
// SUB Twice (N%, M%) and SUB Redraw.
struct SubsTest : ::testing::Test {
  // Scopes are numbered from 1 and subCount is the highest number in use. Headers take scopes in
  // the order they are translated, whatever name they carry: the first header of a test lands in
  // scope 1, the second in scope 2. The names here serve CALL, which looks its target up among
  // them, and the brace messages.
  SubsTest() {
    Translator& t = tt.t;
    t.subCount = 4;
    t.scopes[4].name = "Redraw";
    t.scopes[1].name = "Plot";
    // The suffix of a parameter gives its C type: A without one is a float, B% an int, S$ a char
    // pointer.
    t.scopes[1].params = {"A", "B%", "S$"};
    t.scopes[2].name = "Area#";
    t.scopes[2].params = {"W#", "H#"};
    t.scopes[3].name = "Twice";
    t.scopes[3].params = {"N%", "M%"};
  }
  // Runs `translator` on `stmt`, expecting the run to stop.
  FatalExit stopped(void (*translator)(Translator&), const std::string& stmt) {
    try {
      tt.statement(translator, stmt);
    } catch (const FatalExit& e) {
      return e;
    }
    // Without a throw the test is marked as failed but goes on, and the caller gets a default
    // FatalExit to look at.
    ADD_FAILURE() << stmt << " did not stop the run";
    return {};
  }
  test::TestTranslator tt;
};

TEST_F(SubsTest, HeadersOfTheWorkedExample) {
  // A SUB may change its caller's variables, so numbers arrive as pointers; S$ is a char pointer
  // anyway. The names keep their BASIC suffixes at this stage, since mangling is a separate step.
  EXPECT_EQ(tt.statement(translateSubHeader, "SUB Plot (A, B%, S$) STATIC"),
            "\n/*- User SUB--Start -*/\nvoid Plot(float *A, int   *B%, char  *S$)\n{\n");
  EXPECT_TRUE(tt.t.handled);
  EXPECT_TRUE(tt.t.subWritten);
  EXPECT_EQ(tt.t.scope, 1);
  EXPECT_TRUE(tt.t.scopes[1].isStatic);
  EXPECT_FALSE(tt.t.scopes[1].isFunction);
  EXPECT_FALSE(tt.t.inFunction);

  // Leftovers of earlier code, set on purpose: a header must start counting afresh, with depth 1
  // for its own opening brace and openCounter back at 0. A stale depth would make the brace check
  // at the end of the procedure fail.
  tt.t.braceDepth = 3;
  tt.t.openCounter = 2;
  // A FUNCTION takes its parameters by value, and the suffix of its name gives the return type,
  // here # for double.
  EXPECT_EQ(tt.statement(translateSubHeader, "FUNCTION Area# (W#, H#)"),
            "\n/*- User SUB--Start -*/\nextern double Area#(double W#, double H#)\n{\n");
  EXPECT_EQ(tt.t.scope, 2);
  EXPECT_EQ(tt.t.braceDepth, 1);
  EXPECT_EQ(tt.t.indent, " ");
  EXPECT_EQ(tt.t.openCounter, 0);
  EXPECT_FALSE(tt.t.scopes[2].isStatic);
  EXPECT_TRUE(tt.t.scopes[2].isFunction);
  EXPECT_TRUE(tt.t.inFunction);
  EXPECT_EQ(tt.t.currentFunction, "Area#");
  EXPECT_EQ(tt.t.functionCount, 1);
  // Both have prototypes, the SUB's with pointers.
  ASSERT_EQ(tt.t.functions.size(), 2u);
  // The prototype table counts from 0 while the scopes count from 1, so Plot is functions[0] and
  // scopes[1].
  EXPECT_EQ(tt.t.functions[0].name, "Plot");
  EXPECT_EQ(tt.t.functions[0].paramTypes, "float *, int *, char *");
  EXPECT_TRUE(tt.t.functions[0].isSub);
  EXPECT_EQ(tt.t.functions[1].name, "Area#");
  EXPECT_EQ(tt.t.functions[1].paramTypes, "double, double");
  EXPECT_FALSE(tt.t.functions[1].isSub);
}

TEST_F(SubsTest, HeadersWithoutParametersAndWithStrings) {
  struct Case {
    const char* header;
    const char* head;
    const char* typeList;  // of the prototype
  } cases[] = {
      {"SUB Redraw STATIC", "void Redraw(void)", "void"},
      {"SUB Redraw STATIC STATIC", "void Redraw(void)", "void"},
      {"FUNCTION Seed%", "extern int   Seed%(void)", "void"},
      {"FUNCTION Name$ (S$, N%)", "extern char  *Name$(char  *S$, int   N%)", "char *, int"},
      {"FUNCTION Big& (X&, B?)", "extern long  Big&(long  X&, unsigned char B?)",
       "long, unsigned char"},
      {"SUB Put (T$, X!, D#)", "void Put(char  *T$, float *X!, double *D#)",
       "char *, float *, double *"},
  };
  for (const Case& c : cases) {
    // The cases share one translator, so the prototype table keeps growing. Its size before the
    // header shows that exactly one entry was added, and back() is then the entry of this case.
    std::size_t functions = tt.t.functions.size();
    EXPECT_EQ(tt.statement(translateSubHeader, c.header),
              std::string("\n/*- User SUB--Start -*/\n") + c.head + "\n{\n")
        << c.header;
    ASSERT_EQ(tt.t.functions.size(), functions + 1) << c.header;
    EXPECT_EQ(tt.t.functions.back().paramTypes, c.typeList) << c.header;
  }
}

TEST_F(SubsTest, HeaderListsSharedNamesAndDeclaresTheScope) {
  // The shared names and declarations must be in place before the header is translated, because it
  // writes them right after the opening brace. Scope 1 is the one the first header opens.
  Scope& s = tt.t.scopes[1];
  s.shared = {"a()", "n%", "t$"};
  s.decls[kIntList] = "i%, k%";
  s.decls[kStringList] = "w$[LMAX]";
  // The array names of the code before are replaced, not extended: old( goes, and a() from the
  // shared list comes in as a(, the form with the open parenthesis that the subscript rewriting
  // works with.
  tt.t.arrayNames = {"old("};
  tt.t.sourceComment = "   /* draws */";
  // The locals come out as static because the header ends in STATIC. Unlike the header line they
  // already have their C spelling, i_int for i% and w_S for w$.
  EXPECT_EQ(tt.statement(translateSubHeader, "SUB Plot (A, B%, S$) STATIC"),
            "\n/*- User SUB--Start -*/\n"
            "void Plot(float *A, int   *B%, char  *S$)   /* draws */\n{\n"
            "/* SHARED: a(), n%, t$ */\n\n"
            " static int  i_int, k_int;\n"
            " static char w_S[LMAX];\n\n");
  EXPECT_EQ(tt.t.arrayNames, std::vector<std::string>{"a("});
}

TEST_F(SubsTest, HeaderParameterOfAnotherTypeStopsTheRun) {
  // The code 6 is that of a numeric expression. A parameter has to be a plain name, so the header
  // is refused before any C is written for it.
  FatalExit e = stopped(translateSubHeader, "SUB Plot (A + B, N%)");
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(tt.messages(),
            "Error at label 1010 of VORN: vartyp of A + B is 6 ...\n"
            "...in line No 0 : SUB Plot (A + B, N%)\n");
}

TEST_F(SubsTest, CallsOfTheWorkedExample) {
  // A variable goes by address and N$ goes as it is, being a char pointer. A value has no address,
  // so it becomes a compound literal of the parameter's type: 5 for B% gives &(int){5}, X + 1 for
  // A gives &(float){X + 1}. A string literal is copied into a buffer of LMAX characters that the
  // SUB may write to.
  struct Case {
    const char* call;
    const char* lines;
  } cases[] = {
      {"CALL Plot(X, 5, N$)",
       " Plot(&X, &(int){5}, N$);\n"},
      {"CALL Plot(X + 1, B%, \"t\")",
       " Plot(&(float){X + 1}, &B%, strcpy((char[LMAX]){0}, \"t\"));\n"},
      {"CALL Redraw", " Redraw();\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(tt.statement(translateCall, c.call), c.lines) << c.call;
}

// Every value gets a place of its own, however many the call has.
TEST_F(SubsTest, EachValueHasItsOwnPlace) {
  // I is a single: an INTEGER parameter takes it rounded and checked.
  EXPECT_EQ(tt.statement(translateCall, "CALL Twice(I + 1, 7)"),
            " Twice(&(int){q__int(I + 1, 0)}, &(int){7});\n");
  EXPECT_EQ(tt.statement(translateCall, "CALL Twice(B% + 1, 7 \\ 2)"),
            " Twice(&(int){q__intl(B% + 1, 0)}, &(int){q__intl(IDIV(7,2,0), 0)});\n");
  // K% in parentheses already has the parameter's type, so it is copied without a check.
  EXPECT_EQ(tt.statement(translateCall, "CALL Twice(I% + 1, (K%))"),
            " Twice(&(int){q__intl(I% + 1, 0)}, &(int){(K%)});\n");
  // The type of the place comes from the parameter and not from the argument: 2 is an integer
  // literal, yet W# and H# make both places doubles.
  EXPECT_EQ(tt.statement(translateCall, "CALL Area#(1.5, 2)"),
            " Area#(&(double){1.5}, &(double){2});\n");
}

TEST_F(SubsTest, ValuesWithoutAnAddressGoThroughTheRing) {
  // Both constants are macros in the C program, so neither has an address to pass. The last field
  // is true for the one that holds text.
  tt.t.consts.push_back({"#define LIMIT 10", "LIMIT", false});
  tt.t.consts.push_back({"#define TITLE$ \"t\"", "TITLE$", true});
  // Area#( is a FUNCTION call, not an array: it has no address.
  EXPECT_EQ(tt.statement(translateCall, "CALL Plot(Area#(1, 2), LIMIT, TITLE$)"),
            " Plot(&(float){Area#(1, 2)}, &(int){LIMIT}, strcpy((char[LMAX]){0}, TITLE$));\n");
}

// With C lines (-c) the program may define the function itself.
TEST_F(SubsTest, CallOfAnUnknownNameWarnsAndGoesOn) {
  tt.t.opt.cLines = true;
  EXPECT_EQ(tt.statement(translateCall, "CALL Foo(A)"), " Foo(A)();\n");
  EXPECT_EQ(tt.messages(), "WARNING: Foo is not a user defined SUBroutine or FUNCTION\n");
  EXPECT_TRUE(tt.t.handled);
  // Empty parentheses after a known name add nothing: the line is the same as for CALL Redraw.
  EXPECT_EQ(tt.statement(translateCall, "CALL Redraw()"), " Redraw();\n");
}

// Without them there is no function to call: the run stops.
TEST_F(SubsTest, CallOfAnUnknownNameStopsTheRun) {
  // Each statement gets a new translator without the scopes of the fixture, which makes Redraw as
  // unknown as Foo.
  for (const char* stmt : {"CALL Foo(A)", "CALL Redraw"}) {
    test::TestTranslator other;
    other.t.lineNumber = 3;
    EXPECT_EQ(test::stopped(other, translateCall, stmt).status, 1) << stmt;
    EXPECT_NE(other.messages().find("is not a user defined SUBroutine or FUNCTION in line No 3"),
              std::string::npos)
        << other.messages();
  }
}

// A variable in parentheses and a string expression are values: the SUB
// gets a copy it may change without touching the caller's variables.
TEST_F(SubsTest, ValuesInParenthesesAndStringExpressionsArePassedAsCopies) {
  // The concatenation is built by CAT_S, whose first argument is the number of pieces, and then
  // copied into a buffer of its own.
  EXPECT_EQ(tt.statement(translateCall, "CALL Plot((X), B%, N$ + \"x\")"),
            " Plot(&(float){(X)}, &B%, strcpy((char[LMAX]){0}, CAT_S(2, N$, \"x\")));\n");
  // The parentheses around N$ are dropped because strcpy already makes the copy; those around a
  // number stay inside its compound literal.
  EXPECT_EQ(tt.statement(translateCall, "CALL Plot(X, B%, (N$))"),
            " Plot(&X, &B%, strcpy((char[LMAX]){0}, N$));\n");
}

TEST_F(SubsTest, CallErrorsStopTheRun) {
  // Plot has a single parameter here, so 1 finds its place and 2 is the argument left over.
  test::TestTranslator other;
  other.t.subCount = 1;
  other.t.scopes[1].name = "Plot";
  other.t.scopes[1].params = {"A"};
  other.t.lineNumber = 9;
  // The message quotes the source line as well as the argument, so line is filled in by hand.
  other.t.line = "CALL Plot(1, 2)";
  try {
    other.statement(translateCall, other.t.line);
    ADD_FAILURE() << "an argument without a parameter was copied";
  } catch (const FatalExit& x) {
    EXPECT_EQ(x.status, 1);
  }
  EXPECT_EQ(other.messages(),
            "ERROR: Unrecognized argument: 2 in subroutine: Plot\n"
            "when calling: CALL Plot(1, 2) in line No:  9 \n");
}

TEST_F(SubsTest, ExitAndEndOfASub) {
  // Without a header there is no open procedure to leave or end. The statements that follow rely
  // on the scope, the brace depth of 1 and the inFunction flag it sets.
  tt.statement(translateSubHeader, "SUB Plot (A, B%, S$)");
  tt.t.sourceComment = "   /* done */";
  // The source comment goes out with the return and is not repeated on the closing brace.
  EXPECT_EQ(tt.statement(translateExitSub, "EXIT SUB"), " return;   /* done */\n");
  EXPECT_EQ(tt.statement(translateEndSub, "END SUB"), "}\n");
  EXPECT_TRUE(tt.t.handled);

  // A FUNCTION that was given no value returns 0 or the empty string.
  tt.statement(translateSubHeader, "FUNCTION Area# (W#, H#)");
  EXPECT_EQ(tt.statement(translateEndSub, "END FUNCTION"), " return 0;\n}\n");
  // END FUNCTION clears the flag, and the next header relies on that.
  EXPECT_FALSE(tt.t.inFunction);
  tt.statement(translateSubHeader, "FUNCTION Name$ (S$)");
  EXPECT_EQ(tt.statement(translateEndSub, "END FUNCTION"), " return \"\";\n}\n");
}

TEST_F(SubsTest, BraceMisscountAtTheEndStopsTheRun) {
  // With one procedure counted as done, the next header opens scope 2, whose name the message then
  // shows.
  tt.t.procedureCount = 1;  // the next header opens Area#
  tt.statement(translateSubHeader, "FUNCTION Area# (W#, H#)");
  // The header leaves a depth of 1 and END expects to find it again. The misscount is the depth
  // minus 1: 2 gives 1, and the 0 set further down gives -1.
  tt.t.braceDepth = 2;
  FatalExit e = stopped(translateEndSub, "END FUNCTION");
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(tt.messages(), "ERROR: Brace misscount of 1 occured at the end of FUNCTION: Area#\n");

  tt.t.inFunction = false;  // as END FUNCTION leaves it
  tt.statement(translateSubHeader, "SUB Twice (N%, M%)");
  tt.t.braceDepth = 0;
  stopped(translateEndSub, "END SUB");
  // The messages of both stops pile up in one text, so the second is searched for rather than
  // compared whole.
  EXPECT_NE(tt.messages().find("ERROR: Brace misscount of -1 occured at the end of SUBroutine: Twice\n"),
            std::string::npos);
}

TEST_F(SubsTest, SharedAndDeclareWriteNothing) {
  tt.t.mainLineCount = 4;
  EXPECT_EQ(tt.statement(translateShared, "SHARED a(), n%"), "");
  EXPECT_TRUE(tt.t.handled);
  EXPECT_EQ(tt.statement(translateDeclare, "DECLARE SUB Plot (A, B%, S$)"), "");
  EXPECT_TRUE(tt.t.handled);
  // DECLARE in the main program records the current number of main lines, here 4. The later one,
  // met in scope 1 with a count of 9, must leave that mark alone.
  EXPECT_EQ(tt.t.keybInitLine, 4);
  tt.t.scope = 1;
  tt.t.mainLineCount = 9;
  tt.statement(translateDeclare, "DECLARE SUB Twice (N%, M%)");
  EXPECT_EQ(tt.t.keybInitLine, 4);
}

TEST_F(SubsTest, ArgumentsGetTheExpressionRewriting) {
  tt.t.arrayNames = {"A(", "K%("};
  EXPECT_EQ(tt.statement(translateCall, "CALL Plot(A(I), K%(2), N$)"),
            " Plot(&A[S__((int)lrint(I), A, 0)], &K%[S__(2, K%, 0)], N$);\n");
  // One operator turns the element into a value, so it is copied. Both operands of MOD are rounded
  // to int, which leaves an int result that needs no further check for B%.
  EXPECT_EQ(tt.statement(translateCall, "CALL Plot(A(I) + 1, J MOD 3, \"s\")"),
            " Plot(&(float){A[S__((int)lrint(I), A, 0)] + 1}, &(int){((int)lrint(J)) % ((int)(.5+3))}, "
            "strcpy((char[LMAX]){0}, \"s\"));\n");
}

// This goes through the whole translator, so the names are in their final form. W() hands over the
// array itself, and inside the SUB V is a qb__arr pointer whose elements are found at run time by
// qb__at. N% is a pointer as well, hence the *N% in the subscript.
TEST(SubsRun, AnArrayParameterIsADescriptor) {
  test::TempDir dir;
  int status = 0;
  std::string messages;
  std::string c = test::translateSource("DIM W(3)\nCALL P(W(), 2)\nEND\nSUB P (V(), N%)\nV(N%) = 1\nEND SUB\n",
                                        {"-p"}, &status, &messages);
  EXPECT_EQ(status, 0) << messages;
  EXPECT_NE(c.find("(qb__arr *V, int   *N%)"), std::string::npos) << c;
  EXPECT_NE(c.find(" P(W, "), std::string::npos) << c;
  EXPECT_NE(c.find("(*(float*)qb__at(V, 5, 1, (double)(*N%))) = 1;"), std::string::npos) << c;
}

}  // namespace
}  // namespace vorn
